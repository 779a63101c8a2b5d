#include "approx/feldtkeller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numeric/polynomial.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"

namespace {

TEST(HdeK, FromACircleFindsTheThirdOrderButterworthPoles)
{
    // F = s^3, P = 1: G(S) = 1 - S^3, E = (s + 1)(s^2 + s + 1).
    approx::FeldtkellerTerms g;
    g.nf = 3;
    g.cp = 1;
    testing_support::MessageCapture messages;
    numeric::Polynomial e;
    ASSERT_TRUE(approx::HdeK(g, nullptr, e));
    const long double expect[] = {1, 2, 2, 1};
    ASSERT_EQ(e.degree, 3);
    for (int i = 0; i <= 3; ++i)
        EXPECT_NEAR(e.a[i], expect[i], 1e-18L) << i;
    EXPECT_EQ(e.cte, 1) << "degrees differ: cte of F";
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(std::hypot(testing_support::registers::zt.re[i], testing_support::registers::zt.im[i]), 1, 1e-18L);
    EXPECT_NE(messages.text().find("Roots of E(s):"), std::string::npos);
    EXPECT_NE(messages.text().find("Polynomial E(s):"), std::string::npos);
}

TEST(HdeK, SolvesTheFeldtkellerEquationWithAStableE)
{
    // F = s^2 + 1 and P = 0.5 (s^2 + 4), both of degree 2.
    approx::FeldtkellerTerms g;
    g.na = g.nb = 1;
    g.a[0] = 1;
    g.b[0] = 4;
    g.cp = 0.5L;
    testing_support::MessageCapture messages;
    numeric::Polynomial e;
    ASSERT_TRUE(approx::HdeK(g, nullptr, e));
    EXPECT_NEAR(e.cte, std::sqrt(1.25L), 1e-18L);
    for (int i = 1; i <= 2; ++i)
        EXPECT_LT(testing_support::registers::zt.re[i], 0);
    // E(jw)E(-jw) = |F(jw)|^2 + |P(jw)|^2 at a few frequencies.
    for (long double w : {0.0L, 0.5L, 1.0L, 3.0L}) {
        const long double er = e.a[0] - e.a[2] * w * w, ei = e.a[1] * w;
        const long double lhs = e.cte * e.cte * (er * er + ei * ei);
        const long double fw = 1 - w * w, pw = 0.5L * (4 - w * w);
        EXPECT_NEAR(lhs, fw * fw + pw * pw, 1e-17L * (1 + lhs)) << w;
    }
}

}  // namespace
