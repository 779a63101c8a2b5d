#pragma once
// Complex numbers as the design code uses them: a pair of extended reals, and the two
// operations that return the real part and leave the imaginary part in Imag.
#include <cmath>
#include <complex>

namespace numeric {

struct Complex {
    long double re = 0;
    long double im = 0;
};

// Imaginary part of the last Cmult or Cdiv on this thread, read at once by its caller.
extern thread_local long double Imag;

// Inline: the root finders call these in their innermost loops, and an extended real
// argument passed out of line goes through memory.
inline long double Cmult(long double a, long double b, long double g, long double h)
{
    Imag = a * h + b * g;
    return a * g - b * h;
}

// Two algebraically equal forms: the second avoids squaring a divisor whose parts are
// both non-zero, which could overflow or underflow where the quotient does not.
inline long double Cdiv(long double a, long double b, long double g, long double h)
{
    if (g == 0 || h == 0) {
        const long double m = 1 / (g * g + h * h);
        Imag = (b * g - a * h) * m;
        return (a * g + b * h) * m;
    }
    const long double m = 1 / (g / h + h / g);
    Imag = m * (b / h - a / g);
    return (a / h + b / g) * m;
}

// The product in its plain form, as Cmult forms it. The std::complex product checks
// every result for a NaN so as to recover infinities, which in Horner's loops over
// finite values costs more than the arithmetic.
inline std::complex<long double> plain_product(std::complex<long double> p, std::complex<long double> q)
{
    return {p.real() * q.real() - p.imag() * q.imag(), p.real() * q.imag() + p.imag() * q.real()};
}

// |v| as the plain root of the squares: many times cheaper than the overflow-guarded
// std::abs, for moduli far from the limits of the extended range (factors, residuals
// and distances of moderate size).
inline long double plain_modulus(std::complex<long double> v) { return std::sqrt(std::norm(v)); }

// The principal square root, its imaginary part of the sign of v's, taken algebraically
// (the library's root goes by the angle): the larger part from the sum of the modulus
// and |re|, which cannot cancel, the other from im over twice it. A zero imaginary part
// counts as positive, so that a list closed under conjugation maps to one that is too.
inline std::complex<long double> principal_sqrt(std::complex<long double> v)
{
    const long double re = v.real(), im = v.imag() == 0 ? 0 : v.imag();
    const long double modulus = plain_modulus(v);
    if (modulus == 0)
        return 0;
    const long double larger = std::sqrt((modulus + std::fabs(re)) / 2);
    const long double other = std::fabs(im) / (2 * larger);
    if (re >= 0)
        return {larger, std::copysign(other, im)};
    return {other, std::copysign(larger, im)};
}

}  // namespace numeric
