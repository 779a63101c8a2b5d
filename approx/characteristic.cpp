#include "approx/characteristic.h"

#include <cmath>

#include "design/design.h"
#include "messages/messages.h"
#include "numeric/pi_fractions.h"

namespace approx {

using numeric::ProductForm;

namespace {

int16_t chebyshev_order(int16_t n, int16_t k) { return static_cast<int16_t>(n - k + n % 2); }

}  // namespace

int16_t free_coefficients(int16_t n, int16_t k) { return static_cast<int16_t>((n - k) / 2 + 1); }

void chebyshev_roots(int16_t r, long double w1, ProductForm& p)
{
    // cos((2i - 1) pi / (2r)) taken as the sine of the complement, so that the roots
    // nearest the origin keep their digits.
    p.count = static_cast<int16_t>(r / 2);
    // Without roots (the start w^n of a Butterworth side) the table of the design's own
    // order is left as it is.
    if (p.count == 0)
        return;
    const numeric::QuarterTurn& turn = numeric::quarter_turn(r);
    for (int j = 0; j < p.count; ++j) {
        const long double w = turn.sin[2 * j + 1 + r % 2] * w1;
        p.u[j] = w * w;
    }
}

void normalise_at_one(ProductForm& p)
{
    long double value = 1;
    for (int j = 0; j < p.count; ++j)
        value *= 1 - p.u[j];
    p.c = 1 / value;
}

void AproxInic(int16_t n, int16_t k, ProductForm& p)
{
    const int16_t r = chebyshev_order(n, k);
    messages::XPRINTF("Initial approximation: w^(%d)*C(%d)(w)\n", n - r, r);
    p = ProductForm{};
    // n = 5, k = 3 gives r = 3, so origin is 2 + 1 = 3; with one root pair the degree is 5 again.
    p.origin = static_cast<int16_t>(n - r + r % 2);
    chebyshev_roots(r, 1, p);
    normalise_at_one(p);
}

void FDefault(int16_t n, int16_t k, numeric::PointList& v)
{
    const int16_t q = free_coefficients(n, k);
    for (int i = 1; i <= q - 1; ++i)
        v[i] = (q % 2 != i % 2) ? -1 : 1;
}

void InicW(int16_t n, int16_t k, numeric::PointList& w)
{
    for (int i = free_coefficients(n, k); i >= 1; --i)
        w[i] = 1;
}

}  // namespace approx
