#include <gtest/gtest.h>

#include "device_fixture.h"
#include "platform/beep.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/memory.h"
#include "tests/support/case_name.h"

using namespace platform;

using Input = Device;

TEST_F(Input, PointerIsClampedToTheDriverRanges)
{
    EXPECT_NE(mouse_reset(), 0);
    int b, x, y;
    mouse_status(&b, &x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    mouse_set_x_range(10, 100);
    // The bounds are put in order, giving 20 to 300, so the fed row 1000 becomes 300 and the
    // column -5 becomes 10.
    mouse_set_y_range(300, 20);   // given upside down
    feed_pointer(-5, 1000);
    feed_buttons(5);
    mouse_status(&b, &x, &y);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 300);
    // A position set by the program is clamped like a fed one: (500, 0) becomes (100, 20).
    mouse_set_position(500, 0);
    mouse_status(&b, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 20);
}

TEST_F(Input, WithoutADriverThereIsNoMouse)
{
    set_mouse_driver_installed(false);
    EXPECT_EQ(mouse_reset(), 0);
    feed_buttons(1);
    // Starting from -1 proves that mouse_status itself writes the 0, although a button was fed.
    int b = -1, x, y;
    mouse_status(&b, &x, &y);
    EXPECT_EQ(b, 0);
    // A failed EXPECT does not leave the function, so the driver is switched back on even then.
    set_mouse_driver_installed(true);
}

TEST_F(Input, KeyboardBufferIsFirstInFirstOut)
{
    feed_key(30, 'a');
    feed_key(SCAN_UP, 0);
    unsigned key = 0;
    ASSERT_TRUE(bios_key_waiting(&key));
    // The scan code sits in the high byte and the character in the low one: 30 and 'a' (97) give
    // 0x1E61. The waiting call just looks, so the read after it returns the same key.
    EXPECT_EQ(key, (30u << 8) | 'a');
    EXPECT_EQ(bios_read_key(), (30u << 8) | 'a');
    EXPECT_EQ(bios_read_key(), unsigned(SCAN_UP) << 8);
    EXPECT_FALSE(bios_key_waiting(&key));
}

TEST_F(Input, ConsoleReadsExtendedKeysAsZeroThenTheScanCode)
{
    feed_key(SCAN_F1, 0);
    feed_key(SCAN_ENTER, 13);
    EXPECT_TRUE(kbhit());
    // One extended key takes two calls of getch, first 0 and then the scan code, while Enter takes
    // one. The zero tells a caller that a scan code follows.
    EXPECT_EQ(getch(), 0);
    EXPECT_TRUE(kbhit());   // the scan code is still owed
    EXPECT_EQ(getch(), 59);
    EXPECT_EQ(getch(), 13);
    EXPECT_FALSE(kbhit());
}

TEST_F(Input, FullBufferRefusesWithABeep)
{
    // The beep counter is compared with its value beforehand, because it may not start at zero.
    const long beeps = beep_count();
    int taken = 0;
    while (feed_key(30, 'a') && taken < 1000) ++taken;
    // The 33rd key is the one refused; it ends the loop and accounts for the single beep. The
    // limit of 1000 stops the loop if nothing is ever refused.
    EXPECT_EQ(taken, 32);
    EXPECT_EQ(beep_count(), beeps + 1);
}

TEST_F(Input, ShiftFlags)
{
    feed_shift_flag(LEFT_SHIFT_FLAG, true);
    feed_shift_flag(CAPS_LOCK_FLAG, true);
    // The flags are separate bits, 0x02 for left shift and 0x40 for caps lock, so letting go of
    // shift leaves 0x40.
    EXPECT_EQ(bios_shift_flags(), 0x42u);
    feed_shift_flag(LEFT_SHIFT_FLAG, false);
    EXPECT_EQ(bios_shift_flags(), 0x40u);
}

// A scan of -1 marks a name that must not be recognised; the character is then not compared.
struct NamedKeyCase {
    const char* name;
    int scan, character;
};

class KeyNames : public ::testing::TestWithParam<NamedKeyCase> {};

TEST_P(KeyNames, GiveTheBiosPair)
{
    int scan = -1, character = -1;
    const NamedKeyCase& c = GetParam();
    const bool known = key_by_name(c.name, &scan, &character);
    // The message names the key, since many cases share this body.
    EXPECT_EQ(known, c.scan >= 0) << c.name;
    if (known) {
        EXPECT_EQ(scan, c.scan) << c.name;
        EXPECT_EQ(character, c.character) << c.name;
    }
}

