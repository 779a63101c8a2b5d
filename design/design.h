#pragma once
// The design record: what one design of the table (design/table.h) holds.
#include <cstdint>

#include "numeric/polynomial.h"
#include "numeric/product_form.h"

namespace design {

constexpr int kTableSize = 5;
constexpr int kCurvePoints = 400;
constexpr int kMaxSections = 20;

// The choices a record holds, numbered as the panels number them and the files store them.
enum FilterType : int16_t { kLowPass = 1, kHighPass = 2, kBandPass = 3, kBandReject = 4 };
enum PolynomialApproximation : int16_t { kNoPolynomial = 0, kButterworth = 1, kChebyshev = 2 };
enum InverseApproximation : int16_t { kNoInverse = 0, kInverseChebyshev = 1 };
enum RationalApproximation : int16_t { kNoRational = 0, kElliptic = 1, kIrregular = 2 };
enum Domain : int16_t { kContinuous = 1, kBilinear = 2, kLdi = 3 };   // above kContinuous: digital
// "Frequency unit " of the frequency response parameters window, which the limits windows' borders are in too.
enum FrequencyUnit : int16_t { kHertz = 1, kRadiansPerSecond = 2 };

constexpr bool in_hertz(int16_t unit) { return unit == kHertz; }
constexpr bool band_type(int16_t type) { return type == kBandPass || type == kBandReject; }
// A band-pass or band-reject filter doubles the degree, and 40 is the most a polynomial holds.
constexpr int highest_order(int16_t type) { return band_type(type) ? 20 : 40; }

struct Section {
    int16_t pole[2] = {};   // indexes from 1 into the design's poles; 0 = empty slot
    int16_t zero[2] = {};   // indexes from 1 into the design's tzeros; 0 = empty slot
    long double a2 = 0, a1 = 0, a0 = 0;
    long double b2 = 0, b1 = 0, b0 = 0;   // gain included
    long double gain = 0;
    long double peak = 0;
    int16_t ylast = 0;
};

struct Design {
    char title[60] = {};
    int16_t type = 0;         // FilterType
    int16_t polynomial = 0;   // PolynomialApproximation
    int16_t inverse = 0;      // InverseApproximation
    int16_t rational = 0;     // RationalApproximation
    int16_t order = 0;
    int16_t anadig = 0;       // Domain
    long double sampling = 0;
    numeric::Polynomial Es, Ps, Fs;
    numeric::Polynomial Ez, Pz, Fz;
    numeric::Polynomial Xw, Yw;
    // X(w) and Y(w) by their roots: the form the optimisation works in and starts the
    // next completion from; Xw and Yw are their coefficients.
    numeric::ProductForm Xroots, Yroots;
    numeric::RootList poles, tzeros, azeros;
    long double normalization = 0;
    long double* gain = nullptr;
    long double* phase = nullptr;
    long double* delay = nullptr;
    int16_t ygain = 0, yphase = 0, ydelay = 0;
    int16_t n = 0, nx = 0, ny = 0;
    long double Amax = 0, Amin = 0;
    long double epsilon = 0, alpha = 0;
    numeric::PointList fx = {}, fy = {};
    numeric::PointList wx = {}, wy = {};
    int16_t nzeros = 0, npoles = 0, nbiquads = 0;
    Section biquad[kMaxSections + 1];   // numbered from 1
    int16_t designed = 0;
    int16_t biquadsdesigned = 0;
};

// The approximation as the legends and the exports name it; "imported" for a design read
// back from coefficients, which has none chosen.
const char* approximation_name(const Design& d);

}  // namespace design
