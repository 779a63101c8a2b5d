// The program as a user meets it: presses that land where they were made, menus that
// cancel, keys that follow the pointer and windows that show the values in force.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/table.h"
#include "platform/beep.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "plots/frequency_window.h"
#include "plots/views.h"
#include "scripted_session.h"
#include "shell/layout.h"

namespace {

using namespace shell;
using namespace testing_support;

class Interaction : public StartedProgram {};

// (550, 100) shows the response plot beside the Approximation window.
const std::string kOverThePlot = "move 550 100\n";

std::vector<uint8_t> screen_rectangle(int left, int top, int right, int bottom)
{
    std::vector<uint8_t> pixels;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            pixels.push_back(platform::screen_pixels()[y * platform::kScreenWidth + x]);
    return pixels;
}

TEST_F(Interaction, PressMadeWhileEditingIsDroppedNotReplayedAfterEnter)
{
    const shell::Panels& p = shell::panels();
    // Clicked while the order is being edited, "Chebyshev" would have been chosen once
    // Enter closed the editor.
    play(click(field_place(p.torder)) + "type \"7\"\n" + click(choice_place(p.spolynomial, 2)) +
         "key Enter\nmove 300 300\n");
    EXPECT_EQ(p.torder->int_value, 7);
    EXPECT_EQ(p.spolynomial->value, 1);
}

TEST_F(Interaction, RightPressOverAFrameBelowOpensTheMenuWithoutRaisingIt)
{
    ASSERT_EQ(xview::toolkit().active_w, windows().fapproximation);
    MessagesSince messages;
    play(kOverThePlot + "press right\nrelease\nkey Esc\n");
    EXPECT_EQ(xview::toolkit().active_w, windows().fapproximation);
    EXPECT_EQ(messages.text(), "");
}

TEST_F(Interaction, PressOutsideTheMenuRunsNothing)
{
    MessagesSince messages;
    // Over "list all designs", then away to the plot, where the left press is made.
    play("move 400 62\npress right\nrelease\nmove 420 " + std::to_string(62 + 8 * 6 + 11) + "\nmove 600 420\n" +
         "press left\nrelease\n");
    EXPECT_EQ(messages.text(), "");
    EXPECT_EQ(xview::toolkit().active_w, windows().fapproximation);
}

TEST_F(Interaction, PlotKeysFollowThePointerWhateverWindowIsOnTop)
{
    const std::vector<uint8_t> panel = screen_rectangle(7, 24, 452, 201);
    const long beeps = platform::beep_count();
    play(kOverThePlot + "key +\n");
    EXPECT_DOUBLE_EQ(panels().tgmax->real_value, -35);   // halfway from 10 down to -80
    EXPECT_EQ(xview::toolkit().active_w, windows().fapproximation);
    EXPECT_EQ(screen_rectangle(7, 24, 452, 201), panel) << "the Approximation window was drawn over";
    EXPECT_EQ(platform::beep_count(), beeps);
}

// The parameters window, open below the plot, is drawn with the new limits where it lies,
// so its "Apply" uses what it shows.
TEST_F(Interaction, ParametersWindowShowsTheLimitsTheKeysSet)
{
    const shell::Panels& p = shell::panels();
    play(menu_command(2));
    ASSERT_TRUE(windows().fparameters->is_open);
    const double gmin = p.tgmin->real_value, gmax = p.tgmax->real_value;
    const double wmin = p.twmin->real_value, wmax = p.twmax->real_value;
    // (100, 350) shows the plot below the limits window.
    play("move 100 350\nkey +\nkey A\n");
    EXPECT_EQ(xview::toolkit().active_w, windows().fparameters);
    EXPECT_DOUBLE_EQ(p.tgmax->real_value, (gmax + gmin) / 2);
    EXPECT_DOUBLE_EQ(p.twmax->real_value, wmin * std::sqrt(wmax / wmin));
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", (gmax + gmin) / 2);
    EXPECT_STREQ(p.tgmax->text_value, shown);
    std::snprintf(shown, sizeof shown, "%g", p.twmax->real_value);
    EXPECT_STREQ(p.twmax->text_value, shown);
}

TEST_F(Interaction, ZoomKeysNeverLeaveAnInfiniteViewAndZGoesBack)
{
    const shell::Panels& p = shell::panels();
    play(click(button_place(p.bapplyapprox)));
    ASSERT_EQ(xview::toolkit().active_w, windows().ffrequency);
    const long beeps = platform::beep_count();
    std::string keys = "move 300 200\n";
    for (int i = 0; i < 12; ++i)
        keys += "key R\n";
    MessagesSince messages;
    play(keys);
    EXPECT_TRUE(std::isfinite(p.twmax->real_value));
    EXPECT_GT(platform::beep_count(), beeps);
    EXPECT_EQ(messages.text().find("* "), std::string::npos) << messages.text();
    // A plain click gives the canvas nothing to zoom to and keeps the view to go back to.
    play("click 300 200 left\nkey Z\n");
    EXPECT_DOUBLE_EQ(p.twmin->real_value, 0.2);
    EXPECT_DOUBLE_EQ(p.twmax->real_value, 5);
    EXPECT_DOUBLE_EQ(p.tgmin->real_value, -80);
    EXPECT_DOUBLE_EQ(p.tgmax->real_value, 10);
}

// The cursor, drawn before the biquad outputs are drawn over it, leaves nothing behind
// when it moves on: the column where it stood looks as it does without it.
TEST_F(Interaction, CursorLeavesNoTraceAfterTheBiquadOutputs)
{
    const shell::Panels& p = shell::panels();
    const std::string biquads = menu_command(8) + click(button_place(p.bautobiquad)) + click(button_place(p.bbiquad));
    MessagesSince messages;
    play(click(button_place(p.bapplyapprox)) + biquads);
    ASSERT_EQ(design::table().filter[0].biquadsdesigned, 1) << messages.text();
    const int column = windows().ffrequency->viewport[0] + 500;
    const std::vector<uint8_t> clean = screen_rectangle(column - 1, 30, column + 1, 440);
    std::string keys = "move " + std::to_string(column) + " 200\nkey Space\n" + biquads + "move 300 200\n";
    for (int i = 0; i < 10; ++i)
        keys += "key Left\n";
    play(keys);
    EXPECT_NE(plots::views().frequency.fcolcsr, -100);
    EXPECT_EQ(screen_rectangle(column - 1, 30, column + 1, 440), clean);
}

// Switching designs while the pairing window is open shows the table of the design now
// in use, where the window lies: here beside the Approximation window, in full view.
TEST_F(Interaction, PairingWindowShowsTheDesignInUse)
{
    play(type_into(panels().torder, "3") + click(button_place(panels().bapplyapprox)) + menu_command(1) +
         type_into(panels().tnumber, "2") + type_into(panels().torder, "7") +
         click(button_place(panels().bapplyapprox)));
    ASSERT_EQ(design::table().filter[0].designed, 1);
    ASSERT_EQ(design::table().filter[1].designed, 1);
    const int16_t x = windows().fbiquad->x, y = windows().fbiquad->y;
    windows().fbiquad->x = 180;
    windows().fbiquad->y = 260;
    // The menu is opened over the plot, the pairing table takes right presses itself;
    // "Auto" pairs and designs the sections, which brings the plot back to the top.
    auto menu_over_plot = [](int item) {
        return "move 550 210\npress right\nrelease\nmove 570 " + std::to_string(210 + 8 * item + 11) +
               "\npress left\nrelease\n";
    };
    play(menu_over_plot(8) + click(button_place(panels().bautobiquad)) + menu_over_plot(8) + menu_over_plot(1));
    ASSERT_TRUE(windows().fbiquad->is_open);
    ASSERT_TRUE(windows().fapproximation->is_open);
    auto table = [] { return screen_rectangle(180, 260, 180 + 445, 260 + 177); };
    const std::vector<uint8_t> second = table();
    play(type_into(panels().tnumber, "1"));
    EXPECT_NE(table(), second) << "the pairing window still shows the seventh-order design";
    windows().fbiquad->x = x;
    windows().fbiquad->y = y;
}

}  // namespace
