#include <gtest/gtest.h>

#include <vector>

#include "mickey/mickey.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/script.h"
#include "tests/support/case_name.h"

using namespace mickey;

namespace {

bool script_over = false;
void note_end() { script_over = true; }

void play(const char* text)
{
    // Cleared before the script is installed, so a true value can come only from this script's
    // end. The assertion below leaves only this helper when it fails; the calling test carries on.
    script_over = false;
    ASSERT_TRUE(platform::use_script_text(text, "test", note_end));
}

// One turn of the toolkit's poll: a key for the application if there is one, else the
// pointer. Gives the key read (extended keys as 2000 + scan code), or -1.
int poll_once()
{
    // Keys are asked for before the pointer is read. Without a driver a key therefore takes two
    // turns: mouse_read offers it in the first, and mkbhit reports it in the second.
    if (mkbhit()) {
        const int c = platform::getch();
        // A zero from getch announces an extended key and the next getch gives its scan code:
        // Right arrives as 0 and 77 and is returned as 2077.
        return c ? c : 2000 + platform::getch();
    }
    mouse_read();
    return -1;
}

void fill_screen(int color)
{
    // The whole screen becomes the viewport first, because bar takes its coordinates relative to
    // the viewport.
    platform::setviewport(0, 0, 639, 479, 1);
    platform::setfillstyle(platform::SOLID_FILL, color);
    platform::bar(0, 0, 639, 479);
}

class Mickey : public ::testing::Test {
protected:
    void start(bool driver)
    {
        platform::use_headless_host();
        platform::reset_input();
        // Must come before mouse_init, which sets no_mouse from what it finds.
        platform::set_mouse_driver_installed(driver);
        int d = 0, m = 0;
        platform::initgraph(&d, &m, "");
        mouse_init();
    }
    void SetUp() override { start(true); }
    // The driver setting outlives the fixture, so a test that switched it off must not leave it so
    // for the next.
    void TearDown() override { platform::set_mouse_driver_installed(true); }
};

TEST_F(Mickey, InitCentresThePointerAndFindsTheDriver)
{
    const Pointer& mouse = pointer();
    EXPECT_EQ(mouse.mousex, 319);
    EXPECT_EQ(mouse.mousey, 239);
    EXPECT_EQ(mouse.cursor_x, 319);
    EXPECT_EQ(mouse.mouseb, 0);
    EXPECT_EQ(mouse.no_mouse, 0);
    EXPECT_EQ(mouse.key_step, 8);
    start(false);
    EXPECT_EQ(mouse.no_mouse, 1);
}

// The arrow: outlined white with its hot spot on the pointer, filled black, and what
// it covered comes back exactly when it goes.
TEST_F(Mickey, ArrowRestoresWhatItCovered)
{
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) platform::putpixel(x, y, (x * 7 + y * 3) % 16);
    std::vector<unsigned> before;
    for (int y = 200; y < 260; ++y)
        for (int x = 300; x < 360; ++x) before.push_back(platform::getpixel(x, y));
    mouse_move(320, 240);
    cursor_on();
    EXPECT_EQ(pointer().cursor_active, 1);
    EXPECT_EQ(platform::getpixel(320, 240), 15u);
    EXPECT_EQ(platform::getpixel(322, 242), 0u);
    cursor_on();   // already drawn: the saved block must not take the arrow in
    mouse_move(330, 250);   // moves the arrow along
    EXPECT_EQ(platform::getpixel(330, 250), 15u);
    cursor_off();
    cursor_off();
    EXPECT_EQ(pointer().cursor_active, 0);
    std::size_t i = 0;
    for (int y = 200; y < 260; ++y)
        for (int x = 300; x < 360; ++x) ASSERT_EQ(platform::getpixel(x, y), before[i++]) << x << "," << y;
}

TEST_F(Mickey, ArrowShape)
{
    fill_screen(9);
    mouse_move(100, 100);
    cursor_on();
    struct Probe {
        int dx, dy;
        unsigned color;
    };
    // Offsets are from the hot spot. Colour 15 is the outline, 0 the filling, and 9 the background
    // from fill_screen, which marks points the arrow must leave alone.
    for (const Probe p : {Probe{0, 0, 15}, {9, 0, 15}, {0, 9, 15}, {4, 9, 15}, {2, 2, 0}, {5, 5, 0},
                          {8, 8, 9}, {9, 9, 9}, {8, 1, 15}, {9, 2, 9}})
        EXPECT_EQ(platform::getpixel(100 + p.dx, 100 + p.dy), p.color) << p.dx << "," << p.dy;
}

