#include <string>
#include <vector>

#include "event_script.h"
#include "platform/beep.h"

namespace xview_test {
namespace {

using namespace xview;

std::vector<std::string> chosen;
void note_choice(xv_object* menu) { chosen.push_back(std::string(menu->label) + ":" + std::to_string(menu->value)); }

class MenuTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        chosen.clear();
        sub = create(nullptr, MENU, XV_LABEL, "Sub", MENU_STRINGS, "s1", "s2", nullptr, PANEL_NOTIFY_PROC,
                     note_choice);
        menu = create(nullptr, MENU, XV_LABEL, "Main", MENU_STRINGS, "one", "two", "three", nullptr,
                      MENU_PULLRIGHT, 0, sub, PANEL_NOTIFY_PROC, note_choice);
        f = create(nullptr, FRAME, XV_LABEL, "Frame", XV_X, 100, XV_Y, 100, XV_WIDTH, 300, XV_HEIGHT, 200,
                   WIN_MENU, menu);
        open_window(f);
        shown = snapshot();
    }
    // The menu opens with its corner at the pointer; item i is on the row y + 8 i + 7.
    static int item_y(int top, int i) { return top + 8 * i + 7 + 3; }

    xv_object* sub = nullptr;
    xv_object* menu = nullptr;
    xv_object* f = nullptr;
    std::vector<std::uint8_t> shown;
};

TEST_F(MenuTest, LeftPressChoosesTheItemUnderThePointer)
{
    script->move(150, 150).press(2).release().move(160, item_y(150, 2)).press(1).release();
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:2"}));
    mickey::cursor_off();
    EXPECT_EQ(snapshot(), shown);   // the pixels under the menu are back
}

int button_notified = 0;
void count_button(xv_object*) { ++button_notified; }

TEST_F(MenuTest, RightPressOnAnItemShowsItsMenu)
{
    create(f, PANEL_BUTTON, XV_LABEL, "Menu here", XV_X, 20, XV_Y, 20, WIN_MENU, menu, PANEL_NOTIFY_PROC,
           count_button);
    button_notified = 0;
    xv_set(f->next, f->next->label);
    // The button spans client (20, 20)..(96, 32): on the screen from (125, 142).
    script->move(130, 145).press(2).release().move(140, item_y(145, 3)).press(1).release();
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:3"}));
    EXPECT_EQ(button_notified, 0);
}

TEST_F(MenuTest, MiddlePressCancels)
{
    script->move(150, 150).press(2).release().move(160, item_y(150, 3)).press(4).release();
    run(f);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(menu->value, 3);   // the last highlight is kept for the next showing
    mickey::cursor_off();
    EXPECT_EQ(snapshot(), shown);
}

// The item last highlighted is where the pointer passed, not a choice: a press outside,
// or Esc, closes the menu and runs nothing.
TEST_F(MenuTest, LeftPressOutsideOrEscCancelsTheMenu)
{
    script->move(150, 150).press(2).release().move(160, item_y(150, 3)).move(500, 400).press(1).release();
    script->move(150, 150).press(2).release().move(160, item_y(150, 3)).key("Esc");
    script->move(150, 150).press(2).release().move(160, item_y(150, 2)).press(1).release();
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:2"}));
    mickey::cursor_off();
    EXPECT_EQ(snapshot(), shown);
}

// The menu opens with its left edge under the pointer; straight down from there (as the
// arrow keys of keyboard emulation move it) the items are reached.
TEST_F(MenuTest, ItemsAreReachedAlongTheLeftEdge)
{
    script->move(150, 150).press(2).release().move(150, item_y(150, 2)).press(1).release();
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:2"}));
}

TEST_F(MenuTest, RightPressOnAnItemWithoutSubmenuKeepsTheMenu)
{
    script->move(150, 150).press(2).release().move(160, item_y(150, 2)).press(2).release().press(1).release();
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:2"}));
}

TEST_F(MenuTest, SubmenuChoiceIsReportedOnceWithTheSubmenu)
{
    const int y1 = item_y(150, 1);
    script->move(150, 150).press(2).release()
        .move(160, y1).press(2).release()                       // opens "Sub" at the pointer
        .move(170, item_y(y1, 2)).press(1).release();           // chooses its second item
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Sub:2"}));
    mickey::cursor_off();
    EXPECT_EQ(snapshot(), shown);
}

TEST_F(MenuTest, CancelledSubmenuReturnsToItsParent)
{
    const int y1 = item_y(150, 1);
    int16_t under_sub = -1;
    script->move(150, 150).press(2).release()
        .move(160, y1).press(2).release()
        .press(4).release()                                     // cancels "Sub" only
        .then([&] { under_sub = static_cast<int16_t>(pixel(161, y1 + 1)); })
        .move(160, item_y(150, 3)).press(1).release();
    run(f);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:3"}));
    EXPECT_NE(under_sub, shown[(y1 + 1) * platform::kScreenWidth + 161]);   // "Main" still showing
}

TEST_F(MenuTest, MenuNearTheCornerIsMovedOntoTheScreen)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* g = create(nullptr, FRAME, XV_LABEL, "Corner", XV_X, 300, XV_Y, 250, XV_WIDTH, 339, XV_HEIGHT, 229,
                          WIN_MENU, menu);
    // "three" and the submenu mark: 8 x 5 + 4 + 16 = 60 wide, 8 x 3 + 16 = 40 high.
    std::vector<int> corner;
    script->move(635, 470).press(2).release().then([&] {
        mickey::cursor_off();
        corner = {pixel(639 - 60, 479 - 40), pixel(639, 479), pixel(639 - 61, 479 - 40)};
    }).press(4).release();
    run(g);
    ASSERT_EQ(corner.size(), 3u);
    EXPECT_EQ(corner[0], tk.c_light);    // the raised box's top left corner
    EXPECT_EQ(corner[1], tk.c_shadow);   // and its bottom right, on the last pixel of the screen
    EXPECT_NE(corner[2], tk.c_light);
}

TEST_F(MenuTest, NoMemoryBeepsAndALaterMenuStillReports)
{
    const long beeps = platform::beep_count();
    platform::set_memory_budget(0);
    script->move(150, 150).press(2).release().move(400, 400).then([] {
        platform::set_memory_budget(platform::kDefaultMemoryBudget);
    }).move(150, 150).press(2).release().move(160, item_y(150, 1)).press(1).release();
    run(f);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Main:1"}));
}

TEST_F(MenuTest, DefaultItemIsHighlighted)
{
    xv_object* m = create(nullptr, MENU, XV_LABEL, "M", MENU_STRINGS, "aa", "bb", nullptr, MENU_DEFAULT, 2);
    f->menu = m;
    int white_row1 = 0, white_row2 = 0;
    script->move(150, 150).press(2).release().then([&] {
        for (int x = 153; x < 170; ++x)
            for (int y = 0; y < 8; ++y) {
                white_row1 += pixel(x, 150 + 15 + y) == toolkit().c_white;
                white_row2 += pixel(x, 150 + 23 + y) == toolkit().c_white;
            }
    }).press(4).release();
    run(f);
    EXPECT_EQ(white_row1, 0);
    EXPECT_GT(white_row2, 0);
}

}  // namespace
}  // namespace xview_test
