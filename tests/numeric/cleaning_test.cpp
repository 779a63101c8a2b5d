#include <gtest/gtest.h>

#include <cmath>

#include "numeric/polynomial.h"
#include "tests/numeric/polynomial_helpers.h"
#include "tests/numeric/workspace_names.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;
using testing_support::coefficients;
using testing_support::make_polynomial;
using V = std::vector<long double>;

struct LimparCase { V a; int degree; V expect; };
const LimparCase kLimpar[] = {
    {{1, 1e-13L, 5}, 2, {1, 0, 5}},    // below 5e-12 of the largest: noise
    {{1, 1e-11L, 5}, 2, {1, 1e-11L, 5}},
    {{-5, 5.1e-12L, 1}, 2, {-5, 5.1e-12L, 1}},   // the largest in magnitude sets the scale
    {{-5, 4.9e-12L, 1}, 2, {-5, 0, 1}},
    {{1, 0, 0}, 0, {1}},                // trailing zeros lower the degree
    {{1, 2, 1e-20L}, 1, {1, 2}},        // a negligible leading coefficient too
    {{0, 0}, -1, {}},                   // all zero
};

TEST(Limpar, Table)
{
    for (const LimparCase& c : kLimpar) {
        Polynomial p = make_polynomial<Polynomial>(c.a, 3);
        Limpar(p);
        EXPECT_EQ(p.degree, c.degree);
        EXPECT_EQ(coefficients(p), c.expect);
        EXPECT_EQ(p.cte, 3);
        Register r = make_polynomial<Register>(c.a, 3);
        Limpar(r);
        EXPECT_EQ(coefficients(r), c.expect);
    }
}

// T40' has a1 = -1600 beside a largest coefficient near 6e15: the default relative
// 1e-12 destroys it, the working-precision threshold keeps every coefficient.
TEST(Limpar, RoundingNoiseThresholdKeepsTheSpanOfAHighOrderChebyshevDerivative)
{
    Register derivative = make_polynomial<Register>(testing_support::chebyshev(40));
    x = derivative;
    Derivar();
    derivative = x;
    ASSERT_EQ(derivative.a[1], -1600);

    Register kept = derivative;
    Limpar(kept, kRoundingNoise);
    EXPECT_EQ(coefficients(kept), coefficients(derivative));

    Register cut = derivative;
    Limpar(cut);
    EXPECT_EQ(cut.a[1], 0);
    EXPECT_EQ(cut.degree, 39);
}

TEST(Limpar, RoundingNoiseThresholdRemovesCancellationResidue)
{
    // (1 + v/3 + 1000 v^3)^2 - (1 + 2v/3 + v^2/9): the low coefficients cancel to
    // rounding residue beside terms up to 1e6.
    x = make_polynomial<Register>({1, 1.0L / 3, 0, 1e3L});
    y = x;
    Multiplicar();
    Enter();
    x = make_polynomial<Register>({1, 2.0L / 3, 1.0L / 9});
    Subtrair();
    Limpar(x, kRoundingNoise);
    EXPECT_EQ(x.degree, 6);
    EXPECT_EQ(x.a[0], 0);
    EXPECT_EQ(x.a[1], 0);
    EXPECT_EQ(x.a[2], 0);
    EXPECT_NEAR(x.a[3], 2000, 1e-15L);
    EXPECT_NEAR(x.a[6], 1e6L, 1e-12L);
}

struct NormalizarCase { V a; long double cte; V expect; long double expect_cte; };
const NormalizarCase kNormalizar[] = {
    {{2, 4}, 3, {0.5L, 1}, 12},
    {{3, 0, 1}, 2, {3, 0, 1}, 2},          // already monic: unchanged
    {{1, -3, 1e-14L}, 1, {-1.0L / 3, 1}, -3}, // cleaned first, then the new leading coefficient
    {{0, 0}, 7, {}, 7},                    // all zero: nothing to divide
};

TEST(Normalizar, Table)
{
    for (const NormalizarCase& c : kNormalizar) {
        Polynomial p = make_polynomial<Polynomial>(c.a, c.cte);
        Normalizar(p);
        EXPECT_EQ(coefficients(p), c.expect);
        EXPECT_EQ(p.cte, c.expect_cte);
        Register r = make_polynomial<Register>(c.a, c.cte);
        Normalizar(r);
        EXPECT_EQ(coefficients(r), c.expect);
    }
}

TEST(Normalizar, ThresholdIsPassedToTheCleaning)
{
    Register r = make_polynomial<Register>({1e-14L, 2}, 1);
    Normalizar(r, kRoundingNoise);
    EXPECT_EQ(coefficients(r), (V{0.5e-14L, 1}));
    EXPECT_EQ(r.cte, 2);
}

TEST(Inverter, Table)
{
    struct Case { V a; V expect; };
    const Case cases[] = {
        {{1, 2, 3}, {3, 2, 1}},
        {{1, 2, 3, 4}, {4, 3, 2, 1}},
        {{5}, {5}},
    };
    for (const Case& c : cases) {
        Polynomial p = make_polynomial<Polynomial>(c.a, 2);
        Inverter(p);
        EXPECT_EQ(coefficients(p), c.expect);
        EXPECT_EQ(p.cte, 2);
        Register r = make_polynomial<Register>(c.a);
        Inverter(r);
        EXPECT_EQ(coefficients(r), c.expect);
    }
}

}  // namespace
