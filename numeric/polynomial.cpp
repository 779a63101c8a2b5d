#include "numeric/polynomial.h"

#include <algorithm>
#include <cmath>

#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/workspace.h"

namespace numeric {

namespace {

// The fourth register is duplicated on a drop, as on a pocket calculator: callers rely on it.
void drop()
{
    Register& y = workspace().y;
    Register& z = workspace().z;
    Register& t = workspace().t;
    copy_register(y, z);
    copy_register(z, t);
}

bool fits_register(int degree)
{
    int16_t& error = workspace().error;
    if (degree <= kRegisterDegree) {
        return true;
    }
    messages::XREFUSE("Polynomial of degree %d exceeds the working registers (%d)\n", degree, kRegisterDegree);
    error = 1;
    return false;
}

bool fits_record(int count, const char* what)
{
    int16_t& error = workspace().error;
    if (count <= kMaxDegree) {
        return true;
    }
    messages::XREFUSE("%s of degree %d cannot be stored (at most %d)\n", what, count, kMaxDegree);
    error = 1;
    return false;
}

}  // namespace

void Somar()
{
    Register& x = workspace().x;
    Register& y = workspace().y;
    for (int i = x.degree + 1; i <= y.degree; ++i) {
        x.a[i] = 0;
    }
    x.degree = std::max(x.degree, y.degree);
    for (int i = 0; i <= x.degree; ++i) {
        const long double from_y = i <= y.degree ? y.a[i] * y.cte : 0;
        x.a[i] = x.a[i] * x.cte + from_y;
    }
    x.cte = 1;
    drop();
}

void Negar() { workspace().x.cte = -workspace().x.cte; }

void Subtrair()
{
    Negar();
    Somar();
}

void Multiplicar()
{
    Register& x = workspace().x;
    Register& y = workspace().y;
    // A zero polynomial (degree -1) times anything stays the zero polynomial; adding
    // its degree would give a degree that indexes below the coefficients.
    if (x.degree < 0 || y.degree < 0) {
        x.degree = -1;
        x.cte *= y.cte;
        drop();
        return;
    }
    const int degree = x.degree + y.degree;
    if (!fits_register(degree)) {
        drop();
        return;
    }
    long double copy[kRegisterDegree + 1];
    std::copy(x.a, x.a + x.degree + 1, copy);
    // Each coefficient sums its products in rising order of x's index, starting from
    // zero, in a register rather than through memory.
    for (int d = 0; d <= degree; ++d) {
        long double sum = 0;
        for (int i = std::max(0, d - y.degree); i <= std::min<int>(d, x.degree); ++i) {
            sum += copy[i] * y.a[d - i];
        }
        x.a[d] = sum;
    }
    x.cte *= y.cte;
    x.degree = static_cast<int16_t>(degree);
    drop();
}

void Enter()
{
    Register& x = workspace().x;
    Register& y = workspace().y;
    Register& z = workspace().z;
    Register& t = workspace().t;
    copy_register(t, z);
    copy_register(z, y);
    copy_register(y, x);
}

void MultC(long double k) { workspace().x.cte *= k; }

void MultS()
{
    Register& x = workspace().x;
    if (!fits_register(x.degree + 1)) {
        return;
    }
    for (int i = x.degree; i >= 0; --i) {
        x.a[i + 1] = x.a[i];
    }
    x.a[0] = 0;
    ++x.degree;
}

void Derivar()
{
    Register& x = workspace().x;
    if (x.degree < 0) {
        return;  // the zero polynomial is its own derivative
    }
    if (x.degree == 0) {
        x.a[0] = 0;
        return;
    }
    for (int i = 1; i <= x.degree; ++i) {
        x.a[i - 1] = i * x.a[i];
    }
    --x.degree;
}

template <class P>
void Produto(const P& p)
{
    Register& x = workspace().x;
    x.degree = p.degree;
    x.cte = p.cte * p.cte;
    std::fill(x.a, x.a + std::max(0, p.degree + 1), 0.0L);
    for (int i = 0; i <= p.degree; ++i) {
        const long double sign = i % 2 ? -1 : 1;
        // Only i + j even survives: the odd terms of p(s)p(-s) cancel in pairs.
        for (int j = i % 2; j <= p.degree; j += 2) {
            x.a[(i + j) / 2] += sign * p.a[i] * p.a[j];
        }
    }
}

template void Produto(const Polynomial&);
template void Produto(const Register&);

namespace {

// x + j y, of degree m, times (s - r).
void times_root(Register& x, Register& y, int m, long double rr, long double ri)
{
    for (int d = m + 1; d >= 1; --d) {
        const long double xd = x.a[d - 1] - rr * x.a[d] + ri * y.a[d];
        const long double yd = y.a[d - 1] - rr * y.a[d] - ri * x.a[d];
        x.a[d] = xd;
        y.a[d] = yd;
    }
    const long double x0 = ri * y.a[0] - rr * x.a[0];
    const long double y0 = -rr * y.a[0] - ri * x.a[0];
    x.a[0] = x0;
    y.a[0] = y0;
}

// r, of degree m, times s^2 + b s + c. The two coefficients below the one written are
// carried in registers: an extended real is dear to load and store, and each is read
// three times.
void times_quadratic(Register& r, int m, long double b, long double c)
{
    long double here = r.a[m + 2], below = r.a[m + 1];
    for (int d = m + 2; d >= 2; --d) {
        const long double lower = r.a[d - 2];
        r.a[d] = lower + b * below + c * here;
        here = below;
        below = lower;
    }
    r.a[1] = below * b + c * here;
    r.a[0] = below * c;
}

// x + j y, of degree m, times (s - r)(s - conj r) = s^2 - 2 rr s + |r|^2: real factors,
// a third of the multiplications of the two roots one by one. A zero y stays zero under
// real factors and is left alone.
void times_pair(Register& x, Register& y, int m, long double rr, long double ri, bool imaginary)
{
    const long double b = -2 * rr, c = rr * rr + ri * ri;
    times_quadratic(x, m, b, c);
    if (imaginary)
        times_quadratic(y, m, b, c);
}

// The index above i of the exact conjugate of root i not yet used, 0 when there is none.
int conjugate_of(const WorkRootList& zt, int i, int n, const bool* used)
{
    if (zt.im[i] == 0)
        return 0;
    // Sorted by frequency, a pair lies mirrored about the middle of the list; the band
    // images of a sorted list lie a place beside the mirror (an image pair for each root).
    const int mirror = n + 1 - i;
    for (const int j : {mirror, mirror - 1, mirror + 1}) {
        if (j > i && j <= n && !used[j] && zt.re[j] == zt.re[i] && zt.im[j] == -zt.im[i])
            return j;
    }
    for (int j = i + 1; j <= n; ++j) {
        if (!used[j] && zt.re[j] == zt.re[i] && zt.im[j] == -zt.im[i])
            return j;
    }
    return 0;
}

}  // namespace

void BuildPolynomial(int16_t n, long double k)
{
    Register& x = workspace().x;
    Register& y = workspace().y;
    WorkRootList& zt = workspace().zt;
    if (!fits_register(n)) {
        return;
    }
    x.cte = k;
    y.cte = k;
    x.degree = n;
    y.degree = n;
    const int count = std::max(0, n + 1);
    std::fill(x.a, x.a + count, 0.0L);
    std::fill(y.a, y.a + count, 0.0L);
    x.a[0] = 1;
    bool used[kRegisterDegree + 2] = {};
    bool y_used = false;   // y is zero until a root without its conjugate
    int degree = 0;
    for (int i = 1; i <= n; ++i) {
        if (used[i])
            continue;
        const int partner = conjugate_of(zt, i, n, used);
        if (partner != 0) {
            used[partner] = true;
            times_pair(x, y, degree, zt.re[i], zt.im[i], y_used);
            degree += 2;
        } else {
            times_root(x, y, degree, zt.re[i], zt.im[i]);
            y_used = y_used || zt.im[i] != 0;
            ++degree;
        }
    }
    // Without a complex root unpaired, y holds only zeros (or NaNs): nothing to compare.
    if (!y_used)
        return;
    long double imaginary = 0, real = 1;
    for (int i = 0; i <= n; ++i) {
        imaginary = std::max(imaginary, std::fabs(y.a[i]));
        real = std::max(real, std::fabs(x.a[i]));
    }
    // Without cte, and relative to the real coefficients once they exceed 1: the
    // rounding left in the imaginary parts grows with them, and an absolute test
    // reports every high-order product (a Butterworth denominator of order 40 has
    // coefficients near 1e10) as imprecise.
    if (imaginary > 1e-12L * real) {
        messages::XREFUSE("Imprecise polynomial reconstruction\n");
    }
}

void load_register(Register& r, const Polynomial& p)
{
    r.degree = p.degree;
    r.cte = p.cte;
    std::copy(p.a, p.a + std::clamp(p.degree + 1, 0, kMaxDegree + 1), r.a);
}

void copy_register(Register& to, const Register& from)
{
    to.degree = from.degree;
    to.cte = from.cte;
    std::copy(from.a, from.a + std::max(0, from.degree + 1), to.a);
}

bool store_register(Polynomial& p, const Register& r)
{
    if (!fits_record(r.degree, "Polynomial")) {
        return false;
    }
    p.degree = r.degree;
    p.cte = r.cte;
    std::copy(r.a, r.a + kMaxDegree + 1, p.a);
    return true;
}

void load_roots(WorkRootList& to, const RootList& from, int16_t count)
{
    const int n = std::clamp<int>(count, 0, kMaxDegree);
    std::copy(from.re + 1, from.re + n + 1, to.re + 1);
    std::copy(from.im + 1, from.im + n + 1, to.im + 1);
}

bool store_roots(RootList& to, const WorkRootList& from, int16_t count)
{
    if (!fits_record(count, "Root list")) {
        return false;
    }
    const int n = std::max<int>(count, 0);
    std::copy(from.re + 1, from.re + n + 1, to.re + 1);
    std::copy(from.im + 1, from.im + n + 1, to.im + 1);
    return true;
}

template <class P>
void Inverter(P& p)
{
    if (p.degree < 0) {
        return;
    }
    for (int i = 0; i <= p.degree / 2; ++i) {
        std::swap(p.a[i], p.a[p.degree - i]);
    }
}

template <class P>
void Limpar(P& p, long double relative)
{
    long double largest = 0;
    for (int i = 0; i <= p.degree; ++i) {
        largest = std::max(largest, std::fabs(p.a[i]));
    }
    for (int i = 0; i <= p.degree; ++i) {
        if (std::fabs(p.a[i]) < largest * relative) {
            p.a[i] = 0;
        }
    }
    while (p.degree >= 0 && p.a[p.degree] == 0) {
        --p.degree;
    }
}

template <class P>
void Normalizar(P& p, long double relative)
{
    Limpar(p, relative);
    if (p.degree < 0 || p.a[p.degree] == 1) {
        return;
    }
    const long double leading = p.a[p.degree];
    p.cte = leading * p.cte;
    for (int i = 0; i <= p.degree; ++i) {
        p.a[i] /= leading;
    }
}

template void Inverter(Polynomial&);
template void Inverter(Register&);
template void Limpar(Polynomial&, long double);
template void Limpar(Register&, long double);
template void Normalizar(Polynomial&, long double);
template void Normalizar(Register&, long double);

}  // namespace numeric
