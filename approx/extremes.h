#pragma once
// One side of the characteristic function in u = w^2, held by the roots of both
// polynomials: the passband side alpha X(w)/Yhat(w) = alpha c_x u^(ox/2) prod(u - r_i)
// / (c_y prod(1 - s_j u)), the stopband side the same with X and Y exchanged. Its
// extremes lie one between each pair of neighbouring roots of the numerator.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "numeric/product_form.h"

namespace approx {

struct Side {
    const numeric::ProductForm* num;   // X on the passband side
    const numeric::ProductForm* den;   // Y, taken reflected
};

// d/du ln|f(u)| and its slope.
long double log_slope(const Side& side, long double u, long double& slope);

// |alpha f(u)|, and its logarithm.
long double magnitude_value(const Side& side, long double u, long double alpha);
long double log_value(const Side& side, long double u, long double alpha);

// The zero in (a, b) of f, positive towards a and negative towards b: Newton's method
// from u (the middle when u lies outside), kept in the bracket by bisection. f(v, slope)
// returns f(v) and sets its slope. Also the count of steps, for a caller that must know
// whether it settled (at most max_steps). Newton's steps end when one is below close
// times the bracket's first width: the error after it is about its square.
template <class F>
long double falling_zero(F f, long double a, long double b, long double u, int max_steps, int& steps,
                         long double close = 0)
{
    const long double settled = close * (b - a);
    if (!(u > a && u < b))
        u = (a + b) / 2;
    for (steps = 1; steps <= max_steps; ++steps) {
        long double slope;
        const long double value = f(u, slope);
        if (value == 0)
            return u;
        if (value > 0)
            a = u;
        else
            b = u;
        const long double newton = u - value / slope;
        const bool inside = newton > a && newton < b;
        if (std::fabs(newton - u) <= std::max(2 * LDBL_EPSILON * u, settled))
            return inside ? newton : u;
        u = inside ? newton : (a + b) / 2;
        if (b - a <= 2 * LDBL_EPSILON * b)
            return u;
    }
    return u;
}

// The zero of the log slope in (lower, upper), where it falls from +infinity to
// -infinity: Newton's method from seed (the middle when seed lies outside), kept in
// the bracket by bisection. Real by construction.
long double extreme_between(const Side& side, long double lower, long double upper, long double seed);

}  // namespace approx
