// The plot windows inside the real toolkit: the repaint completion asks for, and the
// menu's "poles and zeros".
#include <gtest/gtest.h>

#include "design/table.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "plots/roots_window.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "plots/windows.h"
#include "tests/plots/canvas_fixture.h"
#include "tests/support/message_capture.h"
#include "tests/xview/toolkit_fixture.h"

namespace {

using plots_test::CanvasTest;

// Builds the main window and the two windows above it with real toolkit objects, whose canvases
// call the same notify and event procedures that the canvas tests call by hand.
class PlotWindowsInToolkit : public xview_test::Toolkit {
protected:
    void SetUp() override
    {
        Toolkit::SetUp();
        using namespace xview;
        design::PrepareDesignTable();
        plots::set_frequency_parameter_hooks({});
        main = frame(0, 0, 639, 479, "Vorin");
        // The attribute list is variadic and the final 0 ends it.
        cfrequency = create(main, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0,
                            PANEL_NOTIFY_PROC, plots::NotifyFrequency, WIN_EVENT_PROC, plots::EventsFrequency, 0);
        parameters = frame(314, 39, 319, 219, "Frequency response parameters");
        froots = frame(0, 259, 354, 220, "Poles and Zeros");
        croots = create(froots, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0,
                        PANEL_NOTIFY_PROC, plots::NotifyRoots, WIN_EVENT_PROC, plots::EventsRoots, 0);
        // RedrawFrequency and ShowPolesAndZeros take no window arguments, so they depend on this
        // registration.
        plots::set_plot_windows({main, cfrequency, froots, croots});
    }
    void TearDown() override
    {
        // Withdrawn before the toolkit goes down, so that plots keeps no pointer to a window of a
        // finished test.
        plots::set_plot_windows({});
        Toolkit::TearDown();
    }

    xview::xv_object *main = nullptr, *cfrequency = nullptr, *parameters = nullptr;
    xview::xv_object *froots = nullptr, *croots = nullptr;
};

TEST_F(PlotWindowsInToolkit, RedrawClosesTheWindowsAboveAndRepaints)
{
    xview::open_window(main);
    xview::open_window(froots);
    xview::open_window(parameters);
    ASSERT_EQ(xview::toolkit().active_w, parameters);
    plots::FrequencyParameters s = plots::frequency_parameters();
    s.tgmax = 20;
    plots::store_frequency_parameters(s);

    plots::RedrawFrequency();
    EXPECT_EQ(xview::toolkit().active_w, main);
    EXPECT_FALSE(parameters->is_open);
    EXPECT_FALSE(froots->is_open);
    EXPECT_EQ(plots::views().frequency.fxmax, cfrequency->width - 5);
    EXPECT_TRUE(CanvasTest::shows_text(30, 0, "20", platform::DEFAULT_FONT, 1, 15));
}

TEST_F(PlotWindowsInToolkit, PolesAndZerosOpensThenRepaints)
{
    testing_support::MessageCapture messages;
    xview::open_window(main);
    design::table().filter[0].Es.degree = 1;
    design::table().filter[0].poles.re[1] = -1;
    design::table().filter[0].designed = 1;

    plots::ShowPolesAndZeros();
    EXPECT_EQ(xview::toolkit().active_w, froots);
    plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.rymax, croots->height - 11);

    rv.xcsr = 7;
    plots::ShowPolesAndZeros();
    EXPECT_EQ(rv.xcsr, -100);   // painted again, since it was open already
    EXPECT_EQ(messages.text(), "");
}

}  // namespace
