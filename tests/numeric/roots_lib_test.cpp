#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numeric/pi.h"
#include "numeric/random.h"
#include "numeric/roots.h"
#include "tests/numeric/polynomial_helpers.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;
using testing_support::make_polynomial;

class Bairstow : public ::testing::Test {
protected:
    void SetUp() override
    {
        error = 0;
        numeric::seed_random(1);
        zt = WorkRootList{};
    }
    testing_support::MessageCapture messages;
};

TEST_F(Bairstow, QuadraticIsSolvedWithoutIteration)
{
    x = make_polynomial<Register>({2, 2, 1});
    EXPECT_TRUE(RootsLib());
    EXPECT_EQ(zt.re[2], -1);
    EXPECT_EQ(zt.im[2], 1);
    EXPECT_EQ(zt.re[1], -1);
    EXPECT_EQ(zt.im[1], -1);
    // For s^2 + 2s + 2 the factor s^2 + ul s + vl is the polynomial itself, and nl drops to 0 once
    // both roots are taken out.
    EXPECT_EQ(ul, 2);
    EXPECT_EQ(vl, 2);
    EXPECT_EQ(nl, 0);
    EXPECT_EQ(messages.text(), "");
}

TEST_F(Bairstow, RootAtTheOriginGoesToTheTopIndex)
{
    x = make_polynomial<Register>({0, -1, 0, 1});   // s^3 - s
    EXPECT_TRUE(RootsLib());
    EXPECT_EQ(zt.re[3], 0);
    EXPECT_EQ(zt.im[3], 0);
    // Dividing out s leaves s^2 - 1, whose larger root goes to the higher index.
    EXPECT_EQ(zt.re[2], 1);
    EXPECT_EQ(zt.re[1], -1);
    EXPECT_EQ(zt.im[2], 0);
    EXPECT_EQ(zt.im[1], 0);
}

TEST_F(Bairstow, CubicConvergesToItsQuadraticFactorThenTheLinearRoot)
{
    x = make_polynomial<Register>({10, 9, 4, 1});   // (s + 2)(s^2 + 2s + 5)
    EXPECT_TRUE(RootsLib());
    EXPECT_NEAR(ul, 2, 1e-15L);
    EXPECT_NEAR(vl, 5, 1e-15L);
    EXPECT_NEAR(zt.re[3], -1, 1e-15L);
    EXPECT_NEAR(zt.im[3], 2, 1e-15L);
    EXPECT_NEAR(zt.re[2], -1, 1e-15L);
    EXPECT_NEAR(zt.im[2], -2, 1e-15L);
    EXPECT_NEAR(zt.re[1], -2, 1e-15L);
    EXPECT_EQ(zt.im[1], 0);
    EXPECT_EQ(x.a[0], 10);   // the register itself is left as it was
}

TEST_F(Bairstow, ConstantWritesNothing)
{
    // A marker that survives only if a constant leaves the list unwritten.
    zt.re[1] = 42;
    x = make_polynomial<Register>({3});
    EXPECT_TRUE(RootsLib());
    EXPECT_EQ(zt.re[1], 42);
    EXPECT_EQ(messages.text(), "");
}

TEST_F(Bairstow, CoefficientsBeyondTheRecordSizeAreFactored)
{
    // Degree 60, as the optimisation's products reach: 30 conjugate pairs round the
    // unit circle with uneven radii, multiplied out factor by factor.
    std::vector<std::complex<long double>> expected;
    x = make_polynomial<Register>({1});
    for (int k = 1; k <= 30; ++k) {
        const long double r = 1 + 0.1L * std::sin(3.0L * k), angle = (k - 0.5L) * numeric::kPi / 30;
        expected.push_back(std::polar(r, angle));
        // Enter keeps the product so far in y, since the next line overwrites x with the new
        // factor.
        Enter();
        x = make_polynomial<Register>({r * r, -2 * r * std::cos(angle), 1});
        Multiplicar();
    }
    ASSERT_EQ(x.degree, 60);
    EXPECT_TRUE(RootsLib());
    for (int k = 1; k <= 60; ++k) {
        // The expected roots all lie in the upper half-plane, at angles from 3 to 177 degrees, so
        // folding conjugates onto it lets 30 values serve for 60 roots.
        const std::complex<long double> root(zt.re[k], std::fabs(zt.im[k]));
        long double nearest = 1;
        for (const auto& e : expected) {
            nearest = std::min(nearest, std::abs(root - e));
        }
        EXPECT_LT(nearest, 1e-6L) << k;   // restarts relax the tolerance to about 1e-8
    }
}

}  // namespace
