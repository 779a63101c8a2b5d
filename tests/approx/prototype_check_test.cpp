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

INSTANTIATE_TEST_SUITE_P(Corruptions, PrototypeCheck, testing::ValuesIn(kCorruptions),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name);
                         });

}  // namespace
