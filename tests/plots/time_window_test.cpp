#include "plots/time_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/views.h"
#include "plots/windows.h"
#include "tests/support/message_capture.h"
#include "tests/support/small_designs.h"

namespace {

using plots::TimeKind;

constexpr int kWidth = 389, kHeight = 232;

// Design 2: H = 0.5 / (u^2 + 2u + 2) with u = s / 6.25, whose impulse response is
// 3.125 e^(-6.25 t) sin(6.25 t); design 3: 3.5 (1 - 0.25 / z) at 10 Hz.
void two_designs()
{
    design::Design continuous = testing_support::small_continuous_design();
    testing_support::small_digital_design();
    design::Design& d = design::table().filter[2];
    d.sampling = 10;
    d.npoles = d.Ez.degree;
    d.nzeros = d.Pz.degree;
    d.nbiquads = 1;
    continuous.gain = design::table().filter[1].gain;
    continuous.phase = design::table().filter[1].phase;
    continuous.delay = design::table().filter[1].delay;
    continuous.npoles = 2;
    continuous.nbiquads = 1;
    std::snprintf(continuous.title, sizeof continuous.title, "analog");
    design::table().filter[1] = continuous;
}

long double exact_impulse(long double t) { return 3.125L * std::exp(-6.25L * t) * std::sin(6.25L * t); }

class TimeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        int driver = 0, mode = 0;
        platform::initgraph(&driver, &mode, "");
        two_designs();
        canvas.width = kWidth;
        canvas.height = kHeight;
        plots::set_plot_windows({nullptr, nullptr, nullptr, nullptr, nullptr, &canvas});
        platform::setviewport(6, 23, 6 + kWidth - 1, 23 + kHeight - 1, 1);
        time_view = plots::TimeAxes{};
        time_cursor = plots::TimeCursor{};
        plots::show_all_legends();
        plots::NotifyTime(nullptr);
    }
    void TearDown() override { plots::set_plot_windows({}); }

    static void send(int code, int x = 0, int y = 0, int buttons = 0)
    {
        xview::toolkit().ie_code = static_cast<int16_t>(code);
        xview::toolkit().ie_locx = static_cast<int16_t>(x);
        xview::toolkit().ie_locy = static_cast<int16_t>(y);
        xview::toolkit().ie_shiftcode = static_cast<int16_t>(buttons);
        plots::EventsTime(nullptr);
    }
    int column(long double t) const { return static_cast<int>(std::lround(time_plot.at * t + time_plot.bt)); }
    int row(long double v) const { return static_cast<int>(std::lround(time_plot.av * v + time_plot.bv)); }
    static int pixel(int x, int y) { return static_cast<int>(platform::getpixel(x, y)); }

    xview::xv_object canvas{};
    plots::TimeAxes& time_view = plots::views().time.axes;
    plots::TimePlot& time_plot = plots::views().time.plot;
    plots::TimeCursor& time_cursor = plots::views().time.cursor;
};

// The first view runs from 0 until the slower design has settled and holds every value
// of both, the digital one's 3.5 at n = 0 included.
TEST_F(TimeWindow, FirstViewHoldsBothDesigns)
{
    EXPECT_EQ(time_view.tmin, 0);
    EXPECT_GT(time_view.tmax, 199 / 10.0L - 1e-9L);   // the digital design's 200 samples
    EXPECT_GT(time_view.vmax, 3.5L);
    EXPECT_LT(time_view.vmin, -0.875L);
    EXPECT_LT(time_view.vmax, 4);
    // Design 2's curve passes through its peak, drawn in its colour.
    const long double t = std::atan(1.0L) / 6.25L;
    EXPECT_EQ(pixel(column(t), row(exact_impulse(t))), plots::cor[1]);
}

// The cursor goes to the design whose curve passes nearest the pointer and reads its
// exact value there; the arrows then step through one design's samples.
TEST_F(TimeWindow, CursorReadsTheNearestDesign)
{
    send('S');
    ASSERT_EQ(time_view.kind, TimeKind::step);
    send(' ', column(0.5L), row(2.625L));
    EXPECT_EQ(time_cursor.design, 2);
    send(2077);
    send(2077);
    EXPECT_NEAR(static_cast<double>(time_cursor.t), 0.7, 0.051);
    send(' ', column(0.3L), row(0.25L));
    EXPECT_EQ(time_cursor.design, 1);
    EXPECT_EQ(time_cursor.column, column(time_cursor.t));
    const long double u = 6.25L * time_cursor.t;
    const long double step = 0.25L * (1 - std::exp(-u) * (std::cos(u) + std::sin(u)));
    EXPECT_EQ(time_cursor.row, row(step));
}

