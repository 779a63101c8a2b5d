#include "approx/prototype_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "approx/pole_refinement.h"
#include "approx/synthesis.h"
#include "numeric/pi.h"
#include "numeric/random.h"
#include "tests/support/prototype_setup.h"
#include "tests/support/message_capture.h"

namespace {

using prototype_setup::Family;

design::Design inverse_chebyshev_of_order_4()
{
    testing_support::MessageCapture discarded;
    numeric::seed_random(1);
    design::Design d;
    prototype_setup::prepare(d, Family::inverse_chebyshev, 4, 1, 40);
    EXPECT_TRUE(approx::NormalizedLPApproximation(d));
    return d;
}

struct Corruption {
    const char* name;
    void (*apply)(design::Design&);
};

const Corruption kCorruptions[] = {
    {"a pole moved by 1e-4", [](design::Design& d) { d.poles.re[2] += 1e-4L; }},
    {"a transmission zero moved by 1e-4", [](design::Design& d) { d.tzeros.im[1] *= 1 + 1e-4L; }},
    {"an attenuation zero moved by 1e-4", [](design::Design& d) { d.azeros.im[1] += 1e-4L; }},
    {"a pole that is not a number", [](design::Design& d) { d.poles.im[1] = std::numeric_limits<long double>::quiet_NaN(); }},
    {"two poles merged", [](design::Design& d) { d.poles.re[2] = d.poles.re[1], d.poles.im[2] = d.poles.im[1]; }},
};

std::ostream& operator<<(std::ostream& out, const Corruption& c) { return out << c.name; }

class PrototypeCheck : public testing::TestWithParam<Corruption> {};

TEST_P(PrototypeCheck, RejectsRootsThatDescribeAnotherFilter)
{
    design::Design d = inverse_chebyshev_of_order_4();
    ASSERT_LT(approx::prototype_response_error(d), 1e-15L);
    GetParam().apply(d);
    EXPECT_GT(approx::prototype_response_error(d), approx::kPrototypeTolerance);
}

INSTANTIATE_TEST_SUITE_P(Corruptions, PrototypeCheck, testing::ValuesIn(kCorruptions));

// F = s^3, P = 1: the poles are the left-half-plane cube roots of -1 rotated, on the unit
// circle at angles 2pi/3, pi and 4pi/3.
struct ThirdOrder {
    numeric::Polynomial f, p;
    long double angle[4] = {0, 2 * numeric::kPi / 3, numeric::kPi,
                            4 * numeric::kPi / 3};
    ThirdOrder()
    {
        f.degree = 3;
        f.cte = 1;
        f.a[3] = 1;
        p.degree = 0;
        p.cte = 1;
        p.a[0] = 1;
    }
};

TEST(RefinePoles, BringsPerturbedPolesBackToTheEquation)
{
    ThirdOrder e;
    numeric::WorkRootList roots;
    for (int i = 1; i <= 3; ++i) {
        roots.re[i] = std::cos(e.angle[i]) * (1 + 1e-6L);
        roots.im[i] = std::sin(e.angle[i]) * (1 - 1e-6L);
    }
    approx::refine_poles(e.f, e.p, roots, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(roots.re[i], std::cos(e.angle[i]), 1e-18L) << i;
        EXPECT_NEAR(roots.im[i], std::sin(e.angle[i]), 1e-18L) << i;
    }
}

TEST(RefinePoles, NeverMergesRootsNorCrossesTheAxis)
{
    ThirdOrder e;
    numeric::WorkRootList roots;
    // Root 1 starts next to root 2's solution: refining it would move it further than a
    // quarter of the way to its neighbour.
    roots.re[1] = -0.999L, roots.im[1] = 0.05L;
    roots.re[2] = -1, roots.im[2] = 0;
    // Root 3 starts near the right-half-plane solution e^(-j pi/3).
    roots.re[3] = 0.49L, roots.im[3] = -0.86L;
    const numeric::WorkRootList start = roots;
    approx::refine_poles(e.f, e.p, roots, 3);
    EXPECT_EQ(roots.re[1], start.re[1]);
    EXPECT_EQ(roots.im[1], start.im[1]);
    EXPECT_EQ(roots.re[3], start.re[3]);
    EXPECT_EQ(roots.im[3], start.im[3]);
}

}  // namespace
