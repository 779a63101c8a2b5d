// Limits and key sequences that must neither hang nor crash either window. Each case
// returning at all is the main check; the pixel maps must also stay inside the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "design/table.h"
#include "plots/colors.h"
#include "plots/frequency_window.h"
#include "plots/pixels.h"
#include "plots/roots_window.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "tests/plots/canvas_fixture.h"
#include "tests/plots/reference_designs.h"
#include "tests/support/case_name.h"

namespace {

using plots::FrequencyParameters;
using plots_test::CanvasTest;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class Robustness : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        static const auto designs = plots_test::load_reference_designs();
        designs.at("butterworth5").load_into(design::table().filter[0]);
        designs.at("chebyshev3_bp").load_into(design::table().filter[1]);
    }
    static void press(int key, int times)
    {
        for (int i = 0; i < times; ++i) {
            send(key, 300, 200);
            plots::EventsFrequency(nullptr);
        }
    }
    static void expect_inside_plot()
    {
        EXPECT_GE(plots::views().frequency.fcolcsr, -100);
        for (long double v : {0.0L, 1.0L, -1e30L, 1e30L}) {
            int16_t y = plots::flimy(v, plots::views().frequency.ag, plots::views().frequency.bg);
            EXPECT_TRUE(y >= plots::views().frequency.fymin && y <= plots::views().frequency.fymax);
            int16_t x = plots::flimx(v);
            EXPECT_TRUE(x >= plots::views().frequency.fxmin && x <= plots::views().frequency.fxmax);
        }
    }
};

struct LimitsCase {
    const char* what;
    double twmin, twmax, tgmin, tgmax, tdmin, tdmax;
    int16_t slog;
};

// GoogleTest prints a parameter through this operator, so a failing case is named by its text and
// not by its bytes.
std::ostream& operator<<(std::ostream& out, const LimitsCase& c) { return out << c.what; }

// The slog column is 2 for logarithmic and 1 for linear. The span below the resolution is real but
// tiny: 1 + 4e-16 rounds to the second double above 1, about 4.4e-16 away, so a grid step that
// divides it can vanish when added to 1.
const LimitsCase kLimits[] = {
    {"infinite maximum frequency, logarithmic", 0.2, kInf, -80, 10, -10, 50, 2},
    {"infinite maximum frequency, linear", 0.2, kInf, -80, 10, -10, 50, 1},
    {"both frequencies infinite", -kInf, kInf, -80, 10, -10, 50, 1},
    {"frequency not a number", kNaN, 5, -80, 10, -10, 50, 2},
    {"zero minimum, logarithmic", 0, 5, -80, 10, -10, 50, 2},
    {"negative limits, logarithmic", -5, -0.2, -80, 10, -10, 50, 2},
    {"reversed frequencies", 5, 0.2, -80, 10, -10, 50, 2},
    {"equal frequencies", 1, 1, -80, 10, -10, 50, 2},
    {"span below the resolution", 1, 1 + 4e-16, -80, 10, -10, 50, 1},
    {"six hundred decades", 1e-300, 1e300, -80, 10, -10, 50, 2},
    {"infinite gain limit", 0.2, 5, -kInf, 10, -10, 50, 2},
    {"gain limits not numbers", 0.2, 5, kNaN, kNaN, -10, 50, 2},
    {"reversed gains", 0.2, 5, 10, -80, -10, 50, 2},
    {"equal gains", 0.2, 5, 0, 0, 0, 0, 2},
    {"huge gains", 0.2, 5, -1e308, 1e308, -1e308, 1e308, 2},
};

class Limits : public Robustness, public ::testing::WithParamInterface<LimitsCase> {};

// Sends the bad limits through the three paths that use them: the repaint, the cursor keys, and a
// dragged zoom, which has to work out new limits from the bad ones. The maps are checked before
// the zoom and again after it, since the zoom may replace the limits.
TEST_P(Limits, RepaintCursorAndZoomReturn)
{
    const LimitsCase& c = GetParam();
    SCOPED_TRACE(c.what);
    FrequencyParameters s = settings();
    s.twmin = c.twmin;
    s.twmax = c.twmax;
    s.tgmin = c.tgmin;
    s.tgmax = c.tgmax;
    s.tdmin = c.tdmin;
    s.tdmax = c.tdmax;
    s.slog = c.slog;
    s.splot = 15;
    set(s);
    plots::NotifyFrequency(nullptr);
    expect_inside_plot();
    for (int key : {int{' '}, 2077, 2075}) {
        send(key, 300, 200);
        plots::EventsFrequency(nullptr);
    }
    drag_frequency(100, 50, 300, 200);
    expect_inside_plot();
}

