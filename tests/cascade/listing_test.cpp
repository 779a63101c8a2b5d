// The cascade in the Messages window.
#include <gtest/gtest.h>

#include "cascade/listing.h"
#include "design/table.h"
#include "hand_designs.h"
#include "tests/support/message_capture.h"

namespace {

using namespace testing_support;

// The listing is built from a biquad table filled in by hand, so the expected text can be checked
// without running the cascade design.
TEST(CascadeListing, RootsGainsAndCoefficientsOfEverySection)
{
    design::PrepareDesignTable();
    design::Design& d = hand_design({{-1, 1}, {-0.25L, 0}, {-1, -1}}, {{-0.5L, 0}}, 1);
    // The two braces hold 1-based root indices, with 0 for no root. Poles 1 and 3 are the pair -1
    // 1j and -1 -1j, giving s^2 + 2s + 2: the 1, 2, 2 that follow.
    d.biquad[1] = {{1, 3}, {0, 0}, 1, 2, 2, 0, 0, 0.5L, 0.5L, 0, 0};
    // An index of 0 in the first slot must not hide pole 2 in the second.
    d.biquad[2] = {{0, 2}, {1, 0}, 0, 1, 0.25L, 0, 1.5L, 0.75L, 1.5L, 0, 0};
    MessageCapture messages;
    cascade::ListBiquads(&d);
    EXPECT_EQ(messages.text(),
              "Realization in cascade of biquads:\n"
              "Section 1:\n  Pole: -1 1j\n  Pole: -1 -1j\n  Gain: 0.5\n"
              "Section 2:\n  Pole: -0.25 0j\n  Zero: -0.5 0j\n  Gain: 1.5\n"
              "Biquad coefficients:\n"
              "Section 1:\nb21    0.000000000000000\nb11    0.000000000000000\nb01    0.500000000000000\n"
              "a21    1.000000000000000\na11    2.000000000000000\na01    2.000000000000000\n"
              "Section 2:\nb22    0.000000000000000\nb12    1.500000000000000\nb02    0.750000000000000\n"
              "a22    0.000000000000000\na12    1.000000000000000\na02    0.250000000000000\n");
}

}  // namespace
