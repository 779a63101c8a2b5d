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

// The products and the quotient as Cmult and Cdiv form them, to the bit, but in locals:
// this runs for every section at every point of the export's dense grid, and the
// imaginary register those routines leave their result in is thread-local storage.
struct Product {
    long double re = 1, im = 0;
    void times_factor(const numeric::RootList& roots, int index, const Point& at)
    {
        const long double g = at.digital ? at.c - roots.re[index] : -roots.re[index];
        const long double h = at.digital ? at.s - roots.im[index] : at.wv - roots.im[index];
        const long double product_re = re * g - im * h;
        im = re * h + im * g;
        re = product_re;
    }
};

long double quotient_modulus(const Product& z, const Product& q)
{
    const long double a = z.re, b = z.im, g = q.re, h = q.im;
    long double re, im;
    if (g == 0 || h == 0) {
        const long double m = 1 / (g * g + h * h);
        im = (b * g - a * h) * m;
        re = (a * g + b * h) * m;
    } else {
        const long double m = 1 / (g / h + h / g);
        im = m * (b / h - a / g);
        re = (a / h + b / g) * m;
    }
    return std::sqrt(re * re + im * im);
}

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
        Z.re *= section.gain;
        Z.im *= section.gain;
        magnitude[k] = quotient_modulus(Z, Q);
    }
}

}  // namespace cascade
