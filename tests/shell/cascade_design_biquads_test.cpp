// "Design biquads" on designs made by hand: the placement check, the equalisation and
// its failure cases, and what a repeat or another displayed range does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cascade/design_biquads.h"
#include "cascade/section_response.h"
#include "tests/cascade/hand_designs.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/parameters.h"
#include "shell/layout.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/message_capture.h"

namespace {

using namespace testing_support;
using design::Design;

// Poles -0.1 +- 2j, -1 and -1 +- 1j; zeros +-3j: a continuous fifth-order design.
Design& continuous_design()
{
    return hand_design({{-0.1L, 2}, {-1, 1}, {-1, 0}, {-1, -1}, {-0.1L, -2}}, {{0, 3}, {0, -3}}, 1);
}

class DesignBiquadsTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        plots::RedrawFrequency();
    }
    // The displayed range, painted so that the grid follows it: the grid is the one of the
    // last painting.
    void show(double wmin, double wmax)
    {
        shell::panels().twmin->real_value = wmin;
        shell::panels().twmax->real_value = wmax;
        plots::RedrawFrequency();
    }
    // The largest magnitude at each section's output over the displayed grid.
    std::vector<long double> peaks(const Design& d)
    {
        const plots::FrequencyParameters s = plots::frequency_parameters();
        std::vector<long double> highest(d.nbiquads + 1, 0);
        long double w = s.twmin;
        for (int i = 0; i <= plots::segment_count(s); ++i, w = plots::next_frequency(w, s)) {
            cascade::SectionMagnitudes m;
            cascade::section_magnitudes(d, w, s, m);
            for (int k = 1; k <= d.nbiquads; ++k)
                highest[k] = std::max(highest[k], m[k]);
        }
        return highest;
    }
    MessageCapture messages_;
};

struct PlacementCase {
    const char* name;
    int16_t slots[3][4];   // poles then zeros of sections 1..3
    const char* message;
};

const char* const kPolesLeft = "Some poles were not assigned to biquads\n";
const char* const kZerosLeft = "Some zeros were not assigned to biquads\n";

const PlacementCase kPlacement[] = {
    {"pole and zero missing", {{1, 5, 1, 2}, {2, 4, 0, 0}, {0, 0, 0, 0}}, kPolesLeft},
    {"zero missing", {{1, 5, 1, 0}, {2, 4, 0, 0}, {3, 0, 0, 0}}, kZerosLeft},
    {"pole twice, one left out", {{1, 5, 1, 2}, {2, 4, 0, 0}, {1, 0, 0, 0}}, kPolesLeft},
    {"zero twice, one left out", {{1, 5, 1, 1}, {2, 4, 0, 0}, {3, 0, 0, 0}}, kZerosLeft},
    {"zero beyond the list", {{1, 5, 1, 3}, {2, 4, 0, 0}, {3, 0, 0, 0}}, kZerosLeft},
};

class Placement : public DesignBiquadsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, RefusedPairingChangesNothingButThePeaks)
{
    const PlacementCase& c = GetParam();
    Design& d = continuous_design();
    for (int k = 1; k <= 3; ++k) {
        pair(d, k, c.slots[k - 1][0], c.slots[k - 1][1], c.slots[k - 1][2], c.slots[k - 1][3]);
        d.biquad[k].gain = 2;
        d.biquad[k].a1 = 7;
        d.biquad[k].peak = 9;
    }
    cascade::DesignBiquads(nullptr);
    EXPECT_EQ(messages_.text(), c.message);
    EXPECT_EQ(d.biquadsdesigned, 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.biquad[k].gain, 2);
        EXPECT_EQ(d.biquad[k].a1, 7);
        EXPECT_EQ(d.biquad[k].peak, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairings, Placement, ::testing::ValuesIn(kPlacement),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(DesignBiquadsTest, WithoutFiniteZerosEachNumeratorIsTheGain)
{
    Design& d = hand_design({{-0.5L, 2}, {-1, 1}, {-1, 0}, {-1, -1}, {-0.5L, -2}}, {}, 1);
    pair(d, 1, 1, 5, 0, 0);
    pair(d, 2, 0, 3, 0, 0);   // the single pole in the second slot
    pair(d, 3, 2, 4, 0, 0);
    cascade::DesignBiquads(nullptr);
    ASSERT_EQ(d.biquadsdesigned, 1) << messages_.text();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.biquad[k].b2, 0);
        EXPECT_EQ(d.biquad[k].b1, 0);
        EXPECT_EQ(d.biquad[k].b0, d.biquad[k].gain);
    }
    EXPECT_EQ(d.biquad[2].a2, 0);
    EXPECT_EQ(d.biquad[2].a1, 1);
    EXPECT_EQ(d.biquad[2].a0, 1);
}

