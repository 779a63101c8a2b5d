#include "approx/prototype_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "approx/synthesis.h"
#include "numeric/random.h"
#include "tests/support/prototype_setup.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using prototype_setup::Family;

design::Design inverse_chebyshev_of_order_4()
{
    // The capture comes first so that it also takes what the synthesis prints.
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

// The transmission zero is scaled, but the attenuation zeros of an inverse Chebyshev filter lie at
// the origin, where scaling would change nothing, so that one is shifted.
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
    EXPECT_FALSE(approx::check_prototype(d).accurate);
}

INSTANTIATE_TEST_SUITE_P(Corruptions, PrototypeCheck, testing::ValuesIn(kCorruptions),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name);
                         });

// Elliptic 3/10 dB of order 17: poles within 1e-14 of the axis, where exact roots in the
// 80-bit format show a response mismatch above 1e-6 (the web build's 113-bit long double
// stays below it). The tolerance grows with that conditioning and no further: the pole
// of highest Q moved by 1e-13 of its modulus is refused.
TEST(PrototypeCheckNearTheAxis, AcceptsExactRootsAndRefusesAMovedPole)
{
    testing_support::MessageCapture discarded;
    design::Design d;
    prototype_setup::prepare(d, Family::elliptic, 17, 3, 10);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    const approx::PrototypeCheck exact = approx::check_prototype(d);
    EXPECT_TRUE(exact.accurate);
    if (std::numeric_limits<long double>::digits == 64) {
        EXPECT_GT(exact.response_error, approx::kPrototypeTolerance);
    }
    int highest_q = 1;
    for (int i = 2; i <= d.Es.degree; ++i)
        if (std::fabs(d.poles.re[i]) < std::fabs(d.poles.re[highest_q]))
            highest_q = i;
    d.poles.re[highest_q] -= 1e-13L * std::hypot(d.poles.re[highest_q], d.poles.im[highest_q]);
    EXPECT_FALSE(approx::check_prototype(d).accurate);
}

// Closed-form poles are taken without being solved for: the check must prove them to
// their rounding, and tell apart poles moved far less than the loose tolerance lets pass.
TEST(PrototypeCheckOfAClosedForm, ProvesExactPolesAndNotOnesMovedByOneInTenBillion)
{
    struct Case {
        Family family;
        int16_t order;
    };
    for (const Case c : {Case{Family::butterworth, 20}, Case{Family::chebyshev, 10}, Case{Family::inverse_chebyshev, 9},
                         Case{Family::elliptic, 10}}) {
        testing_support::MessageCapture discarded;
        design::Design d;
        prototype_setup::prepare(d, c.family, c.order, 0.5, 60);
        ASSERT_TRUE(approx::NormalizedLPApproximation(d)) << c.order;
        const approx::PrototypeCheck closed = approx::check_prototype(d);
        EXPECT_TRUE(closed.exact) << c.order;
        d.poles.re[1] *= 1 + 1e-10L;
        const approx::PrototypeCheck moved = approx::check_prototype(d);
        EXPECT_TRUE(moved.accurate) << c.order;
        EXPECT_FALSE(moved.exact) << c.order;
    }
}

}  // namespace