// A caller may leave dotted lines or XOR mode behind (a grid, a rubber band): the arrow
// is drawn the same, and what the caller left is kept.
TEST_F(Mickey, ArrowIgnoresTheCallersLineStyleAndWriteMode)
{
    fill_screen(9);
    platform::setlinestyle(platform::DOTTED_LINE, 0, 1);
    platform::setwritemode(platform::XOR_PUT);
    mouse_move(100, 100);
    cursor_on();
    // The top and left edges are read pixel by pixel: a dotted line would leave gaps, and XOR of
    // white on the background would give 9 ^ 15 = 6 instead of 15.
    for (int dx = 0; dx <= 9; ++dx) EXPECT_EQ(platform::getpixel(100 + dx, 100), 15u) << dx;
    for (int dy = 0; dy <= 9; ++dy) EXPECT_EQ(platform::getpixel(100, 100 + dy), 15u) << dy;
    platform::linesettingstype line;
    platform::getlinesettings(&line);
    EXPECT_EQ(line.linestyle, platform::DOTTED_LINE);
    EXPECT_EQ(platform::getwritemode(), platform::XOR_PUT);
}

TEST_F(Mickey, ArrowAtTheCornerIsCutAndRestored)
{
    fill_screen(4);
    mouse_move(1000, 1000);
    EXPECT_EQ(pointer().mousex, 639);
    EXPECT_EQ(pointer().mousey, 479);
    cursor_on();
    EXPECT_EQ(platform::getpixel(639, 479), 15u);
    cursor_off();
    platform::setviewport(0, 0, 639, 479, 1);
    for (int y = 470; y < 480; ++y)
        for (int x = 630; x < 640; ++x) EXPECT_EQ(platform::getpixel(x, y), 4u);
}

TEST_F(Mickey, DrawingTheArrowKeepsTheCallersViewportColourAndPoint)
{
    platform::setviewport(10, 20, 300, 200, 0);
    platform::setcolor(3);
    // Comes after setviewport, which moves the current point to the viewport's origin. For the
    // same reason, drawing code that switches the viewport has to restore the point as well.
    platform::moveto(7, 8);
    cursor_on();
    cursor_off();
    platform::viewporttype v;
    platform::getviewsettings(&v);
    EXPECT_EQ(v.left, 10);
    EXPECT_EQ(v.top, 20);
    EXPECT_EQ(v.right, 300);
    EXPECT_EQ(v.bottom, 200);
    EXPECT_EQ(v.clip, 0);
    EXPECT_EQ(platform::getcolor(), 3);
    EXPECT_EQ(platform::getx(), 7);
    EXPECT_EQ(platform::gety(), 8);
}

TEST_F(Mickey, DriverPositionIsClampedToTheScreen)
{
    const Pointer& mouse = pointer();
    play("move -40 900\n");
    mouse_read();
    EXPECT_EQ(mouse.mousex, 0);
    EXPECT_EQ(mouse.mousey, 479);
    EXPECT_EQ(mouse.cursor_x, 0);
    EXPECT_EQ(mouse.cursor_y, 479);
}

// A script and the value expected in mouseb after one read: 1 left, 2 right, 4 middle. Shift with
// no button pressed must stay 0.
struct ButtonCase {
    const char* script;
    int16_t buttons;
};

class DriverButtons : public Mickey, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DriverButtons, AsRead)
{
    play(GetParam().script);
    mouse_read();
    EXPECT_EQ(pointer().mouseb, GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverButtons,
                         ::testing::Values(ButtonCase{"press left\n", 1}, ButtonCase{"press right\n", 2},
                                           ButtonCase{"press middle\n", 4},
                                           ButtonCase{"shift on\npress left\n", 4},   // Shift turns any button into 4
                                           ButtonCase{"capslock on\npress right\n", 4},
                                           ButtonCase{"shift on\n", 0}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.script);
                         });

TEST_F(Mickey, ScriptClickIsAPressAndThenARelease)
{
    const Pointer& mouse = pointer();
    play("click 100 50\n");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        mouse_read();
        seen.push_back(mouse.mouseb);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(mouse.mousex, 100);
    EXPECT_EQ(mouse.mousey, 50);
    EXPECT_TRUE(script_over);
}

// While a button is held the shift flags are read too; the pointer must not be put back
// where it was when the host moved it in between.
TEST_F(Mickey, EveryMoveOfADragIsRead)
{
    const Pointer& mouse = pointer();
    play("press\nmove 300 400\nmove 400 450\nrelease\n");
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 5; ++i) {
        mouse_read();
        if (seen.empty() || seen.back() != std::vector<int>{mouse.mousex, mouse.mousey, mouse.mouseb})
            seen.push_back({mouse.mousex, mouse.mousey, mouse.mouseb});
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{319, 239, 1}, {300, 400, 1}, {400, 450, 1}, {400, 450, 0}}));
}

