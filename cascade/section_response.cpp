/*
 * Evaluates the transfer function at one point of the imaginary axis or the unit circle, as a
 * product of differences between that point and the roots. Z gathers the zeros and gains and Q the
 * poles; neither is reset between sections, so each magnitude covers the cascade up to there.
 */
#include "cascade/section_response.h"

#include <cmath>

#include "numeric/complex.h"
#include "plots/evaluate.h"

namespace cascade {

namespace {

struct Point {
    bool digital;
    long double wv, c, s;   // wv for the s plane; cos and sin of the angle on the unit circle
};

struct Product {
    long double re = 1, im = 0;
    void times_factor(const numeric::RootList& roots, int index, const Point& at)
    {
        const long double g = at.digital ? at.c - roots.re[index] : -roots.re[index];
        const long double h = at.digital ? at.s - roots.im[index] : at.wv - roots.im[index];
        // Cmult returns the real part and leaves the imaginary one in numeric::Imag, to be read
        // before the next call.
        re = numeric::Cmult(re, im, g, h);
        im = numeric::Imag;
    }
};

}  // namespace

void section_magnitudes(const design::Design& d, long double w, const plots::FrequencyParameters& settings,
                        SectionMagnitudes& magnitude)
{
    Point at{d.anadig > design::kContinuous, plots::design_frequency(d, w, settings), 0, 0};
    if (at.digital) {
        const long double theta = at.wv / d.sampling;
        at.c = std::cos(theta);
        at.s = std::sin(theta);
    }
    Product Z, Q;
    for (int k = 1; k <= d.nbiquads; ++k) {
        const design::Section& section = d.biquad[k];
        for (int l = 0; l < 2; ++l) {
            if (section.zero[l] != 0)
                Z.times_factor(d.tzeros, section.zero[l], at);
            if (section.pole[l] != 0)
                Q.times_factor(d.poles, section.pole[l], at);
        }
        // Cumulative as well: gains 2 and 3 with no roots give magnitudes 2 and 6.
        Z.re *= section.gain;
        Z.im *= section.gain;
        const long double re = numeric::Cdiv(Z.re, Z.im, Q.re, Q.im), im = numeric::Imag;
        magnitude[k] = std::sqrt(re * re + im * im);
    }
}

}  // namespace cascade
