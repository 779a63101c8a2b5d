#include "numeric/complex.h"

namespace numeric {

long double Imag = 0;

long double Cmult(long double a, long double b, long double g, long double h)
{
    Imag = a * h + b * g;
    return a * g - b * h;
}

// Two algebraically equal forms: the second avoids squaring a divisor whose parts are
// both non-zero, which could overflow or underflow where the quotient does not.
long double Cdiv(long double a, long double b, long double g, long double h)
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

}  // namespace numeric