TEST_F(DesignBiquadsTest, EveryOutputPeaksAtOneWhateverTheStartingGains)
{
    for (long double start : {1.0L, 1e-30L, 0.0L, -3.0L, static_cast<long double>(NAN), HUGE_VALL}) {
        SCOPED_TRACE(static_cast<double>(start));
        Design& d = continuous_design();
        pair(d, 1, 3, 0, 0, 0);
        pair(d, 2, 2, 4, 0, 0);
        pair(d, 3, 1, 5, 1, 2);
        for (int k = 1; k <= 3; ++k)
            d.biquad[k].gain = start;
        messages_.clear();
        cascade::DesignBiquads(nullptr);
        ASSERT_EQ(d.biquadsdesigned, 1) << messages_.text();
        EXPECT_EQ(messages_.text(), "");
        const std::vector<long double> highest = peaks(d);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(static_cast<double>(highest[k]), 1, 1e-15) << k;
            EXPECT_TRUE(std::isfinite(d.biquad[k].b0) && std::isfinite(d.biquad[k].b2)) << k;
        }
    }
}

TEST_F(DesignBiquadsTest, RepeatKeepsTheGainsAndAnotherRangeChangesThem)
{
    Design& d = continuous_design();
    pair(d, 1, 3, 0, 0, 0);
    pair(d, 2, 1, 5, 0, 0);
    pair(d, 3, 2, 4, 1, 2);
    cascade::DesignBiquads(nullptr);
    const long double first[3] = {d.biquad[1].gain, d.biquad[2].gain, d.biquad[3].gain};
    cascade::DesignBiquads(nullptr);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(static_cast<double>(d.biquad[k].gain / first[k - 1]), 1, 1e-15) << k;
    // Without the resonance of the second section's pair near 2 rad/s, the peaks move.
    show(0.01, 0.5);
    cascade::DesignBiquads(nullptr);
    EXPECT_GT(std::fabs(d.biquad[2].gain / first[1] - 1), 0.1L);
    EXPECT_NEAR(static_cast<double>(peaks(d)[3]), 1, 1e-15);
}

// Every point of a grid whose limits are equal lies on the zero at 3 rad/s.
TEST_F(DesignBiquadsTest, SectionWithNothingOnTheGridKeepsItsGain)
{
    Design& d = continuous_design();
    pair(d, 1, 1, 5, 1, 2);
    pair(d, 2, 2, 4, 0, 0);
    pair(d, 3, 3, 0, 0, 0);
    d.biquad[1].gain = d.biquad[2].gain = d.biquad[3].gain = 0.5L;
    show(3, 3);
    cascade::DesignBiquads(nullptr);
    EXPECT_EQ(messages_.text(), "* Section 1 output has no peak on the displayed frequencies: its gain is kept\n"
                                "* Section 2 output has no peak on the displayed frequencies: its gain is kept\n"
                                "* Section 3 output has no peak on the displayed frequencies: its gain is kept\n");
    EXPECT_EQ(d.biquadsdesigned, 1);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.biquad[k].gain, 0.5L);
        for (long double c : {d.biquad[k].b2, d.biquad[k].b1, d.biquad[k].b0, d.biquad[k].a1, d.biquad[k].a0})
            EXPECT_TRUE(std::isfinite(c)) << k;
    }
    EXPECT_EQ(d.biquad[1].b2, 0.5L);
    EXPECT_EQ(d.biquad[1].b0, 4.5L);   // 0.5 (s^2 + 9)
}

// At the only frequency shown the first section passes something and the second holds
// the zero there: the first is equalised and drawn at 0 dB, then the second and third
// are reported. The warning raises the Messages window over the plot; the curve drawn
// before it stays under it. (The window's own look has green, the third colour.)
TEST_F(DesignBiquadsTest, WarningsComeAfterTheCurves)
{
    Design& d = continuous_design();
    pair(d, 1, 2, 4, 0, 0);
    pair(d, 2, 1, 5, 1, 2);
    pair(d, 3, 3, 0, 0, 0);
    show(3, 3);
    MessagesSince messages;
    cascade::DesignBiquads(nullptr);
    EXPECT_EQ(messages.text(), "* Section 2 output has no peak on the displayed frequencies: its gain is kept\n"
                               "* Section 3 output has no peak on the displayed frequencies: its gain is kept\n");
    ASSERT_EQ(xview::toolkit().active_w, shell::windows().fmessages);
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
    const xview::xv_object* f = shell::windows().fmessages;
    int curve_pixels = 0;
    for (int y = f->y; y <= f->y + f->height; ++y)
        for (int x = f->x; x <= f->x + f->width; ++x)
            for (int k = 1; k <= 2; ++k)
                curve_pixels += static_cast<int>(platform::getpixel(x, y)) == plots::cor[k];
    EXPECT_EQ(curve_pixels, 0);
    EXPECT_TRUE(std::isfinite(d.biquad[1].b0) && std::isfinite(d.biquad[2].b0));
}

TEST_F(DesignBiquadsTest, DesignNotCompletedIsLeftAlone)
{
    Design& d = continuous_design();
    pair(d, 1, 3, 0, 0, 0);
    d.designed = 0;
    cascade::DesignBiquads(nullptr);
    EXPECT_EQ(messages_.text(), "");
    EXPECT_EQ(d.biquadsdesigned, 0);
    EXPECT_EQ(d.biquad[1].a1, 0);
    EXPECT_EQ(d.biquad[1].gain, 1);
}

}  // namespace
