// Section polynomials from the roots placed in each slot, by hand.
#include <gtest/gtest.h>

#include "cascade/coefficients.h"
#include "hand_designs.h"
#include "tests/support/case_name.h"

namespace {

using namespace testing_support;

struct CoefficientCase {
    int16_t poles[2], zeros[2];
    long double gain;
    long double a2, a1, a0, b2, b1, b0;
};

// Poles 0.9 +- 0.3j, 0.5, -0.25; zeros +-2j, -1.
const CoefficientCase kCoefficients[] = {
    {{1, 4}, {1, 3}, 2, 1, -1.8L, 0.9L, 2, 0, 8},        // conjugate pairs: (z - 0.9)^2 + 0.09, 2 (z^2 + 4)
    {{2, 3}, {2, 0}, 0.5L, 1, -0.25L, -0.125L, 0, 0.5L, 0.5L},   // two real poles; one zero
    {{0, 2}, {0, 2}, 3, 0, 1, -0.5L, 0, 3, 3},            // single pole and zero in the second slot
    {{3, 0}, {0, 0}, 4, 0, 1, 0.25L, 0, 0, 4},            // no zero: the numerator is the gain
    {{0, 0}, {0, 0}, 1, 0, 0, 1, 0, 0, 1},                // an empty section passes its input
};

class Coefficients : public HandDesigns, public ::testing::WithParamInterface<CoefficientCase> {};

TEST_P(Coefficients, FromTheRootsInTheSlots)
{
    const CoefficientCase& c = GetParam();
    design::Design& d = hand_design({{0.9L, 0.3L}, {0.5L, 0}, {-0.25L, 0}, {0.9L, -0.3L}}, {{0, 2}, {-1, 0}, {0, -2}});
    d.nbiquads = 1;
    pair(d, 1, c.poles[0], c.poles[1], c.zeros[0], c.zeros[1]);
    d.biquad[1].gain = c.gain;
    cascade::compute_coefficients(d);
    const design::Section& s = d.biquad[1];
    EXPECT_EQ(s.a2, c.a2);
    EXPECT_NEAR(static_cast<double>(s.a1), static_cast<double>(c.a1), 1e-18);
    EXPECT_NEAR(static_cast<double>(s.a0), static_cast<double>(c.a0), 1e-18);
    EXPECT_EQ(s.b2, c.b2);
    EXPECT_NEAR(static_cast<double>(s.b1), static_cast<double>(c.b1), 1e-18);
    EXPECT_NEAR(static_cast<double>(s.b0), static_cast<double>(c.b0), 1e-18);
}

INSTANTIATE_TEST_SUITE_P(Sections, Coefficients, ::testing::ValuesIn(kCoefficients),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Poles", p.poles[0], "And", p.poles[1], "Zeros", p.zeros[0], "And", p.zeros[1]);
                         });

}  // namespace
