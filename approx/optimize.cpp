#include "approx/optimize.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "approx/characteristic.h"
#include "design/design.h"
#include "messages/messages.h"
#include "numeric/precision.h"
#include "numeric/roots.h"
#include "numeric/status.h"

namespace approx {

using namespace numeric;

int16_t convergiu_direto = 0;
int32_t optiter = 0;

namespace {

// x <- p1'R - p1R' with p1 in x and R in y; y keeps R.
void derivative_numerator()
{
    copy_register(z, x);
    copy_register(t, y);
    Derivar();
    Multiplicar();
    copy_register(z, x);
    copy_register(x, t);
    Derivar();
    Multiplicar();
    Subtrair();
    // The numerator spans many decades at high orders (T40' has a1 = -1600 beside 6e15):
    // only rounding noise may go, or a genuine coefficient becomes a false extreme at 0.
    Limpar(x, kRoundingNoise);
}

// The numerator is w^(k-1) times a polynomial in u = w^2; keep that polynomial. For
// k = 0, a[0] stays: it is zero, so u = 0 (the extreme at w = 0) is a root.
void change_to_u(int16_t k)
{
    const int h = k - 1;
    x.degree = static_cast<int16_t>((x.degree - h) / 2);
    for (int i = 0; i <= x.degree; ++i) {
        if (2 * i + h >= 0)
            x.a[i] = x.a[2 * i + h];
    }
}

// w[1..q-1] <- the square roots of the first q-1 roots in u, in ascending order.
void take_extremes(numeric::PointList& w, int16_t q)
{
    SortRoots(zt, x.degree, 1);
    for (int i = 1; i <= q - 1; ++i) {
        if (zt.im[i] != 0)
            messages::XPRINTF("* Insufficient precision in roots calculation\n");
        if (zt.re[i] < 0)
            messages::XPRINTF("* Invalid sequence of extremes\n");
        w[i] = std::sqrt(std::fabs(zt.re[i]));
    }
}

// True when no extreme moved by more than tol; w_old then follows w.
bool extremes_settled(const numeric::PointList& w, numeric::PointList& w_old, int16_t q, long double tol)
{
    bool conv = true;
    for (int i = 1; i <= q - 1 && conv; ++i) {
        if (std::fabs(w[i] - w_old[i]) > tol) {
            conv = false;
            convergiu_direto = 0;
        }
    }
    // Only the extremes are ever compared; the rest of w is not touched here.
    for (int i = 1; i <= q - 1; ++i)
        w_old[i] = w[i];
    return conv;
}

// The coefficients of x at the start of an iteration, without the cost of a whole register.
struct Coefficients {
    int degree;
    long double a[kRegisterDegree + 1];
};

// True when p1 over R (r holds R at the extremes w; both without their cte) already takes
// the prescribed values there.
// Extremes pinned at w = 0 never move, so without this an order-2 design would stop
// after one pass with X fitted to a Y that has changed since.
bool values_met(const Coefficients& p1, const numeric::PointList& v, const numeric::PointList& w,
                const numeric::PointList& r, int16_t q, long double b, long double tol)
{
    bool met = true;
    for (int i = 1; i <= q - 1 && met; ++i) {
        const long double value = coefficients_at(p1, w[i]) / r[i];
        if (!(std::fabs(value - v[i] / b) <= tol)) {
            met = false;
            convergiu_direto = 0;
        }
    }
    return met;
}

// Rows 1..q-1: the prescribed value at each extreme; row q: p1(1) = 1. r holds R at
// the extremes.
void build_system(LinearSystem& m, const numeric::PointList& v, const numeric::PointList& w,
                  const numeric::PointList& r, int16_t q, int16_t k, long double b)
{
    for (int i = 1; i <= q - 1; ++i) {
        m[i][q + 1] = v[i] * r[i] / b;
        const long double w2 = w[i] * w[i];
        long double power = 1;
        for (int j = 0; j < k; ++j)
            power *= w[i];
        for (int j = 1; j <= q; ++j) {
            m[i][j] = power;
            power *= w2;
        }
    }
    for (int j = 1; j <= q + 1; ++j)
        m[q][j] = 1;
}

bool has_roots_at_origin(const Polynomial& p, int16_t k)
{
    for (int i = 0; i < k; ++i) {
        if (p.a[i] != 0)
            return false;
    }
    return true;
}

// Leading zero peaks: the extremes nearest the origin that are to touch zero.
int16_t leading_zero_peaks(const numeric::PointList& v, int16_t q)
{
    int16_t s = 0;
    while (s < q - 1 && v[s + 1] == 0)
        ++s;
    return s;
}

// The extremes of p1 (in x) over the reflected p2, into w[1..q-1]; y holds that
// reflected p2 afterwards. False when the numerator or its roots could not be formed.
bool find_extremes(const Polynomial& p2, numeric::PointList& w, int16_t q, int16_t k)
{
    load_register(y, p2);
    Inverter(y);
    Limpar(y);
    derivative_numerator();
    if (error)
        return false;
    change_to_u(k);
    if (!RootsLib())
        return false;
    take_extremes(w, q);
    return true;
}

// x <- w^k (d1 + d2 w^2 + ... + dq w^(2q-2)), of degree n, from a solved system.
void load_solution(const LinearSystem& m, int16_t q, int16_t n, int16_t k)
{
    for (int i = 0; i <= n; ++i)
        x.a[i] = 0;
    for (int j = 1; j <= q; ++j)
        x.a[k + 2 * j - 2] = m[j][q + 1];
    x.degree = n;
    x.cte = 1;
}

// One exchange: the new p1 in x that takes the values v[i]/b at the extremes w, with R
// (in y, without its cte) at those extremes in r. False on a singular system.
bool fit_values(const numeric::PointList& v, const numeric::PointList& w, const numeric::PointList& r, int16_t q,
                int16_t n, int16_t k, long double b)
{
    LinearSystem m;
    build_system(m, v, w, r, q, k, b);
    ResolverSistema(m, q);
    if (error)
        return false;
    load_solution(m, q, n, k);
    return true;
}

void exchange(Polynomial& p1, const Polynomial& p2, const numeric::PointList& v, numeric::PointList& w, int16_t n,
              int16_t k, long double b)
{
    const int16_t q = free_coefficients(n, k);
    numeric::PointList w_old;
    for (int i = 1; i <= q - 1; ++i)
        w_old[i] = w[i];
    const long double tol = precision().ttolo;
    load_register(x, p1);
    bool conv = false;
    int it = 0;
    do {
        Coefficients current;
        current.degree = x.degree;
        std::copy(x.a, x.a + std::max(0, x.degree + 1), current.a);
        if (!find_extremes(p2, w, q, k))
            return;
        conv = extremes_settled(w, w_old, q, tol);
        numeric::PointList r;
        for (int i = 1; i <= q - 1; ++i)
            r[i] = coefficients_at(y, w[i]);
        conv = values_met(current, v, w, r, q, b, tol) && conv;
        if (!fit_values(v, w, r, q, n, k, b))
            return;
        ++it;
    } while (it < precision().tikmax && !conv);
    store_register(p1, x);
}

}  // namespace

// A zero peak at the extreme next to the roots at the origin has no double zero of its
// own to become: the roots on either side of it are one at the origin and its
// neighbour, so every exchange finds the new extreme between them, nearer the origin,
// until its row of the system vanishes. The limit is those two roots joining the
// origin, so the exchange runs with two more roots there and one extreme less.
void Optimize(Polynomial& p1, const Polynomial& p2, const numeric::PointList& v, numeric::PointList& w, int16_t n,
              int16_t k, long double b)
{
    const int16_t s = leading_zero_peaks(v, free_coefficients(n, k));
    if (s == 0) {
        exchange(p1, p2, v, w, n, k, b);
        return;
    }
    const int16_t k_joined = static_cast<int16_t>(k + 2 * s);
    numeric::PointList v_rest = {}, w_rest = {};
    for (int i = 1; i + s < numeric::kListSize; ++i) {
        v_rest[i] = v[i + s];
        w_rest[i] = w[i + s];
    }
    Polynomial start = p1;
    if (!has_roots_at_origin(start, k_joined))
        initial_polynomial(n, k_joined, start);
    exchange(start, p2, v_rest, w_rest, n, k_joined, b);
    for (int i = 1; i <= s; ++i)
        w[i] = 0;
    for (int i = 1; i + s < numeric::kListSize; ++i)
        w[i + s] = w_rest[i];
    if (!error)
        p1 = start;
}

void ResolverSistema(LinearSystem& m, int16_t q)
{
    error = 0;
    for (int i = 1; i <= q; ++i) {
        int r = i;
        for (int row = i + 1; row <= q; ++row) {
            if (std::fabs(m[row][i]) > std::fabs(m[r][i]))
                r = row;
        }
        const long double p = m[r][i];
        if (r != i) {
            for (int col = 1; col <= q + 1; ++col)
                std::swap(m[i][col], m[r][col]);
        }
        if (std::fabs(p) < 1e-12L) {
            messages::XPRINTF("* Singular system of equations\n");
            error = 1;
            return;
        }
        // Columns up to the pivot's are never read again, so they are left as they are.
        // Each element is updated once from the pivot row, so the elimination may run
        // along the rows, where the elements lie side by side.
        for (int col = q + 1; col > i; --col)
            m[i][col] = m[i][col] / p;
        for (int other = 1; other <= q; ++other) {
            if (other == i)
                continue;
            const long double factor = m[other][i];
            for (int col = q + 1; col > i; --col)
                m[other][col] -= factor * m[i][col];
        }
    }
}

}  // namespace approx
