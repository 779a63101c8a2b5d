#include "plots/frequency_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>

#include "design/table.h"
#include "plots/colors.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "tests/plots/canvas_fixture.h"
#include "tests/plots/reference_designs.h"
#include "tests/support/case_name.h"

namespace {

using plots::FrequencyParameters;
using plots_test::CanvasTest;

// The default plot: columns 50..624, rows 3..441, 0.2..5 on a logarithmic scale and
// -80..10 dB, as the geometry of the canvas and the default fields give them.
constexpr int kLeft = 50, kRight = 624, kTop = 3, kBottom = 441;

// Holds only for the default range 0.2..5, whose logarithm spans 574 columns. The scale is
// anchored at 5 in column 624: f = 1 lies halfway at 337, and f = 0.2 at 50. Adding 0.5 before
// floor rounds to the nearest column.
int column_of(double f)
{
    long double aw = (kRight - kLeft) / std::log(25.0L);
    return static_cast<int>(std::floor(aw * std::log(f / 5.0L) + kRight + 0.5L));
}

// Rows grow downwards, with 438 rows for 90 dB, or 4.87 a decibel: -80 dB is row 441, -20 dB row
// 149 and 10 dB row 3.
int row_of(double gain) { return static_cast<int>(std::floor(kBottom - (gain + 80) * (kBottom - kTop) / 90.0L + 0.5L)); }

class FrequencyWindow : public CanvasTest {
protected:
    void load(const char* name, int index = 0)
    {
        static const auto designs = plots_test::load_reference_designs();
        designs.at(name).load_into(design::table().filter[index]);
    }
    void plot_only(int16_t toggles)
    {
        FrequencyParameters s = settings();
        s.splot = toggles;
        set(s);
    }
};

// Gains every 10 dB right-aligned against their ticks, frequencies at 1, 2 and 5 times the
// decades, the ends kept inside the plot's width; "dB" and the unit name the axes.
TEST_F(FrequencyWindow, DefaultLabelsSitAtRoundValues)
{
    plots::NotifyFrequency(nullptr);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(fv.fxmax, kRight);
    EXPECT_EQ(fv.fymax, kBottom);
    EXPECT_TRUE(shows_text(kLeft - 4 - 16, 0, "10", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kLeft - 4 - 16, row_of(0) - 4, " 0", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kLeft - 4 - 24, row_of(-40) - 4, "-40", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kLeft - 4 - 24, kBottom - 9, "-80", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kLeft + 2, kBottom + 2, "0.2", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(column_of(0.5) - 12, kBottom + 2, "0.5", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(column_of(1) - 4, kBottom + 2, "1", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(column_of(2) - 4, kBottom + 2, "2", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kRight - 8, kBottom + 2, "5", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kRight - 32, kBottom - 9, "rd/s", platform::DEFAULT_FONT, 1, 15));
    plot_only(0);   // the mask's hatching lies under the title
    plots::NotifyFrequency(nullptr);
    EXPECT_TRUE(shows_text(kLeft + 3, kTop + 2, "dB", platform::DEFAULT_FONT, 1, 15));
}

// Phase and delay take scales of their own right of the plot, which narrows by as much.
TEST_F(FrequencyWindow, PhaseAndDelayHaveScalesOnTheRight)
{
    FrequencyParameters s = settings();
    s.splot = plots::kPlotPhase | plots::kPlotDelay;
    s.scolor = 1;
    set(s);
    plots::NotifyFrequency(nullptr);
    const int phase = kRight - 88, delay = kRight - 44;
    EXPECT_EQ(plots::views().frequency.fxmax, phase);
    const auto row = [](long double v, long double lo, long double hi) {
        return static_cast<int>(std::lround(kBottom - (v - lo) * (kBottom - kTop) / (hi - lo)));
    };
    EXPECT_TRUE(shows_text(phase + 4, row(90, -180, 180) - 4, "90", platform::DEFAULT_FONT, 1, 14));
    EXPECT_TRUE(shows_text(phase + 4, kBottom - 9, "-180", platform::DEFAULT_FONT, 1, 14));
    EXPECT_TRUE(shows_text(phase + 12, kBottom + 2, "deg", platform::DEFAULT_FONT, 1, 14));
    EXPECT_TRUE(shows_text(delay + 4, row(20, -10, 50) - 4, "20", platform::DEFAULT_FONT, 1, 2));
    EXPECT_TRUE(shows_text(delay + 12, kBottom + 2, "s", platform::DEFAULT_FONT, 1, 2));
    EXPECT_EQ(pixel(phase, 200), 14);
    EXPECT_EQ(pixel(delay, 200), 2);
}

TEST_F(FrequencyWindow, DefaultGridHasDecadeLineAndTenDecibelSteps)
{
    plot_only(plots::kPlotGrid);
    plots::NotifyFrequency(nullptr);
    // Between grid lines a column may still show one pixel of each gain line, from -70 to 0 dB, so
    // the check allows eight instead of none.
    int crossings = 8;   // a vertical line crosses each of the eight gain lines
    // The lines stand at multiples of 0.1 below 1 and at whole numbers above it. The line at 1 is
    // missing from the list because the decade has its own colour, 14.
    for (double f : {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 2.0, 3.0, 4.0}) {
        int x = column_of(f);
        EXPECT_GT(count(7, x, kTop, x, kBottom - 1), 100) << "line at " << f;
        EXPECT_EQ(count(14, x, kTop, x, kBottom - 1), 0) << "line at " << f;
    }
    EXPECT_GT(count(14, column_of(1), kTop, column_of(1), kBottom - 1), 100);
    EXPECT_LE(count(7, column_of(0.25), kTop, column_of(0.25), kBottom - 1), crossings);
    for (int g = -70; g <= 0; g += 10)
        EXPECT_GT(count(7, kLeft + 1, row_of(g), kRight, row_of(g)), 150) << "line at " << g << " dB";
    // Eleven is the number of vertical lines that can cross a row: the ten listed above and the
    // decade line.
    EXPECT_LE(count(7, kLeft + 1, row_of(-75), kRight, row_of(-75)), 11);
    EXPECT_LE(count(7, kLeft + 1, row_of(10), kRight, row_of(10)), 11);   // none at the top limit
    EXPECT_EQ(count(15, kLeft, kTop, kLeft, kBottom), kBottom - kTop + 1);   // the gain axis
}

struct MaskCase {
    const char* what;
    int16_t type;
    double f, gain;
    bool forbidden;
};

std::ostream& operator<<(std::ostream& out, const MaskCase& c) { return out << c.what; }

const MaskCase kMask[] = {
    {"low-pass: passband below -Amax", 1, 0.5, -20, true},
    {"low-pass: above 0 dB", 1, 0.5, 5, true},
    {"low-pass: stopband above -Amin", 1, 3, -20, true},
    {"low-pass: passband", 1, 0.5, -0.5, false},
    {"low-pass: transition band", 1, 1.1, -20, false},
    {"low-pass: stopband below -Amin", 1, 3, -60, false},
    {"high-pass: stopband above -Amin", 2, 0.5, -20, true},
    {"high-pass: above 0 dB", 2, 3, 5, true},
    {"high-pass: passband below -Amax", 2, 3, -20, true},
    {"high-pass: stopband below -Amin", 2, 0.5, -60, false},
    {"high-pass: transition band", 2, 1.1, -20, false},
    {"high-pass: passband", 2, 3, -0.5, false},
    {"band-pass: lower stopband", 3, 0.3, -20, true},
    {"band-pass: above 0 dB", 3, 1, 5, true},
    {"band-pass: passband below -Amax", 3, 1, -20, true},
    {"band-pass: upper stopband", 3, 3, -20, true},
    {"band-pass: lower stopband below -Amin", 3, 0.3, -60, false},
    {"band-pass: lower transition", 3, 0.65, -20, false},
    {"band-pass: passband", 3, 1, -0.5, false},
    {"band-reject: lower passband below -Amax", 4, 0.3, -20, true},
    {"band-reject: above 0 dB", 4, 1, 5, true},
    {"band-reject: stopband above -Amin", 4, 1, -20, true},
    {"band-reject: upper passband below -Amax", 4, 3, -20, true},
    {"band-reject: lower passband", 4, 0.3, -0.5, false},
    {"band-reject: stopband below -Amin", 4, 1, -60, false},
    {"band-reject: lower transition", 4, 0.65, -20, false},
    {"band-reject: upper passband", 4, 3, -0.5, false},
};

class Mask : public FrequencyWindow, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Mask, HatchesOnlyTheForbiddenRegions)
{
    const MaskCase& c = GetParam();
    // Set before the plot is painted, because the mask follows the filter type that the panel
    // reports at that time.
    plots_test::panel_values().stype = c.type;
    plot_only(plots::kPlotLimits);
    plots::NotifyFrequency(nullptr);
    // Hatching leaves gaps, so a forbidden point is searched for in a 9 x 9 box. An allowed point
    // uses only three rows: -0.5 dB is row 54, and its strip runs from row 52 at 0 dB to row 57 at
    // -1 dB, so a taller box would touch the hatching.
    int x = column_of(c.f), y = row_of(c.gain);
    // The passband strip between 0 dB and -Amax is only a few rows high.
    if (c.forbidden)
        EXPECT_GT(count(12, x - 4, y - 4, x + 4, y + 4), 0) << c.what;
    else
        EXPECT_EQ(count(12, x - 4, y - 1, x + 4, y + 1), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Types, Mask, ::testing::ValuesIn(kMask),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

TEST_F(FrequencyWindow, MaskEdgesFallOnTheBandEdges)
{
    plot_only(plots::kPlotLimits);
    plots::NotifyFrequency(nullptr);
    // A gain of -20 dB is too low for the passband and too high for the stopband, so this one row
    // crosses both hatched regions.
    int y = row_of(-20);
    // The passband region ends at the column of 1, the stopband region starts at 1.2.
    EXPECT_GT(count(12, column_of(1) - 8, y - 8, column_of(1), y), 0);
    // Columns 338 to 369, between the edges at 337 and 370, must stay free.
    EXPECT_EQ(count(12, column_of(1) + 1, y - 8, column_of(1.2) - 1, y), 0);
    EXPECT_GT(count(12, column_of(1.2), y - 8, column_of(1.2) + 8, y), 0);
}

struct FlimyCase {
    long double value;
    int row;
};

const FlimyCase kFlimy[] = {
    {10, kTop},            // the maximum, on the top border
    {1e6L, kTop},          // above it, still on the top border
    {HUGE_VALL, kTop},     // a pole on the grid: infinite gain
    {-80, kBottom},
    {-HUGE_VALL, kBottom}, // a zero on the grid
    {NAN, kBottom},        // no number at all: the bottom border too
    {-35, row_of(-35)},
};

TEST_F(FrequencyWindow, GainRowsAreClampedToTheBorders)
{
    plots::NotifyFrequency(nullptr);
    const plots::FrequencyView& fv = plots::views().frequency;
    for (const FlimyCase& c : kFlimy)
        EXPECT_EQ(plots::flimy(c.value, fv.ag, fv.bg), c.row) << static_cast<double>(c.value);
    EXPECT_EQ(plots::flimx(0), kLeft);      // no logarithm of zero
    EXPECT_EQ(plots::flimx(-1), kLeft);     // nor of a negative frequency
    EXPECT_EQ(plots::flimx(1e9L), kRight);
    EXPECT_EQ(plots::flimx(1), column_of(1));
}

// Colour of the curve pixels in the plot, away from the axes, the unit name, the axis
// title and the legend of one design.
constexpr int kBelowLegend = kTop + 15;
std::vector<int> curve_colours(int (*pixel)(int, int))
{
    std::vector<int> seen(16, 0);
    for (int y = kBelowLegend; y < kBottom - 10; ++y)
        for (int x = kLeft + 1; x < plots::views().frequency.fxmax; ++x)
            ++seen[pixel(x, y)];
    return seen;
}

TEST_F(FrequencyWindow, CurvesAreColouredByTypeOrByDesign)
{
    load("butterworth5", 1);
    design::table().inuse = 1;
    FrequencyParameters s = settings();
    s.splot = plots::kPlotPhase | plots::kPlotDelay;
    s.scolor = 1;
    set(s);
    plots::NotifyFrequency(nullptr);
    std::vector<int> by_type = curve_colours(pixel);
    EXPECT_GT(by_type[15], 0);   // gain
    EXPECT_GT(by_type[14], 0);   // phase
    EXPECT_GT(by_type[2], 0);    // delay

    s.scolor = 2;
    set(s);
    plots::NotifyFrequency(nullptr);
    std::vector<int> by_design = curve_colours(pixel);
    EXPECT_GT(by_design[14], by_type[14]);
    EXPECT_EQ(by_design[15], 0);
    EXPECT_EQ(by_design[2], 0);
}

TEST_F(FrequencyWindow, NoCurvesWhileTheCurrentDesignIsNotCompleted)
{
    load("butterworth5", 1);
    plot_only(0);
    plots::NotifyFrequency(nullptr);
    std::vector<int> seen = curve_colours(pixel);
    EXPECT_EQ(seen[0], static_cast<int>((kBottom - 10 - kBelowLegend) * (kRight - kLeft - 1)));
    EXPECT_EQ(plots::views().frequency.ultpt, -1);
    EXPECT_EQ(design::table().frequency_valid, 0);
}

TEST_F(FrequencyWindow, DisplayTogglesNeverRecompute)
{
    load("butterworth5");
    plots::NotifyFrequency(nullptr);
    ASSERT_EQ(design::table().frequency_valid, 1);
    long double before = design::table().filter[0].gain[100];
    design::table().filter[0].normalization = 7;   // would change every value if evaluated again
    for (int key : {int{'m'}, int{'G'}, int{'p'}, int{'D'}, 2072, int{'+'}}) {
        send(key);
        plots::EventsFrequency(nullptr);
        EXPECT_EQ(design::table().frequency_valid, 1) << key;
    }
    EXPECT_EQ(design::table().filter[0].gain[100], before);
    send('.');
    plots::EventsFrequency(nullptr);
    EXPECT_NE(design::table().filter[0].gain[100], before);
}

TEST_F(FrequencyWindow, CursorStaysOnComputedPoints)
{
    load("butterworth5");
    plot_only(0);
    plots::NotifyFrequency(nullptr);
    send(' ', 10, 100);   // left of the plot
    plots::EventsFrequency(nullptr);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(fv.fcsr, 0);
    send(2075);
    plots::EventsFrequency(nullptr);
    EXPECT_EQ(fv.fcsr, 0);

    send(' ', column_of(1), 100);
    plots::EventsFrequency(nullptr);
    int expected = static_cast<int>(std::floor((column_of(1) - kLeft) * 299.0L / (kRight - kLeft) + 0.5L));
    EXPECT_EQ(fv.fcsr, expected);
    EXPECT_EQ(fv.fcolcsr, static_cast<int>(expected * (kRight - kLeft) / 299.0L + kLeft));
    EXPECT_EQ(pixel(fv.fcolcsr, kBottom - 60), 13);   // the XOR line on the background
    EXPECT_EQ(pixel(fv.fcolcsr - 4, fv.fycsr - 4), 14);   // the square's corner

    send(' ', 5000, 100);
    plots::EventsFrequency(nullptr);
    EXPECT_EQ(fv.fcsr, 299);
    // Fifth-order Butterworth with its edge at 2 rad/s, at 5 rad/s.
    char text[32];
    std::snprintf(text, sizeof text, "G:%11.5Lf", -10 * std::log10(1 + std::pow(2.5L, 10)));
    EXPECT_TRUE(shows_text(kLeft + 6, kBottom - 32, text, platform::SMALL_FONT, 4, 15));
    send(2077);
    plots::EventsFrequency(nullptr);
    EXPECT_EQ(fv.fcsr, 299);
}

// The first readout line is written one row above the box's frame: its letters must
// begin inside the box, or the frame line hides their top and a 3 reads as a 6.
TEST_F(FrequencyWindow, ReadoutTextLiesInsideItsBox)
{
    load("butterworth5");
    plot_only(0);
    plots::NotifyFrequency(nullptr);
    send(' ', column_of(1), 100);
    plots::EventsFrequency(nullptr);
    EXPECT_EQ(count(15, kLeft + 4, kBottom - 50, kLeft + 110, kBottom - 50), 0);
    EXPECT_GT(count(15, kLeft + 6, kBottom - 48, kLeft + 110, kBottom - 42), 0);
    EXPECT_EQ(count(15, kLeft + 4, kBottom - 4, kLeft + 80, kBottom - 4), 0);
}

// The readout names the design its cursor reads, the one whose gain passes nearest the
// pointer, and gives every value its unit.
TEST_F(FrequencyWindow, ReadoutNamesTheNearestDesignWithUnits)
{
    load("butterworth5", 0);
    load("butterworth5", 1);
    design::table().filter[1].normalization = 4;   // its edge an octave higher
    std::snprintf(design::table().filter[1].title, sizeof design::table().filter[1].title, "second");
    plot_only(0);
    plots::NotifyFrequency(nullptr);
    send(' ', column_of(3), row_of(-3));
    plots::EventsFrequency(nullptr);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(fv.fcsr_design, 1);
    EXPECT_GT(count(14, kLeft + 6, kBottom - 48, kLeft + 80, kBottom - 42), 20);   // its name in its colour
    char text[48];
    std::snprintf(text, sizeof text, "G:%11.5Lf dB", design::table().filter[1].gain[fv.fcsr]);
    EXPECT_TRUE(shows_text(kLeft + 6, kBottom - 32, text, platform::SMALL_FONT, 4, 15));
    std::snprintf(text, sizeof text, "D:%11.5Lf s", design::table().filter[1].delay[fv.fcsr]);
    EXPECT_TRUE(shows_text(kLeft + 6, kBottom - 14, text, platform::SMALL_FONT, 4, 15));
    send(' ', column_of(3), row_of(-70));
    plots::EventsFrequency(nullptr);
    EXPECT_EQ(fv.fcsr_design, 0);
}

TEST_F(FrequencyWindow, CursorDoesNothingWithoutCurrentCurves)
{
    plots::NotifyFrequency(nullptr);
    send(2077);
    plots::EventsFrequency(nullptr);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(fv.fcsr, 0);
    EXPECT_EQ(fv.fcolcsr, -100);
}

TEST_F(FrequencyWindow, ZoomRectangleSetsTheLimitsAndZRestoresThem)
{
    load("butterworth5");
    plots::NotifyFrequency(nullptr);
    drag_frequency(100, 50, 300, 200);

    FrequencyParameters s = settings();
    EXPECT_NEAR(s.twmin, 0.2 * std::pow(25.0, 50.0 / 574), 1e-12);
    EXPECT_NEAR(s.twmax, 0.2 * std::pow(25.0, 250.0 / 574), 1e-12);
    EXPECT_NEAR(s.tgmax, 10 - 47.0 * 90 / 438, 1e-12);
    EXPECT_NEAR(s.tgmin, 10 - 197.0 * 90 / 438, 1e-12);
    EXPECT_EQ(design::table().frequency_valid, 1);   // computed again for the new range
    EXPECT_EQ(plots::views().frequency.Frq[0], s.twmin);

    send('z');
    plots::EventsFrequency(nullptr);
    s = settings();
    EXPECT_EQ(s.twmin, 0.2);
    EXPECT_EQ(s.twmax, 5);
    EXPECT_EQ(s.tgmin, -80);
    EXPECT_EQ(s.tgmax, 10);
}

TEST_F(FrequencyWindow, RectangleDraggedBackwardsOnlyDisappears)
{
    load("butterworth5");
    plot_only(0);
    plots::NotifyFrequency(nullptr);
    send(1001, 300, 200, 1);
    plots::EventsFrequency(nullptr);
    send(xview::LOC_DRAG, 100, 50, 1);
    plots::EventsFrequency(nullptr);
    EXPECT_GT(count(13, 100, 50, 300, 50), 150);   // the outline while dragging
    // A move with no button held is how the release arrives. The end point lies left of and above
    // the start, so the limits must stay as they were.
    send(xview::LOC_MOVE, 100, 50, 0);
    plots::EventsFrequency(nullptr);
    FrequencyParameters s = settings();
    EXPECT_EQ(s.twmin, 0.2);
    EXPECT_EQ(s.tgmax, 10);
    EXPECT_EQ(count(13, 100, 50, 300, 50), 0);
}

TEST_F(FrequencyWindow, KeyDuringDragRepaintsAndKeepsTheOutlineErasable)
{
    load("butterworth5");
    plot_only(0);
    plots::NotifyFrequency(nullptr);
    send(1001, 100, 100, 1);
    plots::EventsFrequency(nullptr);
    send(xview::LOC_DRAG, 200, 200, 1);
    plots::EventsFrequency(nullptr);
    send('x', 200, 200, 1);
    plots::EventsFrequency(nullptr);
    send(xview::LOC_DRAG, 300, 300, 1);
    plots::EventsFrequency(nullptr);
    // Columns 100 and 200 are left out because the left side of the new, larger outline also
    // crosses row 200, at column 100.
    EXPECT_EQ(count(13, 101, 200, 199, 200), 0);   // the old outline is gone
    EXPECT_GT(count(13, 101, 300, 299, 300), 150);
    // Releases the button so that the drag does not stay open for the test that runs next.
    send(xview::LOC_MOVE, 300, 300, 0);
    plots::EventsFrequency(nullptr);
}

struct KeyCase {
    int key;
    double twmin, twmax, tgmin, tgmax;
    int16_t slog, splot;
    bool recomputed;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << "key " << c.key; }

const KeyCase kKeys[] = {
    {2072, 0.2, 5, -57.5, 32.5, 2, 3, false},
    {2080, 0.2, 5, -102.5, -12.5, 2, 3, false},
    {'+', 0.2, 5, -80, -35, 2, 3, false},
    {'-', 0.2, 5, -80, 100, 2, 3, false},
    {',', 0.2 / std::sqrt(5.0), 5 / std::sqrt(5.0), -80, 10, 2, 3, true},
    {'<', 0.2 / std::sqrt(5.0), 5 / std::sqrt(5.0), -80, 10, 2, 3, true},
    {'.', 0.2 * std::sqrt(5.0), 5 * std::sqrt(5.0), -80, 10, 2, 3, true},
    {'>', 0.2 * std::sqrt(5.0), 5 * std::sqrt(5.0), -80, 10, 2, 3, true},
    {'a', 0.2, 1, -80, 10, 2, 3, true},
    {'R', 0.2, 125, -80, 10, 2, 3, true},
    {'l', 0.2, 5, -80, 10, 1, 3, true},
    {'g', 0.2, 5, -80, 10, 2, 2, false},
    {'M', 0.2, 5, -80, 10, 2, 1, false},
    {'p', 0.2, 5, -80, 10, 2, 7, false},
    {'D', 0.2, 5, -80, 10, 2, 11, false},
    {'q', 0.2, 5, -80, 10, 2, 3, false},
};

class Keys : public FrequencyWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, ChangeTheParameterFields)
{
    const KeyCase& c = GetParam();
    load("butterworth5");
    plots::NotifyFrequency(nullptr);
    design::table().filter[0].gain[0] = 999;   // stays unless the curves are computed again
    send(c.key);
    plots::EventsFrequency(nullptr);
    FrequencyParameters s = settings();
    EXPECT_NEAR(s.twmin, c.twmin, 1e-12 * c.twmin);
    EXPECT_NEAR(s.twmax, c.twmax, 1e-12 * c.twmax);
    EXPECT_DOUBLE_EQ(s.tgmin, c.tgmin);
    EXPECT_DOUBLE_EQ(s.tgmax, c.tgmax);
    EXPECT_EQ(s.slog, c.slog);
    EXPECT_EQ(s.splot, c.splot);
    EXPECT_EQ(design::table().filter[0].gain[0] != 999, c.recomputed);
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Key", p.key, "Log", p.slog, "Plot", p.splot, "From", p.tgmin, "To", p.tgmax);
                         });

TEST_F(FrequencyWindow, LinearPanAndStretch)
{
    FrequencyParameters s = settings();
    s.slog = 1;
    s.twmin = 0;
    s.twmax = 8;
    set(s);
    plots::NotifyFrequency(nullptr);
    // The steps build on one another, so their order matters. A quarter of the width 8 shifts by
    // 2, A halves the width from the minimum and R doubles it again. These values are exact in
    // binary and can be compared for equality.
    const std::pair<int, std::pair<double, double>> steps[] = {
        {'.', {2, 10}}, {',', {0, 8}}, {'A', {0, 4}}, {'R', {0, 8}}};
    for (const auto& [key, limits] : steps) {
        send(key);
        plots::EventsFrequency(nullptr);
        EXPECT_EQ(settings().twmin, limits.first) << static_cast<char>(key);
        EXPECT_EQ(settings().twmax, limits.second) << static_cast<char>(key);
    }
}

TEST_F(FrequencyWindow, LogarithmicScaleWithZeroMinimumStaysLinear)
{
    FrequencyParameters s = settings();
    s.twmin = 0;
    s.slog = 1;
    set(s);
    // The key asks for the logarithmic scale, but a minimum of 0 has no logarithm, so the stored
    // setting must end up linear again.
    send('L');
    plots::EventsFrequency(nullptr);
    EXPECT_EQ(settings().slog, 1);
}

}  // namespace
