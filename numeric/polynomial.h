#pragma once
// Polynomials, root lists and the reverse-Polish register stack the approximation code
// is written on (x on top, then y, z, t).
#include <cfloat>
#include <cstdint>

namespace numeric {

// A stored polynomial (in a design record) has degree at most 40.
constexpr int kMaxDegree = 40;
// The size of every list in a design record (peak frequencies and values, extremes),
// numbered from 1 to kMaxDegree as the root lists are; entry 0 holds nothing.
constexpr int kListSize = kMaxDegree + 1;
using PointList = long double[kListSize];
// The working registers and the working root list have room for the products the
// optimisation forms, of degree 2n - 1 for a prototype of order n up to 40.
constexpr int kRegisterDegree = 2 * kMaxDegree - 1;

// A relative threshold at working precision for Limpar and Normalizar. A coefficient
// formed as a sum of up to 80 products carries a rounding error of a few tens of
// LDBL_EPSILON of the largest term; anything above 100 LDBL_EPSILON (about 1.1e-17) is
// kept. Genuine coefficients of our polynomials are far larger: the derivative of the
// 40th Chebyshev polynomial has a1 / max|ai| near 2.7e-13, which 1e-12 would destroy.
constexpr long double kRoundingNoise = 100 * LDBL_EPSILON;

template <int MaxDegree>
struct PolynomialOf {
    static constexpr int capacity = MaxDegree;
    int16_t degree = 0;
    long double cte = 0;
    long double a[MaxDegree + 1] = {};
};

// Roots numbered from 1; entry 0 holds nothing. The count is the degree of the
// polynomial the roots belong to.
template <int MaxDegree>
struct RootListOf {
    static constexpr int capacity = MaxDegree;
    long double re[MaxDegree + 1] = {};
    long double im[MaxDegree + 1] = {};
};

using Polynomial = PolynomialOf<kMaxDegree>;
using RootList = RootListOf<kMaxDegree>;
using Register = PolynomialOf<kRegisterDegree>;
using WorkRootList = RootListOf<kRegisterDegree>;

// The operations work on the registers of numeric::workspace(). An operation whose
// result would not fit a register (degree above 79) writes one "* " line, sets error to 1 and leaves x as it was; the stack still drops where the
// operation drops, so the caller's stack discipline holds.
void Somar();
void Negar();
void Subtrair();
void Multiplicar();
void Enter();
void MultC(long double k);
void MultS();
void Derivar();
// x <- p(s)p(-s) in u = s^2; p may be a stored polynomial or a register.
template <class P>
void Produto(const P& p);
void BuildPolynomial(int16_t n, long double k);

// Degree, constant and coefficients 0..degree; a stored polynomial always fits.
void load_register(Register& r, const Polynomial& p);
// Degree, constant and coefficients 0..degree only: those above the degree hold no
// meaning, and a whole register is twice the largest polynomial the code forms.
void copy_register(Register& to, const Register& from);
// A register of degree above 40 does not fit a record: p is left unchanged, one
// "* " line is written, error is set to 1 and the result is false.
bool store_register(Polynomial& p, const Register& r);
// Entries 1..count. A stored list holds at most 40, so loading copies at most 40;
// storing more than 40 is refused like store_register.
void load_roots(WorkRootList& to, const RootList& from, int16_t count);
bool store_roots(RootList& to, const WorkRootList& from, int16_t count);

// p.a[0] + p.a[1] v + ... + p.a[p.degree] v^p.degree by Horner's scheme: the
// coefficients alone, without the constant factor. Inline, for the exchange iteration
// calls it at every extreme of every pass.
template <class P>
long double coefficients_at(const P& p, long double v)
{
    long double sum = 0;
    for (int i = p.degree; i >= 0; --i)
        sum = sum * v + p.a[i];
    return sum;
}

// On a stored polynomial or a register alike.
template <class P>
void Inverter(P& p);
template <class P>
void Limpar(P& p, long double relative = 1e-12L);
template <class P>
void Normalizar(P& p, long double relative = 1e-12L);

}  // namespace numeric
