#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>

#include "numeric/complex.h"

namespace {

using numeric::Cdiv;
using numeric::Cmult;
using numeric::Imag;

struct ComplexCase {
    long double a, b, g, h;
    long double re, im;
};

const ComplexCase kCmult[] = {
    {1, 2, 3, 4, -5, 10},
    {0, 1, 0, 1, -1, 0},
    {-1.5L, 0, 2, -2, -3, 3},
};

const ComplexCase kCdiv[] = {
    {1, 0, 0, 2, 0, -0.5L},      // a zero part: the first form
    {1, 1, 1, 1, 1, 0},          // both parts non-zero: the second form
    {-5, 10, 3, 4, 1, 2},
    {3, 0, 2, 0, 1.5L, 0},
    // Divisor parts whose squares overflow: only the second form stays finite.
    {1e2500L, 1e2500L, 1e2500L, 1e2500L, 1, 0},
    // Quotient parts near the bottom of the range where 1 / (g^2 + h^2) would overflow.
    {1e-2500L, 0, 1e-2500L, 1e-2500L, 0.5L, -0.5L},
};

TEST(Complex, MultiplicationTable)
{
    for (const ComplexCase& c : kCmult) {
        EXPECT_EQ(Cmult(c.a, c.b, c.g, c.h), c.re);
        EXPECT_EQ(Imag, c.im);
    }
}

TEST(Complex, DivisionTable)
{
    for (const ComplexCase& c : kCdiv) {
        const long double re = Cdiv(c.a, c.b, c.g, c.h);
        EXPECT_NEAR(re, c.re, 1e-18L) << c.a << " " << c.b << " / " << c.g << " " << c.h;
        EXPECT_NEAR(Imag, c.im, 1e-18L) << c.a << " " << c.b << " / " << c.g << " " << c.h;
    }
}

// Squared back within the rounding, on the principal half plane, conjugates off the
// real axis to conjugates, and a negative real of either zero sign to +j sqrt|x|.
TEST(Complex, PrincipalSquareRoot)
{
    using V = std::complex<long double>;
    const V cases[] = {{4, 0}, {-4, 0}, {0, 2}, {0, -2}, {-1e-30L, 3}, {1e20L, -1e-10L}, {-3, 1e-25L}, {-0.5L, -7}};
    for (const V& v : cases) {
        const V r = numeric::principal_sqrt(v);
        EXPECT_GE(r.real(), 0) << v;
        EXPECT_LE(std::abs(r * r - v), 4 * LDBL_EPSILON * std::abs(v)) << v;
        if (v.imag() != 0) {
            EXPECT_EQ(numeric::principal_sqrt(std::conj(v)), std::conj(r)) << v;
        }
    }
    EXPECT_EQ(numeric::principal_sqrt(V(-9, -0.0L)), V(0, 3));
    EXPECT_EQ(numeric::principal_sqrt(V(-9, 0)), V(0, 3));
    EXPECT_EQ(numeric::principal_sqrt(V(0, 0)), V(0, 0));
}

}  // namespace
