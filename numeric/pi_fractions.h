#pragma once
// sin and cos of whole fractions of pi, as the closed-form roots and poles take them.
namespace numeric {

struct SinCos {
    long double sin = 0;
    long double cos = 1;
};

// sin(m pi / d) and cos(m pi / d), d > 0: the argument is reduced on the integers to at
// most pi/4, so that the library has nothing left to reduce (its extended reduction costs
// more than the function) and a value near zero keeps its digits.
SinCos sin_cos_pi(long m, long d);

}  // namespace numeric
