// Sines and cosines of whole fractions of pi against mpmath
// (tests/fixtures/pi_fractions.txt), on every octant and past a whole turn, and the
// exact values on the axes.
#include "numeric/pi_fractions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

// A unit or two of the last place: the reduced argument is rounded once, the library's
// function once more.
constexpr long double kTolerance = 2.5e-19L;

TEST(SinCosPi, MatchesTheReferenceOnEveryOctant)
{
    std::ifstream in(std::string(VORIN_FIXTURES) + "/pi_fractions.txt");
    long m, d;
    long double sin, cos;
    int cases = 0;
    while (in >> m >> d >> sin >> cos) {
        ++cases;
        const numeric::SinCos r = numeric::sin_cos_pi(m, d);
        EXPECT_LE(std::fabs(r.sin - sin), kTolerance * std::fabs(sin)) << m << "/" << d;
        EXPECT_LE(std::fabs(r.cos - cos), kTolerance * std::fabs(cos)) << m << "/" << d;
    }
    EXPECT_GT(cases, 50) << "references missing";
}

TEST(SinCosPi, GivesTheExactValuesOnTheAxes)
{
    EXPECT_EQ(numeric::sin_cos_pi(0, 5).sin, 0);
    EXPECT_EQ(numeric::sin_cos_pi(0, 5).cos, 1);
    EXPECT_EQ(numeric::sin_cos_pi(5, 10).sin, 1);
    EXPECT_EQ(numeric::sin_cos_pi(5, 10).cos, 0);
    EXPECT_EQ(numeric::sin_cos_pi(10, 10).sin, 0);
    EXPECT_EQ(numeric::sin_cos_pi(10, 10).cos, -1);
}

// The closed forms read the table where they used to call sin_cos_pi: the listings of
// their designs stay as they were only if every entry is the very same number.
TEST(QuarterTurn, HoldsWhatSinCosPiGivesForEveryOrder)
{
    for (int n : {1, 2, 3, 7, 10, 31, 40, 64}) {
        const numeric::QuarterTurn& table = numeric::quarter_turn(n);
        ASSERT_EQ(table.n, n);
        for (int m = 0; m <= n; ++m) {
            const numeric::SinCos want = numeric::sin_cos_pi(m, 2 * n);
            EXPECT_EQ(table.sin[m], want.sin) << m << "/" << 2 * n;
            EXPECT_EQ(table.cos[m], want.cos) << m << "/" << 2 * n;
        }
    }
}

}  // namespace