TEST_F(Mickey, WithADriverKeysGoStraightToTheApplication)
{
    play("type \"a\"\nkey Right\n");
    cursor_on();
    EXPECT_EQ(poll_once(), 'a');
    EXPECT_EQ(poll_once(), 2077);
    EXPECT_EQ(pointer().mousex, 319);
}

// Starts over without a driver. The arrow has to be on, because with it hidden keys go straight to
// the application, as the last test shows.
class Emulation : public Mickey {
protected:
    void SetUp() override
    {
        start(false);
        cursor_on();
    }
};

TEST_F(Emulation, ScrollLockOnGivesArrowKeysToTheApplication)
{
    play("scrolllock on\nkey Up\nkey Left\n");
    EXPECT_EQ(poll_once(), 2072);
    EXPECT_EQ(poll_once(), 2075);
    EXPECT_EQ(pointer().mousex, 319);
    EXPECT_EQ(pointer().mousey, 239);
    EXPECT_EQ(emulation_active(), 0);
}

TEST_F(Emulation, ArrowKeysMoveByTheStep)
{
    const Pointer& mouse = pointer();
    play("key Up\nkey PgUp\nkey Right\nkey Home\nkey Down\nkey PgDn\nkey Left\n");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(poll_once(), -1);
    EXPECT_EQ(mouse.mousex, 319 + 32 - 8);
    EXPECT_EQ(mouse.mousey, 239 - 8 + 1);
    EXPECT_EQ(mouse.cursor_x, mouse.mousex);
    EXPECT_EQ(mouse.key_step, 8);
}

TEST_F(Emulation, EnterClicksOnceUnlessCapsLockHoldsIt)
{
    const Pointer& mouse = pointer();
    play("key Enter\n");
    mouse_read();
    EXPECT_EQ(mouse.mouseb, 1);
    mouse_read();
    EXPECT_EQ(mouse.mouseb, 0);

    play("capslock on\nkey Enter\n");
    for (int i = 0; i < 5; ++i) {
        mouse_read();
        EXPECT_EQ(mouse.mouseb, 1) << i;
    }
    play("key Enter\n");
    mouse_read();
    EXPECT_EQ(mouse.mouseb, 0);
}

TEST_F(Emulation, SpaceAndEscStandForTheOtherButtons)
{
    play("shift on\nkey Space\nkey Esc\n");
    mouse_read();
    EXPECT_EQ(pointer().mouseb, 2);
    mouse_read();
    EXPECT_EQ(pointer().mouseb, 6);
}

TEST_F(Emulation, LeftAtTheLeftEdgeStopsAtZero)
{
    mouse_move(3, 100);
    play("key PgUp\nkey Left\n");
    mouse_read();
    mouse_read();
    EXPECT_EQ(pointer().mousex, 0);
    EXPECT_EQ(pointer().mousey, 100);
}

TEST_F(Emulation, OtherKeyIsOfferedOnceThenDropped)
{
    play("key x\n");
    mouse_read();
    EXPECT_EQ(pointer().key_pending, 1);
    EXPECT_EQ(mkbhit(), 1);
    EXPECT_EQ(mkbhit(), 0);
    EXPECT_EQ(platform::getch(), 'x');   // still in the buffer for the application

    play("key y\n");
    mouse_read();   // offered
    mouse_read();   // not taken: dropped
    EXPECT_EQ(xkbhit(), 0);
    EXPECT_EQ(mkbhit(), 0);
}

// The line editor reads keys itself; a key offered before must not make the next read
// wait for (and swallow) a key that is not there yet.
TEST_F(Emulation, OfferedKeyReadElsewhereIsNotDroppedTwice)
{
    const Pointer& mouse = pointer();
    play("key x\n");
    mouse_read();
    EXPECT_EQ(mouse.key_pending, 1);
    EXPECT_EQ(platform::getch(), 'x');
    mouse_read();
    EXPECT_EQ(mouse.key_pending, 0);
    platform::feed_key(31, 's');
    mouse_read();
    EXPECT_EQ(mouse.key_pending, 1);
    EXPECT_EQ(mkbhit(), 1);
    EXPECT_EQ(platform::getch(), 's');
}

TEST_F(Emulation, OtherKeysReachTheApplicationThroughThePoll)
{
    play("type \"ok\"\nkey Del\n");
    std::vector<int> keys;
    // Three keys at two polls each need six turns; the two spare ones must return -1 and add
    // nothing.
    for (int i = 0; i < 8; ++i)
        if (const int k = poll_once(); k >= 0) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{'o', 'k', 2083}));
}

TEST_F(Emulation, WithoutTheArrowTheConsoleAnswers)
{
    cursor_off();
    play("key Enter\n");
    EXPECT_EQ(mkbhit(), 1);
    EXPECT_EQ(platform::getch(), 13);
}

}  // namespace
