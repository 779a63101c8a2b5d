#include "plots/views.h"

#include <gtest/gtest.h>

#include <vector>

#include "cascade/multipliers.h"
#include "cascade/number_format.h"
#include "design/table.h"
#include "plots/legend.h"
#include "plots/roots_window.h"
#include "tests/plots/canvas_fixture.h"
#include "tests/plots/reference_designs.h"

namespace {

using plots_test::CanvasTest;

// The main frame's canvas as the device holds it.
std::vector<int> frequency_picture()
{
    std::vector<int> picture;
    for (int y = 0; y < plots_test::kFrequencyHeight; ++y)
        for (int x = 0; x < plots_test::kFrequencyWidth; ++x)
            picture.push_back(platform::getpixel(x, y));
    return picture;
}

class ViewOwnership : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        static const auto designs = plots_test::load_reference_designs();
        designs.at("butterworth5").load_into(design::table().filter[0]);
    }
    // What the shell does at start-up for the views it owns.
    void connect()
    {
        plots::set_plot_windows({nullptr, &frequency_canvas, nullptr, &roots_canvas});
        plots::set_frequency_parameter_hooks({});
    }
    // As the toolkit runs a repaint procedure: in the text style it leaves after each one.
    static std::vector<int> repaint_frequency()
    {
        platform::settextstyle(platform::DEFAULT_FONT, 0, 1);
        plots::NotifyFrequency(nullptr);
        return frequency_picture();
    }
    static void key_frequency(int code, int x = 0, int y = 0)
    {
        send(code, x, y);
        plots::EventsFrequency(nullptr);
    }
    static void key_roots(int code, int x = 0, int y = 0)
    {
        send(code, x, y);
        plots::EventsRoots(nullptr);
    }
};

// A second program in the same process starts from the start-up scales, cursor, zoom,
// legends and settings, whatever the first one did with its own: it draws the picture
// the first one drew at start-up.
TEST_F(ViewOwnership, FreshViewsStartFromTheStartUpState)
{
    std::vector<int> start_up;
    {
        plots::Views first;
        plots::ViewsScope scope(first);
        connect();
        start_up = repaint_frequency();
    }

    plots::NotifyFrequency(nullptr);
    drag_frequency(100, 50, 300, 200);   // zoomed twice: 'Z' would go back to the first zoom
    drag_frequency(100, 50, 300, 200);
    key_frequency(' ', 200, 100);        // the cursor placed
    key_frequency(xview::KEY_RIGHT);
    key_frequency('P');                  // phase shown
    key_frequency('K');                  // legend hidden
    use_roots_canvas();
    plots::NotifyRoots(nullptr);
    key_roots('+');
    key_roots('N');
    use_frequency_canvas();
    cascade::NumberFormat q15;
    ASSERT_TRUE(cascade::parse_number_format("q15", q15));
    cascade::set_multiplier_format(q15);
    ASSERT_NE(plots::views().frequency.fcsr, 0);
    ASSERT_NE(plots::frequency_parameters().twmin, 0.2);

    {
        plots::Views fresh;
        plots::ViewsScope scope(fresh);
        EXPECT_EQ(plots::plot_windows().cfrequency, nullptr);   // nothing connected yet
        connect();
        EXPECT_EQ(repaint_frequency(), start_up);
        EXPECT_EQ(fresh.frequency.fcsr, 0);
        EXPECT_EQ(fresh.frequency.fcolcsr, -100);
        EXPECT_TRUE(plots::legend_shown(plots::kFrequencyLegend));
        EXPECT_EQ(fresh.roots.tdelta, 4);
        EXPECT_EQ(fresh.roots.root_numbers, 0);
        EXPECT_EQ(fresh.biquads.multiplier_format.kind, cascade::NumberFormat::Kind::exact);
        // 'Z' goes back to the start-up view, not to the one the other program left.
        key_frequency('Z');
        EXPECT_EQ(plots::frequency_parameters().twmin, 0.2);
        EXPECT_EQ(plots::frequency_parameters().tgmin, -80);
    }
    plots::views() = plots::Views{};   // the next test in this process starts afresh
}

// Scopes nest; each gives the views in force before it back, connections included.
TEST_F(ViewOwnership, ScopeGivesThePreviousViewsBack)
{
    plots::NotifyFrequency(nullptr);
    key_frequency(' ', 300, 100);
    const int16_t point = plots::views().frequency.fcsr;
    plots::Views& outer = plots::views();
    {
        plots::Views inner;
        plots::ViewsScope scope(inner);
        EXPECT_EQ(&plots::views(), &inner);
        connect();
        plots::NotifyFrequency(nullptr);
        key_frequency(' ', 500, 100);
        {
            plots::Views innermost;
            plots::ViewsScope nested(innermost);
            EXPECT_EQ(&plots::views(), &innermost);
        }
        EXPECT_EQ(&plots::views(), &inner);
        EXPECT_NE(inner.frequency.fcsr, point);
    }
    EXPECT_EQ(&plots::views(), &outer);
    EXPECT_EQ(plots::plot_windows().cfrequency, &frequency_canvas);
    EXPECT_EQ(outer.frequency.fcsr, point);
    key_frequency(xview::KEY_RIGHT);
    EXPECT_EQ(outer.frequency.fcsr, point + 1);
}

// Two programs' cursors, selections and zooms move each on their own views.
TEST_F(ViewOwnership, TwoViewsKeepSeparateCursors)
{
    plots::Views a, b;
    const auto in = [this](plots::Views& v, auto&& what) {
        plots::ViewsScope scope(v);
        connect();
        what();
    };
    in(a, [] {
        plots::NotifyFrequency(nullptr);
        key_frequency(' ', 150, 100);
    });
    in(b, [] {
        plots::NotifyFrequency(nullptr);
        key_frequency(' ', 450, 100);
    });
    const int16_t a_point = a.frequency.fcsr, b_point = b.frequency.fcsr;
    ASSERT_LT(a_point, b_point);
    in(a, [] { key_frequency(xview::KEY_RIGHT); });
    EXPECT_EQ(a.frequency.fcsr, a_point + 1);
    EXPECT_EQ(b.frequency.fcsr, b_point);

    in(a, [this] {
        use_roots_canvas();
        plots::NotifyRoots(nullptr);
        key_roots('-');
        const plots::DisplayedRoots r = plots::displayed_roots(design::table().filter[0]);
        key_roots(' ', plots::rlimx(r.scale * r.crosses->re[1]), plots::rlimy(r.scale * r.crosses->im[1]));
    });
    EXPECT_EQ(a.roots.tdelta, 8);
    EXPECT_EQ(b.roots.tdelta, 4);
    EXPECT_EQ(a.roots.rpolos, 1);
    EXPECT_NE(a.roots.xcsr, -100);
    EXPECT_EQ(b.roots.xcsr, -100);
}

}  // namespace