// Scan codes of the PC keyboard's set 1, as the BIOS reports them.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyNames,
    ::testing::Values(NamedKeyCase{"a", 30, 'a'}, NamedKeyCase{"A", 30, 'A'}, NamedKeyCase{"7", 8, '7'},
                      NamedKeyCase{"&", 8, '&'}, NamedKeyCase{"/", 53, '/'}, NamedKeyCase{"?", 53, '?'},
                      NamedKeyCase{"=", 13, '='}, NamedKeyCase{"\\", 43, '\\'}, NamedKeyCase{"Enter", 28, 13},
                      NamedKeyCase{"esc", 1, 27}, NamedKeyCase{"Tab", 15, 9}, NamedKeyCase{"Backspace", 14, 8},
                      NamedKeyCase{"Space", 57, ' '}, NamedKeyCase{"Up", 72, 0}, NamedKeyCase{"Down", 80, 0},
                      NamedKeyCase{"Left", 75, 0}, NamedKeyCase{"Right", 77, 0}, NamedKeyCase{"Home", 71, 0},
                      NamedKeyCase{"End", 79, 0}, NamedKeyCase{"PgUp", 73, 0}, NamedKeyCase{"PgDn", 81, 0},
                      NamedKeyCase{"Ins", 82, 0}, NamedKeyCase{"Del", 83, 0}, NamedKeyCase{"F1", 59, 0},
                      NamedKeyCase{"F10", 68, 0}, NamedKeyCase{"Ctrl+R", 19, 18}, NamedKeyCase{"F11", -1, 0},
                      NamedKeyCase{"F0", -1, 0}, NamedKeyCase{"Ctrl+1", -1, 0}, NamedKeyCase{"", -1, 0},
                      NamedKeyCase{"Return", -1, 0}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Key", p.name, "Scan", p.scan, "Char", p.character);
                         });

TEST(MemoryBudget, ChargesReleasesAndRefusesWithoutChange)
{
    set_memory_budget(1000);
    EXPECT_EQ(maxavail(), 1000);
    EXPECT_TRUE(charge(600));
    EXPECT_EQ(maxavail(), 400);
    // A refused charge takes nothing, not even the 400 that were left, so the exact remainder can
    // still be charged next.
    EXPECT_FALSE(charge(401));
    EXPECT_EQ(maxavail(), 400);
    EXPECT_TRUE(charge(400));
    EXPECT_EQ(maxavail(), 0);
    // Gives back both charges, 600 and 400, so that the next budget starts with nothing charged.
    release(1000);
    set_memory_budget(500);
    EXPECT_TRUE(charge(300));
    set_memory_budget(200);   // less than is charged: nothing is left, nothing goes negative
    EXPECT_EQ(maxavail(), 0);
    release(300);
    EXPECT_EQ(maxavail(), 200);
    // The budget is global state, so the default is put back for whatever runs afterwards.
    set_memory_budget(kDefaultMemoryBudget);
}

// A button pressed while the pointer is not watched stays hidden until it is let go; one
// pressed before keeps being shown, and so does its release.
TEST_F(Input, ButtonsPressedWhileThePointerIsUnwatchedStayHidden)
{
    // The button values are bit masks: 1 is left, 2 right and 4 middle, so 3 means left and right
    // held together.
    struct Step {
        bool watched;
        int held, shown;
    };
    const Step steps[] = {
        {true, 1, 1},    // pressed and watched: seen
        {false, 3, 1},   // the right button goes down unwatched: hidden
        {false, 2, 0},   // the left one comes up, still watched from before: seen
        {true, 2, 0},    // watched again, the hidden right button stays hidden
        {true, 0, 0},    // and its release changes nothing seen
        {true, 4, 4},
    };
    // One filter serves the whole sequence, because what it shows depends on how each button was
    // pressed in earlier steps.
    ButtonFilter filter;
    for (const Step& s : steps) {
        // The watch needs a name: a temporary would be gone before change is called.
        const PointerWatch watch(s.watched);
        EXPECT_EQ(filter.change(s.held), s.shown) << s.held;
    }
}