INSTANTIATE_TEST_SUITE_P(Table, Limits, ::testing::ValuesIn(kLimits),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

struct PressCase {
    int key;
    int times;
    int16_t slog;
    double twmin, twmax, tgmin, tgmax;   // where the presses start
};

std::ostream& operator<<(std::ostream& out, const PressCase& c) { return out << "key " << c.key << " x" << c.times; }

// ',' and '.' reach zero and infinity; 'R' squares the ratio every time; '-' and the
// arrows run the gain limits out of range.
const PressCase kPresses[] = {
    {'.', 400, 2, 0.2, 5, -80, 10},
    {',', 400, 2, 0.2, 5, -80, 10},
    {'.', 40, 1, 1e300, 1e307, -80, 10},
    {',', 40, 1, -1e307, -1e300, -80, 10},
    {'R', 20, 2, 0.2, 5, -80, 10},
    {'R', 40, 1, 0, 1e300, -80, 10},
    {'A', 400, 2, 0.2, 5, -80, 10},
    {'-', 40, 2, 0.2, 5, -1e300, 1e300},
    {'+', 200, 2, 0.2, 5, -80, 10},
    {2072, 40, 2, 0.2, 5, 1e307, 1.7e308},
    {2080, 40, 2, 0.2, 5, -1.7e308, -1e307},
    {'L', 5, 2, 0.2, 5, -80, 10},
};

class Presses : public Robustness, public ::testing::WithParamInterface<PressCase> {};

// Repeats one key until the limits degenerate, then sends 2077 three times to show that a
// different key still returns from the state reached.
TEST_P(Presses, RepeatedKeysReturn)
{
    const PressCase& c = GetParam();
    FrequencyParameters s = settings();
    s.slog = c.slog;
    s.twmin = c.twmin;
    s.twmax = c.twmax;
    s.tgmin = c.tgmin;
    s.tgmax = c.tgmax;
    set(s);
    plots::NotifyFrequency(nullptr);
    press(c.key, c.times);
    press(2077, 3);
    expect_inside_plot();
}

INSTANTIATE_TEST_SUITE_P(Table, Presses, ::testing::ValuesIn(kPresses),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Key", p.key, "Times", p.times, "From", p.twmin, "To", p.twmax);
                         });

TEST_F(Robustness, DrawScalesOnImpossibleLimits)
{
    const long double inf = HUGE_VALL, nan = NAN;
    // Long double extremes, which the double fields of the settings could not carry. On the 80-bit
    // format 1 + 1e-19L is the very next value after 1, so no grid step fits between the two
    // limits.
    const long double limits[][4] = {
        {0.2L, inf, -80, 10}, {-inf, inf, -inf, inf}, {nan, nan, nan, nan}, {0, 5, -80, 10},
        {-1, -0.1L, -80, 10}, {1, 1 + 1e-19L, 1, 1 + 1e-19L}, {1e-4000L, 1e4000L, -1e4000L, 1e4000L},
        {5, 0.2L, 10, -80},
    };
    // Whatever the limits, the two axes are drawn where the plot's edges are.
    const unsigned axis = static_cast<unsigned>(plots::cor[0]), paper = (axis + 1) % 16;
    // The canvas is refilled with a colour other than the axis colour before every call; otherwise
    // an axis left by the previous limits would satisfy the pixel checks.
    for (const auto& l : limits)
        for (bool logarithmic : {false, true}) {
            platform::setfillstyle(platform::SOLID_FILL, static_cast<int>(paper));
            platform::bar(0, 0, plots_test::kFrequencyWidth - 1, plots_test::kFrequencyHeight - 1);
            plots::DrawScales(l[0], l[1], l[2], l[3], 50, 624, 3, 441, logarithmic, true);
            // Column 50 and row 441 are the left and bottom edges passed to DrawScales; 200 and
            // 300 are merely points along them.
            EXPECT_EQ(platform::getpixel(50, 200), axis) << "vertical axis, limits " << l[0] << ".." << l[1];
            EXPECT_EQ(platform::getpixel(300, 441), axis) << "horizontal axis, limits " << l[0] << ".." << l[1];
        }
}

