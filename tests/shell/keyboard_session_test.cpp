// The same sessions without a mouse driver: the arrow keys move the pointer, Enter stands
// for the left button and Space for the right one, and every other key reaches the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/files.h"
#include "design/table.h"
#include "mickey/mickey.h"
#include "plots/frequency_window.h"
#include "platform/input.h"
#include "plots/views.h"
#include "scripted_session.h"
#include "shell/layout.h"

namespace {

using namespace shell;
using namespace testing_support;

// Builds the keys that walk the pointer from where it is: large steps first, then small.
class Walk {
public:
    Walk() : x_(mickey::pointer().cursor_x), y_(mickey::pointer().cursor_y) {}

    std::string to(Place p)
    {
        std::string keys = "key PgUp\n";
        keys += steps(p.x - x_, 32, "Right", "Left");
        keys += steps(p.y - y_, 32, "Down", "Up");
        keys += "key PgDn\n";
        keys += steps(p.x - x_, 8, "Right", "Left");
        keys += steps(p.y - y_, 8, "Down", "Up");
        return keys;
    }
    std::string click(Place p) { return to(p) + "key Enter\n"; }
    std::string menu(int item)
    {
        Place at{400, 62};
        std::string keys = to(at) + "key Space\n";
        return keys + click({at.x + 20, at.y + 8 * item + 11});
    }
    std::string type_into(const xview::xv_object* field, const std::string& text)
    {
        std::string keys = click(field_place(field));
        return keys + "type \"" + text + "\"\nkey Enter\n";
    }

private:
    std::string steps(int distance, int step, const char* forward, const char* back)
    {
        std::string keys;
        int n = std::abs(distance) / step;
        for (int k = 0; k < n; ++k)
            keys += std::string("key ") + (distance > 0 ? forward : back) + "\n";
        int moved = n * step * (distance > 0 ? 1 : -1);
        if (forward[0] == 'R')
            x_ += moved;
        else
            y_ += moved;
        return keys;
    }
    int x_, y_;
};

class KeyboardSession : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        platform::set_mouse_driver_installed(false);
        mickey::mouse_init();
    }
};

TEST_F(KeyboardSession, EllipticDesignListAndSwitch)
{
    const shell::Panels& p = shell::panels();
    ASSERT_EQ(mickey::pointer().no_mouse, 1);
    Walk walk;
    MessagesSince messages;
    // The walk follows the pointer, so the keys are built in the order they are pressed.
    std::string keys = walk.click(choice_place(p.srational, 1));
    keys += walk.type_into(p.torder, "4");
    keys += walk.click(button_place(p.bapplyapprox));
    play(keys);
    EXPECT_EQ(design::table().filter[0].designed, 1) << messages.text();
    EXPECT_EQ(design::table().filter[0].rational, 1);
    EXPECT_EQ(design::table().filter[0].order, 4);
    EXPECT_NE(messages.text().find("Elliptic filter\n"), std::string::npos);

    MessagesSince listing;
    play(walk.menu(4));
    EXPECT_NE(listing.text().find("Polynomial E(s):"), std::string::npos) << listing.text();

    keys = walk.menu(1);
    keys += walk.type_into(p.tnumber, "3");
    play(keys);
    EXPECT_EQ(design::table().inuse, 2);
    EXPECT_STREQ(p.ttitle->text_value, "filter3");
}

// Space opens the menu with its left edge at the pointer; Down walks straight down its
// items and Enter runs the one reached.
TEST_F(KeyboardSession, MenuWorksWithDownAndEnter)
{
    Walk walk;
    std::string keys = walk.to({400, 62}) + "key Space\n";
    // The first Down is read while the menu opens, which then opens a step lower; three
    // more reach the second item, "frequency response".
    for (int i = 0; i < 4; ++i)
        keys += "key Down\n";
    play(keys + "key Enter\n");
    EXPECT_TRUE(windows().fparameters->is_open);
}

TEST_F(KeyboardSession, IrregularFilterCompletedAndSaved)
{
    namespace fs = std::filesystem;
    char dir_template[] = "/tmp/vorin-keys-XXXXXX";
    const fs::path dir = mkdtemp(dir_template);
    design::set_save_directory(dir.string());
    Walk walk;
    std::string keys = walk.click(choice_place(panels().srational, 2));
    keys += walk.click(button_place(panels().bapplyapprox));
    play(keys);
    ASSERT_TRUE(windows().firregular->is_open);
    keys = walk.type_into(panels().tchangefy, "2");
    keys += walk.type_into(panels().tfyto, "0");
    keys += walk.click(button_place(panels().bcomplete));
    play(keys);
    const design::Design& d = design::table().filter[0];
    EXPECT_EQ(d.designed, 1);
    EXPECT_EQ(d.fy[2], 0);
    play(walk.menu(5));
    EXPECT_TRUE(fs::exists(dir / "filter1.ps"));
    EXPECT_TRUE(fs::exists(dir / "filter1.rps"));
    fs::remove_all(dir);
}

// Tab goes from control to control of the window under the pointer, the selected string
// of a choice and the text of a field each one stop, and comes round to the first.
TEST_F(KeyboardSession, TabWalksTheControlsOfTheWindowUnderThePointer)
{
    const shell::Panels& p = shell::panels();
    const mickey::Pointer& mouse = mickey::pointer();
    Walk walk;
    play(walk.to({windows().fapproximation->x + 440, windows().fapproximation->y + 150}) + "key Tab\n");
    const Place first = choice_place(p.stype, 1);
    EXPECT_EQ(mouse.cursor_x, first.x);
    EXPECT_EQ(mouse.cursor_y, first.y);
    play("key Tab\n");
    EXPECT_EQ(mouse.cursor_x, choice_place(p.spolynomial, 1).x);
    int presses = 2;
    const Place design_place = button_place(p.bapplyapprox);
    while (presses < 20 && (mouse.cursor_x != design_place.x || mouse.cursor_y != design_place.y)) {
        play("key Tab\n");
        ++presses;
    }
    EXPECT_LT(presses, 20) << "Tab never reached Design";
    // A script's first key would go to the wait for released buttons that starts a loop.
    play("key PgDn\nkey Enter\n");
    EXPECT_EQ(design::table().filter[0].designed, 1);
}

// F2 gives the arrows to the plot under the pointer, which moves its cursor with them,
// and F2 again gives them back to the pointer.
TEST_F(KeyboardSession, F2SwitchesTheArrowsBetweenThePointerAndThePlot)
{
    const mickey::Pointer& mouse = mickey::pointer();
    Walk walk;
    play(walk.click(button_place(panels().bapplyapprox)));
    ASSERT_EQ(design::table().filter[0].designed, 1);
    ASSERT_EQ(xview::toolkit().active_w, windows().ffrequency);
    play(walk.to({300, 200}) + "key Esc\nkey Esc\n");
    const plots::FrequencyView& fv = plots::views().frequency;
    const int cursor = fv.fcsr;
    const int x = mouse.cursor_x, y = mouse.cursor_y;
    play("key F2\nkey Right\nkey Right\nkey Up\n");
    EXPECT_EQ(fv.fcsr, cursor + 2);
    EXPECT_EQ(mouse.cursor_x, x);
    EXPECT_EQ(mouse.cursor_y, y);
    play("key F2\nkey Right\n");
    EXPECT_EQ(fv.fcsr, cursor + 2);
    EXPECT_EQ(mouse.cursor_x, x + mouse.key_step);
    EXPECT_EQ(mouse.arrows_to_window, 0);
}

}  // namespace
