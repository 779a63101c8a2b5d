#include "approx/optimize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "approx/characteristic.h"
#include "numeric/pi.h"
#include "numeric/precision.h"
#include "numeric/status.h"
#include "tests/support/message_capture.h"

namespace {

using numeric::Polynomial;

struct SystemCase {
    const char* name;
    std::vector<std::vector<long double>> rows;   // coefficients then right-hand side
    std::vector<long double> solution;            // empty: singular
};

const SystemCase kSystems[] = {
    {"needs a row swap", {{0, 1, 2}, {1, 1, 3}}, {1, 2}},
    {"three unknowns", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, {2, 3, -1}},
    {"one unknown", {{4, 2}}, {0.5L}},
    {"dependent rows", {{1, 2, 3}, {2, 4, 6}}, {}},
    {"pivot below 1e-12", {{1e-13L, 0, 1}, {0, 1, 1}}, {}},
};

class ResolverSistemaTable : public testing::TestWithParam<SystemCase> {};

TEST_P(ResolverSistemaTable, SolvesInPlaceOrRefusesASingularSystem)
{
    const SystemCase& c = GetParam();
    approx::LinearSystem m = {};
    const int q = static_cast<int>(c.rows.size());
    for (int i = 1; i <= q; ++i) {
        for (int j = 1; j <= q + 1; ++j)
            m[i][j] = c.rows[i - 1][j - 1];
    }
    numeric::error = 1;
    testing_support::MessageCapture messages;
    approx::ResolverSistema(m, static_cast<int16_t>(q));
    if (c.solution.empty()) {
        EXPECT_EQ(messages.text(), "* Singular system of equations\n");
        EXPECT_EQ(numeric::error, 1);
        return;
    }
    EXPECT_EQ(messages.text(), "");
    EXPECT_EQ(numeric::error, 0);
    for (int j = 1; j <= q; ++j)
        EXPECT_NEAR(m[j][q + 1], c.solution[j - 1], 1e-18L) << c.name << " unknown " << j;
}

INSTANTIATE_TEST_SUITE_P(Systems, ResolverSistemaTable, testing::ValuesIn(kSystems));

Polynomial power_of_w(int n)
{
    Polynomial p;
    p.degree = static_cast<int16_t>(n);
    p.cte = 1;
    p.a[n] = 1;
    return p;
}

long double value_at(const Polynomial& p, long double w)
{
    long double value = 0;
    for (int i = p.degree; i >= 0; --i)
        value = value * w + p.a[i];
    return p.cte * value;
}

class OptimizeTest : public testing::Test {
protected:
    void SetUp() override
    {
        numeric::error = 0;
        std::fill(std::begin(w), std::end(w), 0.0L);
    }
    void TearDown() override { numeric::set_precision_source(nullptr); }
    numeric::PointList v = {};
    numeric::PointList w = {};
    testing_support::MessageCapture messages;
};

TEST_F(OptimizeTest, ButterworthHasNothingToMove)
{
    Polynomial x5 = power_of_w(5);
    approx::InicW(5, 5, w);
    approx::convergiu_direto = 1;
    approx::Optimize(x5, power_of_w(5), v, w, 5, 5, 3);
    EXPECT_EQ(x5.degree, 5);
    EXPECT_EQ(x5.a[5], 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(x5.a[i], 0);
    EXPECT_EQ(approx::convergiu_direto, 1);
    EXPECT_EQ(messages.text(), "");
}

TEST_F(OptimizeTest, EvenChebyshevConvergesToTheScaledChebyshevPolynomial)
{
    const long double alpha = 10;
    Polynomial x4;
    approx::AproxInic(4, 0, x4);
    approx::FDefault(4, 0, v);
    approx::InicW(4, 0, w);
    int passes = 0;
    do {
        approx::convergiu_direto = 1;
        approx::Optimize(x4, power_of_w(4), v, w, 4, 0, alpha);
        ++passes;
    } while (approx::convergiu_direto == 0 && passes < 50);
    ASSERT_EQ(approx::convergiu_direto, 1);
    // X(w) = T4(c w)/alpha with T4(c) = alpha: X(1) = 1, -1/alpha at the inner extreme.
    const long double c = std::cosh(std::acosh(alpha) / 4);
    const long double expect[] = {1 / alpha, 0, -8 * c * c / alpha, 0, 8 * c * c * c * c / alpha};
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(x4.a[i], expect[i], 1e-15L * std::fabs(expect[4])) << i;
    EXPECT_NEAR(w[1], 0, 1e-15L);
    EXPECT_NEAR(w[2], std::cos(numeric::kPi / 4) / c, 1e-15L);
    EXPECT_NEAR(value_at(x4, 1), 1, 1e-15L);
    EXPECT_NEAR(value_at(x4, w[2]), -1 / alpha, 1e-15L);
}

TEST_F(OptimizeTest, FortiethOrderKeepsTheSmallestCoefficientsOfTheDerivative)
{
    // T40' has a1 = -1600 beside coefficients near 6e15: cleaning it at 1e-12 of the
    // largest would put a false double extreme at w = 0.
    Polynomial x40;
    approx::AproxInic(40, 0, x40);
    approx::FDefault(40, 0, v);
    approx::InicW(40, 0, w);
    approx::Optimize(x40, power_of_w(40), v, w, 40, 0, 1);
    // Within what the root finder's relaxed tolerance allows on the extremes crowded
    // near 1; a lost coefficient moves w[2] by 0.08.
    for (int i = 1; i <= 20; ++i)
        EXPECT_NEAR(w[i], std::cos((21 - i) * numeric::kPi / 40), 1e-7L) << i;
    EXPECT_EQ(messages.text().find("* "), std::string::npos) << messages.text();
}

TEST_F(OptimizeTest, SingularSystemLeavesThePolynomialAsItWas)
{
    // w^4 against w^4: the derivative has a double root at 0, so both extremes coincide.
    Polynomial x4 = power_of_w(4);
    x4.a[0] = 0;
    approx::FDefault(4, 0, v);
    approx::InicW(4, 0, w);
    approx::Optimize(x4, power_of_w(4), v, w, 4, 0, 10);
    EXPECT_EQ(messages.text(), "* Singular system of equations\n");
    EXPECT_EQ(numeric::error, 1);
    EXPECT_EQ(x4.degree, 4);
    EXPECT_EQ(x4.a[4], 1);
    EXPECT_EQ(x4.a[2], 0);
}

numeric::Precision three_iterations_per_call()
{
    numeric::Precision p;
    p.tikmax = 3;
    return p;
}

TEST_F(OptimizeTest, TikmaxIterationsInOneCallEqualAsManySingleCalls)
{
    Polynomial y5;
    approx::AproxInic(5, 1, y5);
    Polynomial once, thrice;
    approx::AproxInic(5, 1, once);
    thrice = once;
    approx::FDefault(5, 1, v);
    numeric::PointList w_once = {}, w_thrice = {};
    approx::InicW(5, 1, w_once);
    approx::InicW(5, 1, w_thrice);
    for (int call = 0; call < 3; ++call)
        approx::Optimize(once, y5, v, w_once, 5, 1, 10);
    numeric::set_precision_source(three_iterations_per_call);
    approx::Optimize(thrice, y5, v, w_thrice, 5, 1, 10);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(thrice.a[i], once.a[i]) << i;
}

}  // namespace