// A rectangle dragged down and to the right becomes the view; 'Z' goes back to the view
// before it, and one dragged upwards changes nothing.
TEST_F(TimeWindow, RectangleZoomAndBack)
{
    const plots::TimeAxes before = time_view;
    const int x1 = column(1), x2 = column(3), y1 = row(2), y2 = row(1);
    send(xview::LEFT_PRESS, x1, y1, 1);
    send(xview::LOC_DRAG, x2, y2, 1);
    send(xview::LOC_MOVE, x2, y2, 0);
    EXPECT_FALSE(time_view.automatic);
    EXPECT_NEAR(static_cast<double>(time_view.tmin), 1, 0.1);
    EXPECT_NEAR(static_cast<double>(time_view.tmax), 3, 0.1);
    EXPECT_NEAR(static_cast<double>(time_view.vmin), 1, 0.05);
    EXPECT_NEAR(static_cast<double>(time_view.vmax), 2, 0.05);
    const plots::TimeAxes zoomed = time_view;
    send(xview::LEFT_PRESS, 200, 150, 1);
    send(xview::LOC_DRAG, 250, 100, 1);
    send(xview::LOC_MOVE, 250, 100, 0);
    EXPECT_EQ(time_view.tmax, zoomed.tmax);
    send('z');
    EXPECT_TRUE(time_view.automatic);
    EXPECT_EQ(time_view.tmax, before.tmax);
}

// The keys of the response window: quarters of the ranges, halving and doubling.
TEST_F(TimeWindow, KeysMoveTheView)
{
    struct Case {
        int key;
        long double tmin, tmax, vmin, vmax;   // as fractions of the first view's ranges
    };
    const plots::TimeAxes first = time_view;
    const long double dt = first.tmax - first.tmin, dv = first.vmax - first.vmin;
    for (const Case& c : {Case{'.', 0.25L, 1.25L, 0, 1}, Case{',', -0.25L, 0.75L, 0, 1}, Case{'a', 0, 0.5L, 0, 1},
                          Case{'r', 0, 2, 0, 1}, Case{2072, 0, 1, 0.25L, 1.25L}, Case{2080, 0, 1, -0.25L, 0.75L},
                          Case{'+', 0, 1, 0, 0.5L}, Case{'-', 0, 1, 0, 2}}) {
        SCOPED_TRACE(c.key);
        time_view = first;
        send(c.key);
        EXPECT_FALSE(time_view.automatic);
        EXPECT_NEAR(static_cast<double>(time_view.tmin), static_cast<double>(first.tmin + c.tmin * dt), 1e-12);
        EXPECT_NEAR(static_cast<double>(time_view.tmax), static_cast<double>(first.tmin + c.tmax * dt), 1e-12);
        EXPECT_NEAR(static_cast<double>(time_view.vmin), static_cast<double>(first.vmin + c.vmin * dv), 1e-12);
        EXPECT_NEAR(static_cast<double>(time_view.vmax), static_cast<double>(first.vmin + c.vmax * dv), 1e-12);
    }
}

// Panned before t = 0 the responses are zero there, as nothing has arrived yet; a canvas
// too small for a plot draws and answers the keys without harm.
TEST_F(TimeWindow, BeforeTheStartAndOnATinyCanvas)
{
    send(',');
    send(',');
    ASSERT_LT(time_view.tmin, 0);
    EXPECT_EQ(pixel(column(time_view.tmin / 2), row(0)), plots::cor[1]);
    for (int size : {0, 10, 55}) {
        canvas.width = canvas.height = static_cast<int16_t>(size);
        plots::NotifyTime(nullptr);
        for (int key : {int{' '}, 2077, int{'+'}, int{'a'}, int{'s'}, int{'z'}})
            send(key, 5, 5);
        EXPECT_LT(time_plot.left, time_plot.right);
    }
}

// Values too small to be written out beside the axis are labelled in a power of ten,
// named once under the axis title.
TEST_F(TimeWindow, SmallValuesAreLabelledInAPowerOfTen)
{
    auto power_pixels = [&] {
        int n = 0;
        for (int y = time_plot.top + 12; y < time_plot.top + 20; ++y)
            for (int x = time_plot.left + 3; x < time_plot.left + 43; ++x)
                n += pixel(x, y) == plots::cor[0];
        return n;
    };
    EXPECT_EQ(power_pixels(), 0);
    design::table().filter[2].designed = 0;
    design::table().filter[1].Ps.cte *= 1e-3L;
    plots::NotifyTime(nullptr);
    EXPECT_LT(time_view.vmax, 2e-3L);
    EXPECT_GT(power_pixels(), 20);   // "x1e-3"
}

// 'K' hides the legend and shows it again; the legend names each design in its colour.
TEST_F(TimeWindow, LegendHidesWithK)
{
    EXPECT_EQ(plots::legend_line(design::table().filter[1], 1), "2 analog Butterworth 5");
    design::Design imported = design::table().filter[1];
    imported.polynomial = imported.inverse = imported.rational = 0;
    EXPECT_EQ(plots::legend_line(imported, 1), "2 analog imported 5");
    auto legend_pixels = [&] {
        int n = 0;
        for (int y = time_plot.top; y < time_plot.top + 25; ++y)
            for (int x = time_plot.right - 120; x < time_plot.right; ++x)
                n += pixel(x, y) == plots::cor[2];
        return n;
    };
    EXPECT_GT(legend_pixels(), 10);
    send('k');
    EXPECT_FALSE(plots::legend_shown(plots::kTimeLegend));
    EXPECT_EQ(legend_pixels(), 0);
    send('K');
    EXPECT_GT(legend_pixels(), 10);
}

}  // namespace
