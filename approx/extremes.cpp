#include "approx/extremes.h"

#include <cmath>

namespace approx {

namespace {

// Newton's method doubles its digits once inside the bracket; bisection alone would
// need 64 halvings for the full precision of an extended real.
constexpr int kMaxSteps = 80;

// A peak value changes with the square of the error of its extreme: an extreme within
// 1e-12 of the distance between its roots gives the peak to 1e-24. A Newton step of a
// millionth of that distance leaves an error of about its square.
constexpr long double kCloseEnough = 1e-6L;

}  // namespace

long double log_slope(const Side& side, long double u, long double& slope)
{
    const numeric::ProductForm& num = *side.num;
    const numeric::ProductForm& den = *side.den;
    long double g = 0, gp = 0;
    if (num.origin > 0) {
        g = num.origin / (2 * u);
        gp = -g / u;
    }
    for (int i = 0; i < num.count; ++i) {
        const long double inverse = 1 / (u - num.u[i]);
        g += inverse;
        gp -= inverse * inverse;
    }
    for (int j = 0; j < den.count; ++j) {
        const long double term = den.u[j] / (1 - den.u[j] * u);
        g += term;
        gp += term * term;
    }
    slope = gp;
    return g;
}

long double magnitude_value(const Side& side, long double u, long double alpha)
{
    const numeric::ProductForm& num = *side.num;
    const numeric::ProductForm& den = *side.den;
    // One logarithm and one division: the factors lie within (0, 1] and [u - 1, u) of
    // moderate u, so the products stay well inside the extended range (w^origin among
    // them, sqrt(u) to the origin's power).
    long double value = alpha * num.c, divisor = den.c;
    for (int i = 0; i < num.count; ++i)
        value *= u - num.u[i];
    for (int j = 0; j < den.count; ++j)
        divisor *= 1 - den.u[j] * u;
    if (num.origin > 0) {
        const long double w = std::sqrt(u);
        for (int k = 0; k < num.origin; ++k)
            value *= w;
    }
    return std::fabs(value / divisor);
}

long double log_value(const Side& side, long double u, long double alpha)
{
    return std::log(magnitude_value(side, u, alpha));
}

long double extreme_between(const Side& side, long double lower, long double upper, long double seed)
{
    int steps;
    return falling_zero([&](long double u, long double& slope) { return log_slope(side, u, slope); }, lower, upper,
                        seed, kMaxSteps, steps, kCloseEnough);
}

}  // namespace approx
