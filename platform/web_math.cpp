// The web build's C library gives the double-precision result for these long double
// functions (its binary128 versions were never written), which would lose eleven digits
// against the desktop's 80-bit ones. These are built on what it does have in binary128:
// exp2l, sqrtl, frexpl, scalbnl and correctly rounded arithmetic.
#include <cmath>

namespace {

constexpr long double kLn2 = 0x1.62e42fefa39ef35793c7673007e6p-1L;
// ln 2 in two parts, the first short enough that n * kLn2High is exact for any exponent n.
constexpr long double kLn2High = 0x1.62e42fefa39ef35793c7p-1L;
constexpr long double kLn2Low = 0x1.9cc01f97b57a079a193394c5b16cp-83L;
constexpr long double kLog2E = 0x1.71547652b82fe1777d0ffda0d23ap0L;
constexpr long double kLog10E = 0x1.bcb7b1526e50e32a6ab7555f5a68p-2L;
constexpr long double kSqrtHalf = 0x1.6a09e667f3bcc908b2fb1366ea95p-1L;
constexpr long double kInfinity = __builtin_infl();
constexpr long double kExpLimit = 12000;   // beyond every finite result either way

// log m for m in [sqrt(1/2), sqrt(2)): 2 atanh(s) with s = (m - 1) / (m + 1), |s| < 0.172.
long double log_near_one(long double m)
{
    const long double s = (m - 1) / (m + 1), s2 = s * s;
    long double sum = 0;
    for (int k = 49; k >= 3; k -= 2) sum = (sum + 1.0L / k) * s2;
    return 2 * s + 2 * s * sum;
}

bool is_odd_integer(long double y) { return truncl(y) == y && fmodl(y, 2) != 0; }

// x^n for a whole n by squaring; only where the result is finite and nonzero.
long double whole_power(long double x, long double n)
{
    long double result = 1, base = x;
    for (unsigned long long k = static_cast<unsigned long long>(fabsl(n)); k; k >>= 1) {
        if (k & 1) result *= base;
        base *= base;
    }
    return n < 0 ? 1 / result : result;
}

}  // namespace

extern "C" {

long double expl(long double x)
{
    if (std::isnan(x)) return x + x;
    if (x > kExpLimit) return kInfinity;
    if (x < -kExpLimit) return 0;
    const long double n = rintl(x * kLog2E);
    const long double r = (x - n * kLn2High) - n * kLn2Low;
    return scalbnl(exp2l(r * kLog2E), static_cast<int>(n));
}

long double logl(long double x)
{
    if (std::isnan(x) || x == kInfinity) return x + x;
    if (x < 0) return __builtin_nanl("");
    if (x == 0) return -kInfinity;
    int k = 0;
    long double m = frexpl(x, &k);
    if (m < kSqrtHalf) {
        m *= 2;
        --k;
    }
    return k * kLn2High + (k * kLn2Low + log_near_one(m));
}

// For small arguments: the rounding error of 1 + x cancels between the two factors.
long double log1pl(long double x)
{
    const long double u = 1 + x;
    if (u == 1) return x;
    if (u == kInfinity) return u;
    return logl(u) * (x / (u - 1));
}

long double expm1l(long double x)
{
    if (fabsl(x) >= 0.5L) return expl(x) - 1;
    const long double u = expl(x);
    if (u == 1) return x;
    return (u - 1) * (x / logl(u));
}

long double log2l(long double x)
{
    int k = 0;
    const long double m = frexpl(x, &k);
    if (std::isfinite(x) && x > 0 && m == 0.5L) return k - 1;   // powers of two are exact
    return logl(x) * kLog2E;
}

long double log10l(long double x)
{
    const long double r = logl(x) * kLog10E;
    // Exact for exact powers of ten, as on the desktop: callers take floor of the result.
    const long double n = rintl(r);
    if (std::isfinite(r) && fabsl(n) <= 4000 && fabsl(r - n) < 1e-30L && powl(10, n) == x) return n;
    return r;
}

long double powl(long double x, long double y)
{
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool whole = truncl(y) == y;
    if (x < 0 && !whole) return __builtin_nanl("");
    const long double sign = x < 0 && std::isfinite(y) && is_odd_integer(y) ? -1 : 1;
    const long double a = fabsl(x);
    if (std::isinf(y)) return a == 1 ? 1 : (a > 1) == (y > 0) ? kInfinity : 0;
    if (a == 0) return sign * (y < 0 ? kInfinity : 0);
    if (std::isinf(a)) return sign * (y < 0 ? 0 : kInfinity);
    if (whole && fabsl(y) <= 64) {
        const long double p = whole_power(a, y);
        if (std::isfinite(p) && p != 0) return sign * p;
    }
    return sign * expl(y * logl(a));
}

long double sinhl(long double x)
{
    const long double a = fabsl(x);
    long double r;
    if (a < 1) {
        const long double t = expm1l(a);
        r = (t + t / (t + 1)) / 2;
    } else if (a < 11000) {
        const long double e = expl(a);
        r = (e - 1 / e) / 2;
    } else {
        const long double half = expl(a / 2);
        r = half / 2 * half;
    }
    return copysignl(r, x);
}

long double coshl(long double x)
{
    const long double a = fabsl(x);
    if (a < 11000) {
        const long double e = expl(a);
        return (e + 1 / e) / 2;
    }
    const long double half = expl(a / 2);
    return half / 2 * half;
}

long double tanhl(long double x)
{
    const long double a = fabsl(x);
    if (a > 40) return copysignl(1, x);
    const long double t = expm1l(2 * a);
    return copysignl(t / (t + 2), x);
}

long double asinhl(long double x)
{
    const long double a = fabsl(x);
    const long double r = a > 0x1p60L ? logl(a) + kLn2 : log1pl(a + a * a / (1 + sqrtl(1 + a * a)));
    return copysignl(r, x);
}

long double acoshl(long double x)
{
    if (x > 0x1p60L) return logl(x) + kLn2;
    const long double t = x - 1;
    return log1pl(t + sqrtl(2 * t + t * t));
}

long double atanhl(long double x) { return copysignl(log1pl(2 * fabsl(x) / (1 - fabsl(x))) / 2, x); }

}  // extern "C"
