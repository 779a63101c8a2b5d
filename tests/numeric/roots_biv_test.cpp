#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>

#include "numeric/random.h"
#include "numeric/roots.h"
#include "tests/numeric/polynomial_helpers.h"
#include "tests/numeric/root_fixture.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"
#include "tests/support/case_name.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;
using testing_support::make_polynomial;

class BirgeVieta : public ::testing::Test {
protected:
    void SetUp() override
    {
        error = 0;
        numeric::seed_random(1);
        zt = WorkRootList{};
    }
    int pluses() const { return static_cast<int>(std::count(messages.text().begin(), messages.text().end(), '+')); }
    testing_support::MessageCapture messages;
};

TEST_F(BirgeVieta, ConstantHasNoRootsToCompute)
{
    x = make_polynomial<Register>({5});
    EXPECT_TRUE(RootsBiv(1));
    EXPECT_EQ(messages.text(), "* No roots to compute\n");
    EXPECT_EQ(error, 0);
}

TEST_F(BirgeVieta, RootsAtTheOriginComeFirstFromTheTopIndex)
{
    x = make_polynomial<Register>({0, 0, 0, 0, 1});   // s^4
    EXPECT_TRUE(RootsBiv(1));
    EXPECT_EQ(messages.text(), "Roots: [4 3 2 1 ]\n");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(zt.re[k], 0);
        EXPECT_EQ(zt.im[k], 0);
    }
}

TEST_F(BirgeVieta, DoubleRootIsFoundOnceByTheDerivative)
{
    x = make_polynomial<Register>({2, 5, 4, 1});   // (s + 1)^2 (s + 2)
    EXPECT_TRUE(RootsBiv(1));
    EXPECT_EQ(pluses(), 1);
    EXPECT_EQ(messages.text(), "Roots: [+3 2 1 ]\n");
    EXPECT_EQ(zt.re[3], zt.re[2]);
    EXPECT_EQ(zt.im[3], zt.im[2]);
    EXPECT_NEAR(zt.re[3], -1, 1e-15L);
    EXPECT_NEAR(zt.im[3], 0, 1e-15L);
    EXPECT_NEAR(zt.re[1], -2, 1e-15L);
    EXPECT_NEAR(zt.im[1], 0, 1e-15L);
}

TEST_F(BirgeVieta, MultipleRootTestIgnoresTheScaleOfThePolynomial)
{
    for (long double scale : {1e-20L, 1e20L}) {
        messages.clear();
        x = make_polynomial<Register>({2 * scale, 5 * scale, 4 * scale, scale});
        EXPECT_TRUE(RootsBiv(1));
        EXPECT_EQ(pluses(), 1) << scale;
        EXPECT_NEAR(zt.re[2], -1, 1e-15L);
        EXPECT_NEAR(zt.re[1], -2, 1e-15L);
    }
}

TEST_F(BirgeVieta, TripleRootTakesTwoDerivativeSteps)
{
    x = make_polynomial<Register>({1, 3, 3, 1});   // (s + 1)^3
    EXPECT_TRUE(RootsBiv(1));
    EXPECT_EQ(pluses(), 2);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(zt.re[k], -1, 1e-15L) << k;
    }
}

TEST_F(BirgeVieta, DistinctRootsCloserThanTheThresholdAreMerged)
{
    // With the looser flag, roots 1e-9 apart count as one double root; with the
    // stricter one they stay two.
    const long double d = 1e-9L;
    x = make_polynomial<Register>({(1 + d), (2 + d), 1});   // (s + 1)(s + 1 + d)
    EXPECT_TRUE(RootsBiv(1));
    EXPECT_EQ(pluses(), 1);
    messages.clear();
    EXPECT_TRUE(RootsBiv(0));
    EXPECT_EQ(pluses(), 0);
    // The pair is resolved to about LDBL_EPSILON * sum|a_i| / |p'| = 4e-10.
    EXPECT_NEAR(std::fabs(zt.re[1] - zt.re[2]), d, 5e-10L);
}

}  // namespace

namespace {

using namespace numeric;

// E(s)E(-s) of a Chebyshev prototype of order 30 in u = s^2, as the Feldtkeller
// solution forms it, and the same polynomial made monic. Its roots near |u| = 1 are
// fixed by the long double coefficients only to about 1e-2 (condition numbers up to
// 2e19), so p' is lost in rounding there; the multiple-root test must still see
// thirty simple roots, and each root is as close as its conditioning allows.
// The coefficients are kept to 21 digits: where long double is wider than that, their
// rounding and not the arithmetic's bounds the roots.
constexpr long double kFixtureRounding = 5e-21L;

class HighOrderFeldtkeller : public ::testing::TestWithParam<bool> {};

TEST_P(HighOrderFeldtkeller, ThirtySimpleRootsAndNoDerivativeStep)
{
    numeric::seed_random(1);
    const auto f = testing_support::read_root_fixture("feldtkeller30");
    const long double scale = GetParam() ? 1 / f.coefficients.back() : 1;
    x.degree = 30;
    for (int i = 0; i <= 30; ++i) {
        x.a[i] = f.coefficients[i] * scale;
    }
    testing_support::MessageCapture messages;
    EXPECT_TRUE(RootsBiv(0));
    EXPECT_EQ(messages.text(),
              "Roots: [30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 ]\n");
    for (size_t j = 0; j < f.roots.size(); ++j) {
        long double nearest = 1e9;
        for (int k = 1; k <= 30; ++k) {
            nearest = std::min(nearest, std::abs(std::complex<long double>(zt.re[k], zt.im[k]) - f.roots[j]));
        }
        EXPECT_LT(nearest, 1e-7L + 10 * f.condition[j] * std::max(LDBL_EPSILON, kFixtureRounding)) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(AsFormedAndMonic, HighOrderFeldtkeller, ::testing::Bool(),
                         [](const auto& info) {
                             return testing_support::case_name(info.param ? "Monic" : "AsFormed");
                         });

}  // namespace
