#include <gtest/gtest.h>

#include <cmath>

#include "numeric/polynomial.h"
#include "tests/numeric/polynomial_helpers.h"
#include "tests/numeric/root_fixture.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;
using testing_support::coefficients;
using testing_support::make_polynomial;
using V = std::vector<long double>;

struct ProdutoCase { V p; long double cte; V expect; long double expect_cte; };
// Results are in u = s^2, so the degree stays that of p, and the constant factor is squared: 2
// gives 4 and -3 gives 9.
const ProdutoCase kProduto[] = {
    {{1, 1}, 1, {1, -1}, 1},              // (1 + s)(1 - s) = 1 - u
    {{0, 1}, 1, {0, -1}, 1},              // s (-s) = -u
    {{2, 3, 1}, 2, {4, -5, 1}, 4},        // (2 + s^2)^2 - 9 s^2
    {{1, 0, 0, 1}, -3, {1, 0, 0, -1}, 9}, // 1 - s^6
};

TEST(Produto, Table)
{
    for (const ProdutoCase& c : kProduto) {
        Produto(make_polynomial<Polynomial>(c.p, c.cte));
        EXPECT_EQ(coefficients(x), c.expect);
        EXPECT_EQ(x.cte, c.expect_cte);
        Produto(make_polynomial<Register>(c.p, c.cte));
        EXPECT_EQ(coefficients(x), c.expect);
    }
}

class Build : public ::testing::Test {
protected:
    // The flag is global and would otherwise carry over from an earlier test.
    void SetUp() override { error = 0; }
    testing_support::MessageCapture messages;
};

TEST_F(Build, ConjugatePairGivesARealQuadraticSilently)
{
    zt.re[1] = -1, zt.im[1] = 1;
    zt.re[2] = -1, zt.im[2] = -1;
    BuildPolynomial(2, 1);
    // (s + 1)^2 + 1 = s^2 + 2s + 2. The real parts go to x and the imaginary parts to y, which
    // keeps the same degree even when it is all zero.
    EXPECT_EQ(coefficients(x), (V{2, 2, 1}));
    EXPECT_EQ(x.cte, 1);
    EXPECT_EQ(coefficients(y), (V{0, 0, 0}));
    EXPECT_EQ(messages.text(), "");
}

TEST_F(Build, UnpairedRootReportsImpreciseReconstruction)
{
    zt.re[1] = 0, zt.im[1] = 1;
    BuildPolynomial(1, 2);
    EXPECT_EQ(messages.text(), "* Imprecise polynomial reconstruction\n");
    // The single factor s - j splits into s in x and -1 in y.
    EXPECT_EQ(coefficients(x), (V{0, 1}));
    EXPECT_EQ(coefficients(y), (V{-1, 0}));
    EXPECT_EQ(x.cte, 2);
    EXPECT_EQ(y.cte, 2);

    // At a large scale the test is relative: a pair that is not quite conjugate still shows.
    messages.clear();
    // The mismatch leaves an imaginary part of 1e-3 beside 2000 in the linear coefficient.
    zt.re[1] = -1e3L, zt.im[1] = 1e3L;
    zt.re[2] = -1e3L, zt.im[2] = -1e3L + 1e-3L;
    BuildPolynomial(2, 1);
    EXPECT_EQ(messages.text(), "* Imprecise polynomial reconstruction\n");
}

// The Butterworth denominator's partial products have positive coefficients, so the
// product is free of cancellation and must be exact to a few roundings.
TEST_F(Build, FortyRootsRebuildTheReferenceCoefficients)
{
    const auto f = testing_support::read_root_fixture("butterworth40");
    ASSERT_EQ(f.roots.size(), 40u);
    for (size_t k = 0; k < f.roots.size(); ++k) {
        zt.re[k + 1] = f.roots[k].real();
        zt.im[k + 1] = f.roots[k].imag();
    }
    BuildPolynomial(40, 1);
    EXPECT_EQ(messages.text(), "");
    for (int i = 0; i <= 40; ++i) {
        EXPECT_NEAR(x.a[i], f.coefficients[i], 1e-16L * std::fabs(f.coefficients[i])) << i;
    }
}

TEST_F(Build, RegisterCapacityBoundsTheRootCount)
{
    // With every root at -1 the product is (s + 1)^79, whose first and last coefficients are both
    // 1.
    for (int k = 1; k <= kRegisterDegree; ++k) {
        zt.re[k] = -1, zt.im[k] = 0;
    }
    BuildPolynomial(kRegisterDegree, 1);
    EXPECT_EQ(x.degree, kRegisterDegree);
    EXPECT_EQ(x.a[kRegisterDegree], 1);
    EXPECT_EQ(x.a[0], 1);

    // One root too many is refused: the error flag is set and x keeps the degree of the previous
    // result.
    BuildPolynomial(kRegisterDegree + 1, 1);
    EXPECT_EQ(messages.text(), "* Polynomial of degree 80 exceeds the working registers (79)\n");
    EXPECT_EQ(error, 1);
    EXPECT_EQ(x.degree, kRegisterDegree);
}

}  // namespace
