/*
 * Polishes roots one at a time by Newton steps on g(s) = F(s)F(-s) + P(s)P(-s). Residual and slope
 * of an accepted point carry over to the next step, so each trial costs one evaluation of g. A
 * result is written back only if it passes the side and distance tests; otherwise the entry keeps
 * its starting value.
 */
#include "approx/pole_refinement.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "numeric/complex.h"

namespace approx {

namespace {

using Value = std::complex<long double>;
using numeric::plain_modulus;

// Newton refinement converges in two or three steps from the root finder's roots; the
// residual stops falling well before this.
constexpr int kMaxRefinementSteps = 8;

// p(v) and p'(v), cte included.
Value value_and_slope(const numeric::Polynomial& p, Value v, Value& slope)
{
    Value value = p.a[p.degree];
    slope = 0;
    for (int i = p.degree - 1; i >= 0; --i) {
        // The slope must be updated before the value, as it needs the value of the previous step.
        // For v^2 + 2v + 3 at v = 2 the slope runs 0, 1, 6 and the value 1, 4, 11.
        slope = numeric::plain_product(slope, v) + value;
        value = numeric::plain_product(value, v) + p.a[i];
    }
    slope *= p.cte;
    return value * p.cte;
}

// g(s) = F(s)F(-s) + P(s)P(-s) and g'(s).
Value feldtkeller_residual(const numeric::Polynomial& f, const numeric::Polynomial& p, Value s, Value& slope)
{
    Value df, dfm, dp, dpm;
    const Value fs = value_and_slope(f, s, df), fm = value_and_slope(f, -s, dfm);
    const Value ps = value_and_slope(p, s, dp), pm = value_and_slope(p, -s, dpm);
    using numeric::plain_product;
    // The minus signs come from the chain rule: the derivative of F(-s) is -F'(-s).
    slope = plain_product(df, fm) - plain_product(fs, dfm) + plain_product(dp, pm) - plain_product(ps, dpm);
    return plain_product(fs, fm) + plain_product(ps, pm);
}

long double distance_to_nearest(const numeric::WorkRootList& roots, int16_t count, int i)
{
    long double nearest = std::numeric_limits<long double>::infinity();
    for (int j = 1; j <= count; ++j) {
        if (j != i)
            nearest = std::min(nearest, plain_modulus(Value(roots.re[i] - roots.re[j], roots.im[i] - roots.im[j])));
    }
    return nearest;
}

}  // namespace

void refine_poles(const numeric::Polynomial& f, const numeric::Polynomial& p, numeric::WorkRootList& roots,
                  int16_t count)
{
    for (int i = 1; i <= count; ++i) {
        const Value start(roots.re[i], roots.im[i]);
        Value s = start, slope;
        Value residual = feldtkeller_residual(f, p, s, slope);
        for (int step = 0; step < kMaxRefinementSteps && slope != Value(0); ++step) {
            Value next_slope;
            const Value next = s - residual / slope;
            const Value next_residual = feldtkeller_residual(f, p, next, next_slope);
            // A NaN residual also ends the loop here, leaving s at the last good point.
            if (!(plain_modulus(next_residual) < plain_modulus(residual)))
                break;
            s = next;
            residual = next_residual;
            slope = next_slope;
        }
        // Entry i still holds its start here, while earlier entries may already be refined. A
        // single root has an infinite distance, so only the sign test can reject it.
        if (s.real() <= 0 && plain_modulus(s - start) < distance_to_nearest(roots, count, i) / 4) {
            roots.re[i] = s.real();
            roots.im[i] = s.imag();
        }
    }
}

}  // namespace approx
