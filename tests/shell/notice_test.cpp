#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/screen.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "shell/notice.h"
#include "started_program.h"
#include "step_host.h"

namespace {

using namespace shell;
using testing_support::buttons;
using testing_support::move;
using testing_support::PlayedSteps;
using testing_support::run;

// A copy of the whole screen, one byte per pixel, so a later drawing cannot change the picture
// held for comparison.
std::vector<uint8_t> screen()
{
    const uint8_t* p = platform::screen_pixels();
    return {p, p + platform::kScreenWidth * platform::kScreenHeight};
}

// Moves to the middle of a notice button, read while the notice is shown; a missing
// notice is counted instead.
int notices_missed = 0;
testing_support::StepHost::Step press(xview::xv_object* const* button)
{
    return run([button] {
        if (!session().notice.fnotice) {
            ++notices_missed;
            return;
        }
        const xview::xv_object* b = *button;
        platform::feed_pointer(session().notice.fnotice->x + 5 + b->x + 10,
                               session().notice.fnotice->y + 22 + b->y + 5);
    });
}

class Notice : public testing_support::StartedProgram {};

TEST_F(Notice, NoKeepsEverythingAndYesEndsTheLoop)
{
    xview::Toolkit& tk = xview::toolkit();
    const std::vector<uint8_t> before = screen();
    int width = 0;
    {
        PlayedSteps steps({run([&] { width = session().notice.fnotice->width; }), press(&session().notice.btno),
                           buttons(1), buttons(0)});
        ask_to_quit();
    }
    EXPECT_EQ(width, 179);   // "Quit?" is far narrower than the minimum
    EXPECT_FALSE(quit_confirmed());
    EXPECT_EQ(tk.xv_end, 0);
    EXPECT_EQ(tk.active_w, windows().fapproximation);
    EXPECT_EQ(tk.wallpaper, 0);
    EXPECT_EQ(session().notice.fnotice, nullptr);
    EXPECT_TRUE(screen() == before) << "the notice left pixels behind";

    {
        PlayedSteps steps({press(&session().notice.btyes), buttons(1), buttons(0)});
        ask_to_quit();
    }
    EXPECT_TRUE(quit_confirmed());
    EXPECT_EQ(tk.xv_end, 1);
    tk.xv_end = 0;
}

TEST_F(Notice, OpensWithThePointerOnNo)
{
    int x = 0, y = 0, no_x = 0, no_y = 0;
    {
        PlayedSteps steps({run([&] {
                               int b;
                               platform::mouse_status(&b, &x, &y);
                               no_x = session().notice.fnotice->x + 5 + session().notice.btno->x;
                               no_y = session().notice.fnotice->y + 22 + session().notice.btno->y;
                           }),
                           press(&session().notice.btno), buttons(1), buttons(0)});
        EXPECT_EQ(notice("Quit?"), 0);
    }
    EXPECT_GE(x, no_x);
    EXPECT_LE(x, no_x + 30);
    EXPECT_GE(y, no_y);
    EXPECT_LE(y, no_y + 12);
}

TEST_F(Notice, WideTextWidensTheBoxAndCentresIt)
{
    const char* text = "A notice text that is a good deal wider than the minimum";
    int width = 0, x = 0, y = 0;
    {
        PlayedSteps steps({run([&] {
                               width = session().notice.fnotice->width;
                               x = session().notice.fnotice->x;
                               y = session().notice.fnotice->y;
                           }),
                           press(&session().notice.btno), buttons(1), buttons(0)});
        notice(text);
    }
    int expected = platform::textwidth(text) + 20;
    EXPECT_EQ(width, expected);
    EXPECT_EQ(x, (639 - expected) / 2);
    EXPECT_EQ(y, 220);
}

TEST_F(Notice, WithoutInputTheAnswerIsNoAndTheScreenIsRestored)
{
    const std::vector<uint8_t> before = screen();
    EXPECT_EQ(notice("Quit?"), 0);
    EXPECT_EQ(xview::toolkit().active_w, windows().fapproximation);
    EXPECT_EQ(xview::toolkit().xv_end, 0);
    EXPECT_TRUE(screen() == before) << "the notice stayed on the screen";
}

// Closing the desktop window reaches the program as a request between events.
TEST_F(Notice, DesktopCloseAsksQuitLikeTheMenu)
{
    notices_missed = 0;
    {
        PlayedSteps steps({run([] { platform::request_quit(); }), move(300, 100), move(310, 100),
                           press(&session().notice.btno), buttons(1), buttons(0), move(176, 52), buttons(1),
                           buttons(0)});
        xview::xv_main_loop(windows().fapproximation);
    }
    EXPECT_EQ(notices_missed, 0) << "no Quit? notice";
    EXPECT_EQ(panels().stype->value, 2) << "the program did not go on after no";   // "high-pass" was clicked
}

TEST_F(Notice, OnlyOneNoticeAtATime)
{
    int inner = -1;
    xview::xv_object* outer = nullptr;
    xview::xv_object* during = nullptr;
    {
        PlayedSteps steps({run([&] {
                               outer = session().notice.fnotice;
                               inner = notice("Again?");
                               during = session().notice.fnotice;
                           }),
                           press(&session().notice.btno), buttons(1), buttons(0)});
        EXPECT_EQ(notice("Quit?"), 0);
    }
    EXPECT_EQ(inner, 0);
    EXPECT_NE(outer, nullptr);
    EXPECT_EQ(during, outer);
    EXPECT_EQ(session().notice.fnotice, nullptr);
    EXPECT_EQ(xview::toolkit().active_w, windows().fapproximation);
}

}  // namespace