TEST_F(Robustness, CanvasesTooSmallForAPlot)
{
    const plots::FrequencyView& fv = plots::views().frequency;
    for (int size : {0, 10, 55}) {
        frequency_canvas.width = frequency_canvas.height = static_cast<int16_t>(size);
        roots_canvas.width = roots_canvas.height = static_cast<int16_t>(size);
        plots::NotifyFrequency(nullptr);
        press(' ', 1);
        plots::NotifyRoots(nullptr);
        send(' ', 5, 5);
        plots::EventsRoots(nullptr);
        // The plot's edges follow the canvas even when they cross, and the maps keep
        // every value between them.
        EXPECT_EQ(fv.fxmax, size - 5);
        EXPECT_EQ(fv.fymax, size - 11);
        for (long double v : {0.0L, 1.0L, -1e30L, 1e30L}) {
            const int16_t x = plots::flimx(v), y = plots::flimy(v, fv.ag, fv.bg);
            EXPECT_TRUE(x >= std::min(fv.fxmin, fv.fxmax) && x <= std::max(fv.fxmin, fv.fxmax));
            EXPECT_TRUE(y >= std::min(fv.fymin, fv.fymax) && y <= std::max(fv.fymin, fv.fymax));
        }
    }
}

// Converting NaN, infinity or an oversized value to an integer is undefined in C++, so both
// helpers must decide before the cast. clamped_pixel always yields a pixel, and 99.5 rounds up to
// 100. drawable_pixel refuses NaN and minus infinity but caps a large finite value at 32000, which
// still fits in int16_t.
TEST(Pixels, NotANumberAndInfinityNeverReachTheDevice)
{
    EXPECT_EQ(plots::clamped_pixel(NAN, 3, 441, 441), 441);
    EXPECT_EQ(plots::clamped_pixel(HUGE_VALL, 3, 441, 441), 441);
    EXPECT_EQ(plots::clamped_pixel(-HUGE_VALL, 3, 441, 441), 3);
    EXPECT_EQ(plots::clamped_pixel(99.5L, 3, 441, 441), 100);
    int out = 7;
    EXPECT_FALSE(plots::drawable_pixel(NAN, out));
    EXPECT_FALSE(plots::drawable_pixel(-HUGE_VALL, out));
    // ASSERT rather than EXPECT, because out is meaningful only after a successful call.
    ASSERT_TRUE(plots::drawable_pixel(1e30L, out));
    EXPECT_EQ(out, 32000);
}

class RootsRobustness : public Robustness {
protected:
    void SetUp() override
    {
        Robustness::SetUp();
        use_roots_canvas();
        plots::views().roots.txmin = plots::views().roots.tymin = -2;
        plots::views().roots.tdelta = 4;
    }
};

// tdelta is long double because the starting sides, such as 1e-4900 and 1e4931, lie near the ends
// of the 80-bit range.
struct RootsPressCase {
    int key;
    int times;
    long double tdelta;   // where the presses start
};

std::ostream& operator<<(std::ostream& out, const RootsPressCase& c) { return out << "key " << c.key << " x" << c.times; }

// About sixty '+' make the grid step smaller than the resolution of the view's corner;
// '-' runs the view out of range.
const RootsPressCase kRootsPresses[] = {
    {'+', 200, 4}, {'+', 100, 1e-4900L}, {'-', 40, 1e4920L}, {2077, 40, 1e4931L}, {2080, 40, 1e4931L},
};

class RootsPresses : public RootsRobustness, public ::testing::WithParamInterface<RootsPressCase> {};

TEST_P(RootsPresses, RepeatedKeysReturn)
{
    const RootsPressCase& c = GetParam();
    plots::RootsView& rv = plots::views().roots;
    rv.tdelta = c.tdelta;
    rv.txmin = rv.tymin = 1;   // off zero, so that small steps lose resolution
    for (int i = 0; i < c.times; ++i) {
        send(c.key);
        plots::EventsRoots(nullptr);
    }
    send(' ', 100, 100);
    plots::EventsRoots(nullptr);
    send(1001, 60, 20, 1);
    plots::EventsRoots(nullptr);
    send(xview::LOC_DRAG, 60, 120, 1);
    plots::EventsRoots(nullptr);
    send(xview::LOC_MOVE, 60, 120, 0);
    plots::EventsRoots(nullptr);
    int16_t x = plots::rlimx(0), y = plots::rlimy(0);
    EXPECT_TRUE(x >= rv.rxmin && x <= rv.rxmax);
    EXPECT_TRUE(y >= rv.rymin && y <= rv.rymax);
}

INSTANTIATE_TEST_SUITE_P(Table, RootsPresses, ::testing::ValuesIn(kRootsPresses),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Key", p.key, "Times", p.times, "Delta", p.tdelta);
                         });

}  // namespace
