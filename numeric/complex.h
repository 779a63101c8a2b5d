#pragma once
// Complex numbers as the design code uses them: a pair of extended reals, and the two
// operations that return the real part and leave the imaginary part in Imag.

namespace numeric {

struct Complex {
    long double re = 0;
    long double im = 0;
};

// Imaginary part of the last Cmult or Cdiv.
extern long double Imag;

long double Cmult(long double a, long double b, long double g, long double h);
long double Cdiv(long double a, long double b, long double g, long double h);

}  // namespace numeric
