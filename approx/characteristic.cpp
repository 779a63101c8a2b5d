#include "approx/characteristic.h"

#include "design/design.h"
#include "messages/messages.h"

namespace approx {

using namespace numeric;

namespace {

int16_t chebyshev_order(int16_t n, int16_t k) { return static_cast<int16_t>(n - k + n % 2); }

}  // namespace

int16_t free_coefficients(int16_t n, int16_t k) { return static_cast<int16_t>((n - k) / 2 + 1); }

void Chebyshev(int16_t m)
{
    x = Register{};
    x.a[0] = 1;
    x.cte = 1;
    if (m <= 0)
        return;
    Enter();
    MultS();
    // T(i - 1) in y and T(i - 2) in t at the start of each pass.
    for (int i = 2; i <= m; ++i) {
        Enter();
        MultC(2);
        MultS();
        Enter();
        copy_register(x, t);
        Subtrair();
    }
}

void initial_polynomial(int16_t n, int16_t k, Polynomial& p)
{
    const int16_t r = chebyshev_order(n, k);
    Chebyshev(r);
    for (int i = 0; i < n - r; ++i)
        MultS();
    store_register(p, x);
}

void AproxInic(int16_t n, int16_t k, Polynomial& p)
{
    const int16_t r = chebyshev_order(n, k);
    messages::XPRINTF("Initial approximation: w^(%d)*C(%d)(w)\n", n - r, r);
    initial_polynomial(n, k, p);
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
