#include "numeric/roots.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/complex.h"
#include "numeric/precision.h"
#include "numeric/random.h"
#include "numeric/workspace.h"

namespace numeric {

namespace {

bool finite_coefficients(const Register& p)
{
    for (int i = 0; i <= p.degree; ++i) {
        if (!std::isfinite(p.a[i])) {
            return false;
        }
    }
    return true;
}

bool finite_roots(int16_t count)
{
    WorkRootList& zt = workspace().zt;
    for (int i = 1; i <= count; ++i) {
        if (!std::isfinite(zt.re[i]) || !std::isfinite(zt.im[i])) {
            return false;
        }
    }
    return true;
}

bool roots_not_found(const char* reason)
{
    int16_t& error = workspace().error;
    messages::XREFUSE("Roots not found: %s\n", reason);
    error = 1;
    return false;
}

bool roots_not_converged()
{
    int16_t& error = workspace().error;
    messages::XREFUSE("Roots not found: no convergence after %d restarts\n", kMaxRestarts);
    error = 1;
    return false;
}

constexpr const char* kNotFinite = "coefficients not finite";
constexpr const char* kRootsNotFinite = "a root is not finite";

// The tolerance grows tenfold at a restart only while below the maximum; the stored
// doubles times ten are exact in extended precision, so the steps are reproducible.
void relax_tolerance(long double& tolr1)
{
    if (tolr1 < precision().ttolrmax) {
        tolr1 = 10 * tolr1;
    }
}

}  // namespace

void Resolve()
{
    WorkRootList& zt = workspace().zt;
    RootFinderState& s = workspace().roots;
    const long double ul = s.ul, vl = s.vl;
    int16_t& nl = s.nl;
    // The two roots go to zt[nl - 1] and zt[nl]: a degree that leaves no room for both
    // in the working list is refused rather than written past it.
    if (nl < 2 || nl > WorkRootList::capacity) {
        roots_not_found("no quadratic factor to resolve");
        return;
    }
    const long double dl = s.dl = ul * ul - 4 * vl;
    if (dl >= 0) {
        const long double root = std::sqrt(dl);
        zt.re[nl] = (root - ul) / 2;
        zt.im[nl] = 0;
        zt.re[nl - 1] = (-ul - root) / 2;
        zt.im[nl - 1] = 0;
    } else {
        const long double imaginary = std::sqrt(-dl) / 2;
        zt.re[nl] = -ul / 2;
        zt.im[nl] = imaginary;
        zt.re[nl - 1] = -ul / 2;
        zt.im[nl - 1] = -imaginary;
    }
    nl -= 2;
}

namespace {

// One Bairstow step on the factor s^2 + ul s + vl of a[0..nl]; leaves b, the quotient
// shifted by two, for the deflation.
void bairstow_step(RootFinderState& s)
{
    const long double* const a = s.a;
    long double* const b = s.b;
    long double* const g = s.g;
    const int n = s.nl;
    const long double u = s.ul, v = s.vl;
    // Both divisions in one sweep, their last two terms kept in registers: each is a
    // chain of dependent steps, and side by side they overlap.
    long double b2 = a[n], b1 = a[n - 1] - u * b2;
    long double g2 = b2, g1 = b1 - u * g2;
    b[n] = b2;
    b[n - 1] = b1;
    g[n] = g2;
    g[n - 1] = g1;
    for (int i = n - 2; i >= 1; --i) {
        const long double bi = a[i] - u * b1 - v * b2;
        const long double gi = bi - u * g1 - v * g2;
        b[i] = bi;
        g[i] = gi;
        b2 = b1;
        b1 = bi;
        g2 = g1;
        g1 = gi;
    }
    b[0] = a[0] - u * b1 - v * b2;
    long double du, dv;
    if (g[3] != 0 && g[2] != 0 && g[1] != 0) {
        // Ratios instead of products: the g grow as powers of the factor's roots.
        du = (b[0] / g[2] - b[1] / g[3]) / (g[2] / g[3] - g[1] / g[2]);
        dv = (b[1] / g[2] - b[0] / g[1]) / (g[2] / g[1] - g[3] / g[2]);
    } else {
        s.dl = g[2] * g[2] - g[1] * g[3];
        du = (b[0] * g[3] - b[1] * g[2]) / s.dl;
        dv = (b[1] * g[1] - b[0] * g[2]) / s.dl;
    }
    s.ul -= du;
    s.vl -= dv;
    s.tl = std::fabs(du) + std::fabs(dv);
}

// Iterates until the correction is within tolr1; false after too many restarts.
bool converge_factor(RootFinderState& s)
{
    int k = 0;
    int restarts = 0;
    do {
        if (k >= precision().timax) {
            if (++restarts > kMaxRestarts) {
                return false;
            }
            relax_tolerance(s.tolr1);
            s.vl = random_restart_value();
            s.ul = random_restart_value();
            k = 0;
        }
        ++k;
        bairstow_step(s);
    } while (!(s.tl <= s.tolr1));  // a NaN correction is not convergence
    return true;
}

void take_roots_at_origin(RootFinderState& s)
{
    WorkRootList& zt = workspace().zt;
    long double* const a = s.a;
    int16_t& nl = s.nl;
    while (a[0] == 0 && nl > 1) {
        zt.re[nl] = 0;
        zt.im[nl] = 0;
        --nl;
        for (int i = 0; i <= nl; ++i) {
            a[i] = a[i + 1];
        }
    }
}

// Quadratic factors off a[0..nl], each from where the last one converged, down to a
// linear or quadratic rest; false when a factor does not converge.
bool factor_down(RootFinderState& s)
{
    WorkRootList& zt = workspace().zt;
    long double* const a = s.a;
    for (;;) {
        if (s.nl == 1) {
            zt.re[1] = -a[0] / a[1];
            zt.im[1] = 0;
            return true;
        }
        if (s.nl == 2) {
            s.ul = a[1] / a[2];
            s.vl = a[0] / a[2];
            Resolve();
            return true;
        }
        if (!converge_factor(s)) {
            return false;
        }
        Resolve();
        s.tolr1 = precision().ttolr;
        for (int i = 0; i <= s.nl; ++i) {
            a[i] = s.b[i + 2];
        }
    }
}

}  // namespace

bool RootsLib()
{
    Register& x = workspace().x;
    RootFinderState& s = workspace().roots;
    // Restarts are drawn afresh for every call: the same polynomial gives the same roots
    // whatever was computed before it in the run.
    seed_random(1);
    s.nl = x.degree;
    if (s.nl <= 0) {
        return true;
    }
    if (!finite_coefficients(x)) {
        return roots_not_found(kNotFinite);
    }
    const int16_t degree = x.degree;
    s.tolr1 = precision().ttolr;
    for (int i = 0; i <= s.nl; ++i) {
        s.a[i] = x.a[i];
    }
    s.vl = 2.42L;
    s.ul = 0;
    take_roots_at_origin(s);
    if (!factor_down(s)) {
        return roots_not_converged();
    }
    return finite_roots(degree) || roots_not_found(kRootsNotFinite);
}

namespace {

// Cmult's arithmetic without its store to Imag: in Horner's loops that store, which
// may alias any extended real, forces every operand back through memory.
Complex operator*(Complex p, Complex q) { return {p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re}; }

Complex operator+(Complex p, Complex q) { return {p.re + q.re, p.im + q.im}; }

long double norm1(Complex c) { return std::fabs(c.re) + std::fabs(c.im); }

// p(z), p'(z) and half p''(z) by Horner's scheme, each with the rounding bound of its
// evaluation (4n LDBL_EPSILON times the same sums taken over |A_i| and |z|).
struct Evaluation {
    Complex P, D, H;
    long double noise_D = 0, noise_H = 0;
};

Evaluation evaluate(const BirgeVieta& bv)
{
    // Locals, so that the sums stay in registers rather than in the shared state.
    const Complex z = bv.z;
    const Complex* const A = bv.A;
    const int n = bv.n;
    const long double r = norm1(z);
    // The values and their rounding bounds in two sweeps: together they need more than
    // the eight x87 registers, and spilling extended reals costs more than a second loop.
    Complex P = A[n], D = A[n], H = A[n];
    for (int i = n - 1; i >= 0; --i) {
        P = P * z + A[i];
        if (i > 0)
            D = D * z + P;
        if (i > 1)
            H = H * z + D;
    }
    long double size_P = norm1(A[n]);
    long double size_D = size_P, size_H = size_P;
    for (int i = n - 1; i >= 0; --i) {
        size_P = size_P * r + norm1(A[i]);
        if (i > 0)
            size_D = size_D * r + size_P;
        if (i > 1)
            size_H = size_H * r + size_D;
    }
    const long double bound = 4 * n * LDBL_EPSILON;
    return {P, D, H, bound * size_D, bound * size_H};
}

// Multiple when z is near a zero of p' (|p'/p''| below td of |z|) at which p nearly
// vanishes (|p/p''| below tp of |z|^2). Both ratios are free of the polynomial's scale;
// p' and p'' must stand above their rounding, or the ratios say nothing: on clusters
// that the coefficients resolve only to working precision a value test would see
// multiple roots everywhere.
bool at_multiple_root(const Evaluation& e, const BirgeVieta& bv, long double td, long double tp)
{
    const long double d = norm1(e.D), h2 = 2 * norm1(e.H), rho = norm1(bv.z);
    if (d <= e.noise_D || norm1(e.H) <= e.noise_H) {
        return false;
    }
    return d < td * h2 * rho && norm1(e.P) < tp * h2 * rho * rho;
}

void store_equal_roots(const BirgeVieta& bv)
{
    WorkRootList& zt = workspace().zt;
    for (int index = bv.n + bv.m; index >= bv.n; --index) {
        zt.re[index] = bv.z.re;
        zt.im[index] = bv.z.im;
        messages::XPRINTF("%d ", index);
    }
}

void derivative_step(BirgeVieta& bv)
{
    if (bv.m == 0) {
        std::copy(bv.A, bv.A + kRegisterDegree + 1, bv.saved);
    }
    const long double n = bv.n;
    for (int i = 1; i <= bv.n; ++i) {
        bv.A[i - 1] = {i * bv.A[i].re / n, i * bv.A[i].im / n};
    }
    --bv.n;
    ++bv.m;
    messages::XPRINTF("+");
}

void deflate(BirgeVieta& bv)
{
    for (int i = bv.n - 1; i >= 1; --i) {
        bv.A[i] = bv.A[i] + bv.A[i + 1] * bv.z;
    }
    --bv.n;
    for (int i = 0; i <= bv.n; ++i) {
        bv.A[i] = bv.A[i + 1];
    }
}

void accept_root(BirgeVieta& bv)
{
    store_equal_roots(bv);
    if (bv.m > 0) {
        std::copy(bv.saved, bv.saved + kRegisterDegree + 1, bv.A);
        bv.n += bv.m;
    }
    for (int i = 0; i <= bv.m; ++i) {
        deflate(bv);
    }
    // Next start: the conjugate of a complex root, or off the axis after a real one.
    if (std::fabs(bv.z.im) <= 0.01L) {
        bv.z.im = 0.1L;
    } else {
        bv.z.im = -bv.z.im;
    }
    if (bv.m > 0) {
        bv.z.re -= 0.01L;
    }
    bv.m = 0;
}

void store_linear_root(BirgeVieta& bv)
{
    const long double re = Cdiv(-bv.A[0].re, -bv.A[0].im, bv.A[1].re, bv.A[1].im);
    bv.z = {re, Imag};
    store_equal_roots(bv);
}

// Newton's iteration down to the last linear factor; false after too many restarts
// for one root.
bool iterate_biv(RootFinderState& s, long double td, long double tp)
{
    BirgeVieta& bv = s.bv;
    int k = 0;
    int restarts = 0;
    while (bv.n > 1) {
        const Evaluation e = evaluate(bv);
        const long double qre = Cdiv(e.P.re, e.P.im, e.D.re, e.D.im);
        const Complex Q{qre, Imag};
        if (at_multiple_root(e, bv, td, tp)) {
            derivative_step(bv);
            continue;
        }
        bv.z = {bv.z.re - Q.re, bv.z.im - Q.im};
        if (norm1(Q) < s.tolr1) {
            accept_root(bv);
            k = 0;
            restarts = 0;
            continue;
        }
        if (++k > precision().timax) {
            if (++restarts > kMaxRestarts) {
                return false;
            }
            relax_tolerance(s.tolr1);
            bv.z.re = random_restart_value();
            bv.z.im = random_restart_value();
            k = 0;
        }
    }
    store_linear_root(bv);
    return true;
}

void remove_roots_at_origin(BirgeVieta& bv)
{
    WorkRootList& zt = workspace().zt;
    while (bv.n > 1 && bv.A[0].re == 0) {
        zt.re[bv.n] = 0;
        zt.im[bv.n] = 0;
        messages::XPRINTF("%d ", bv.n);
        --bv.n;
        for (int i = 0; i <= bv.n; ++i) {
            bv.A[i] = bv.A[i + 1];
        }
    }
}

}  // namespace

bool RootsBiv(int16_t multiple)
{
    Register& x = workspace().x;
    RootFinderState& s = workspace().roots;
    BirgeVieta& bv = s.bv;
    // As in RootsLib: the same polynomial, the same restarts.
    seed_random(1);
    bv.n = x.degree;
    if (bv.n < 1) {
        messages::XREFUSE("No roots to compute\n");
        return true;
    }
    if (!finite_coefficients(x)) {
        return roots_not_found(kNotFinite);
    }
    const int16_t degree = x.degree;
    s.tolr1 = precision().ttolr;
    const long double td = multiple ? 1e-7L : 1e-12L;
    const long double tp = 1e-12L;
    // Nothing reads the working coefficients above the degree.
    for (int i = 0; i <= bv.n; ++i) {
        bv.A[i] = {x.a[i], 0};
    }
    bv.m = 0;
    bv.z = {-1.1L, 1.1L};
    messages::XPRINTF("Roots: [");
    remove_roots_at_origin(bv);
    const bool converged = iterate_biv(s, td, tp);
    messages::XPRINTF("]\n");
    if (!converged) {
        return roots_not_converged();
    }
    return finite_roots(degree) || roots_not_found(kRootsNotFinite);
}

}  // namespace numeric
