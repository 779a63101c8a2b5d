#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "event_script.h"
#include "platform/beep.h"

namespace xview_test {
namespace {

using namespace xview;

struct Seen {
    int16_t code, shiftcode, locx, locy;
};
std::vector<Seen> seen;
void record() { seen.push_back({toolkit().ie_code, toolkit().ie_shiftcode, toolkit().ie_locx, toolkit().ie_locy}); }

std::vector<std::string> calls;
void note(xv_object* o) { calls.push_back(std::string(o->label) + ":" + std::to_string(toolkit().ie_code)); }

class EventLoopTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        seen.clear();
        calls.clear();
    }
    // A frame with a button at client (10, 10): on the screen (x + 15, y + 32) is on it.
    xv_object* frame_with_button(const char* title, int x, int y, int w = 200, int h = 150)
    {
        xv_object* f = create(nullptr, FRAME, XV_LABEL, title, XV_X, x, XV_Y, y, XV_WIDTH, w, XV_HEIGHT, h,
                              WIN_EVENT_PROC, note);
        create(f, PANEL_BUTTON, XV_LABEL, "Go", XV_X, 10, XV_Y, 10, PANEL_NOTIFY_PROC, note, WIN_EVENT_PROC, note);
        return f;
    }
};

// The codes of every kind of change, seen by the interposer over the desktop, where
// nothing else reacts to them.
struct CodeCase {
    const char* name;
    std::function<void(EventScript&)> steps;
    // A button change is coded as 1000 + 10 * old state + new state: from left (1) to both (3)
    // gives 1013, and from both to right (2) gives 1032. Shift with the left button counts as
    // state 4. An extended key is 2000 plus its scan code, so Up with scan code 72 gives 2072.
    std::vector<int16_t> codes;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CodeCase; a failure then prints the case's name instead of raw bytes.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

const CodeCase kCodes[] = {
    {"move", [](EventScript& s) { s.move(410, 400); }, {256}},
    {"left click", [](EventScript& s) { s.press(1).release(); }, {1001, 1010}},
    {"drag", [](EventScript& s) { s.press(1).move(410, 400).release(); }, {1001, 257, 1010}},
    {"right click", [](EventScript& s) { s.press(2).release(); }, {1002, 1020}},
    {"both at once", [](EventScript& s) { s.press(3).release(); }, {1003, 1030}},
    {"left then right", [](EventScript& s) { s.press(1).press(3).press(2).release(); }, {1001, 1013, 1032, 1020}},
    {"middle", [](EventScript& s) { s.press(4).release(); }, {1004, 1040}},
    {"left changed to right", [](EventScript& s) { s.press(1).press(2).release(); }, {1001, 1012, 1020}},
    {"shifted left", [](EventScript& s) { s.shift(true).press(1).release(); }, {1004, 1040}},
    {"key", [](EventScript& s) { s.key("a").key("Enter"); }, {97, 13}},
    {"extended keys", [](EventScript& s) { s.key("Up").key("Home").key("PgDn").key("F1"); }, {2072, 2071, 2081, 2059}},
};

class EventCodes : public EventLoopTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EventCodes, ReachTheInterposer)
{
    xv_object* f = frame_with_button("Codes", 10, 10);
    script->move(400, 400);
    GetParam().steps(*script);
    toolkit().interposer = record;
    run(f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().code, 256);   // the first move to the desktop
    std::vector<int16_t> codes;
    for (std::size_t i = 1; i < seen.size(); ++i)
        codes.push_back(seen[i].code);
    EXPECT_EQ(codes, GetParam().codes);
    EXPECT_TRUE(calls.empty());   // over the desktop every event is dropped
}

INSTANTIATE_TEST_SUITE_P(All, EventCodes, ::testing::ValuesIn(kCodes),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so "left click" has to become left_click.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ')
                                     c = '_';
                             return n;
                         });

TEST_F(EventLoopTest, WithoutAMouseTheKeyboardStandsForIt)
{
    platform::set_mouse_driver_installed(false);
    xv_init(0, 0);
    xv_object* f = frame_with_button("Codes", 10, 10);
    script->key("Right").key("a").key("Enter").key("b").key("Up");
    toolkit().interposer = record;
    run(f);
    platform::set_mouse_driver_installed(true);
    std::vector<int16_t> codes;
    for (const Seen& e : seen)
        codes.push_back(e.code);
    // An arrow moves the pointer, Enter clicks (released at the next read), other keys
    // reach the program.
    EXPECT_EQ(codes, (std::vector<int16_t>{256, 97, 1001, 1010, 98, 256}));
    EXPECT_EQ(mickey::pointer().mousex, 319 + 8);
    EXPECT_EQ(mickey::pointer().mousey, 239 - 8);
}

TEST_F(EventLoopTest, ShiftcodeIsTheButtonStateAfterTheEvent)
{
    xv_object* f = frame_with_button("Codes", 10, 10);
    script->move(400, 400).press(2).release();
    toolkit().interposer = record;
    run(f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].shiftcode, 2);
    EXPECT_EQ(seen[2].shiftcode, 0);
}

TEST_F(EventLoopTest, InterposerSeesThePreviousEventsPosition)
{
    xv_object* f = frame_with_button("Frame", 100, 100);
    // Two moves in an empty part of the client area: relative to the client origin (105, 122).
    script->move(250, 200).move(260, 210);
    toolkit().interposer = record;
    run(f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].locx, 250 - 105);
    EXPECT_EQ(seen[1].locy, 200 - 122);
    EXPECT_EQ(calls, (std::vector<std::string>{"Frame:256", "Frame:256"}));
}

TEST_F(EventLoopTest, PressOnAButtonCallsItsNotifyAfterRelease)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = frame_with_button("Frame", 100, 100);
    xv_object* button = f->next;
    int16_t pressed_pixel = -1;
    script->move(120, 137).press(1).then([&] { pressed_pixel = static_cast<int16_t>(pixel(116, 133)); }).release();
    run(f);
    // The release is spent by the button itself: no event follows the press.
    EXPECT_EQ(calls, (std::vector<std::string>{"Go:256", "Go:1001"}));
    EXPECT_EQ(tk.active_o, button);
    // While held, the button's face is the pressed colour; released, the raised one.
    EXPECT_EQ(pressed_pixel, tk.c_active);
    EXPECT_EQ(pixel(116, 133), tk.c_normal);
}

TEST_F(EventLoopTest, ItemEventsCarryPositionsRelativeToTheItem)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = frame_with_button("Frame", 100, 100);
    script->move(120, 137);
    tk.interposer = [] {};
    run(f);
    EXPECT_EQ(tk.ie_locx, 120 - 105 - 10);
    EXPECT_EQ(tk.ie_locy, 137 - 122 - 10);
}

TEST_F(EventLoopTest, PressOnALowerFrameRaisesItAndPressesItsButton)
{
    xv_object* lower = frame_with_button("Lower", 50, 50);
    xv_object* upper = frame_with_button("Upper", 300, 60);
    open_window(lower);
    script->move(65, 82).press(1).release();
    run(upper);
    EXPECT_EQ(toolkit().active_w, lower);
    EXPECT_EQ(calls, (std::vector<std::string>{"Lower:256", "Go:1001"}));
}

TEST_F(EventLoopTest, RaisingWithoutMemoryBeepsAndPressesNothing)
{
    xv_object* lower = frame_with_button("Lower", 50, 50);
    xv_object* upper = frame_with_button("Upper", 100, 100);   // covers part of the lower one
    open_window(lower);
    open_window(upper);
    const long beeps = platform::beep_count();
    platform::set_memory_budget(0);
    script->move(65, 82).press(1).release();
    run(upper);
    platform::set_memory_budget(platform::kDefaultMemoryBudget);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(toolkit().active_w, upper);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Go:1001"), 0);
}

TEST_F(EventLoopTest, KeysGoWhereThePointerIs)
{
    xv_object* lower = frame_with_button("Lower", 50, 50);
    xv_object* upper = frame_with_button("Upper", 300, 60);
    xv_object* canvas = create(upper, CANVAS, XV_LABEL, "Canvas", XV_X, 0, XV_Y, 40, WIN_EVENT_PROC, note);
    open_window(lower);
    // Over the canvas of the top frame, over an empty part of the lower frame, over the desktop.
    script->move(350, 180).key("x").move(150, 160).key("y").move(600, 450).key("z");
    run(upper);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"Canvas:256", "Canvas:120", "Lower:256", "Lower:121"}));
    EXPECT_EQ(toolkit().active_w, upper);
}

TEST_F(EventLoopTest, CanvasGetsItsLeftPressAsAnEvent)
{
    xv_object* f = frame_with_button("Frame", 100, 100);
    create(f, CANVAS, XV_LABEL, "Canvas", XV_X, 0, XV_Y, 40, PANEL_NOTIFY_PROC, nothing, WIN_EVENT_PROC, note);
    script->move(150, 200).press(1).release();
    run(f);
    // Unlike a button, which spends the release itself, the canvas hands both the press and the
    // release to its event procedure.
    EXPECT_EQ(calls, (std::vector<std::string>{"Canvas:256", "Canvas:1001", "Canvas:1010"}));
}

struct CloseCase {
    const char* name;
    int buttons;
    bool shifted;
    int closable;
    bool closes;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kClose[] = {
    {"both buttons", 3, false, 1, true},
    {"middle", 4, false, 1, true},
    {"shifted left", 1, true, 1, true},
    {"shifted right", 2, true, 1, true},
    {"both, not closable", 3, false, 0, false},
    {"middle, not closable", 4, false, 0, false},
};

class Closing : public EventLoopTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, PressOutsideTheItems)
{
    const CloseCase& c = GetParam();
    xv_object* back = frame_with_button("Back", 400, 300);
    xv_object* f = frame_with_button("Front", 100, 100);
    f->closable = static_cast<int16_t>(c.closable);
    f->notify_proc = note;
    open_window(back);
    script->move(250, 200).shift(c.shifted).press(c.buttons).then([&] { EXPECT_TRUE(f->is_open); }).release();
    run(f);
    EXPECT_EQ(f->is_open, c.closes ? 0 : 1);
    EXPECT_EQ(toolkit().active_w, c.closes ? back : f);
    // A closed frame's notify procedure is called once, after the close.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Front:" + std::to_string(1000 + (c.shifted ? 4 : c.buttons))),
              c.closes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(All, Closing, ::testing::ValuesIn(kClose), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST_F(EventLoopTest, ClosingTheLastFrameEndsTheLoop)
{
    xv_object* f = frame_with_button("Only", 100, 100);
    script->move(250, 200).press(4).release().move(260, 210).move(270, 220);
    run(f);
    EXPECT_EQ(toolkit().xv_end, 1);
    EXPECT_EQ(toolkit().active_w, nullptr);
    EXPECT_FALSE(script->used_up());   // the loop ended with the close, not with the input
}

TEST_F(EventLoopTest, HostQuitRequestEndsTheLoop)
{
    xv_object* f = frame_with_button("Only", 100, 100);
    script->move(250, 200).then(platform::request_quit).move(260, 210).move(270, 220);
    run(f);
    EXPECT_EQ(toolkit().xv_end, 1);
    EXPECT_FALSE(script->used_up());
}

int quit_asks = 0;
void refuse_quit() { ++quit_asks; }

TEST_F(EventLoopTest, QuitRequestGoesToTheInstalledProcedure)
{
    xv_object* f = frame_with_button("Only", 100, 100);
    quit_asks = 0;
    toolkit().quit_proc = refuse_quit;
    script->move(250, 200).then(platform::request_quit).move(260, 210);
    run(f);
    EXPECT_EQ(quit_asks, 1);
    EXPECT_EQ(toolkit().xv_end, 0);
    EXPECT_TRUE(script->used_up());
}

xv_object* modal = nullptr;
void run_modal(xv_object* o)
{
    xview::Toolkit& tk = xview::toolkit();
    note(o);
    xv_object* saved = tk.active_w;
    tk.active_w = nullptr;
    xv_main_loop(modal);
    tk.active_w = saved;
    tk.xv_end = 0;
}
void close_modal(xv_object* o)
{
    note(o);
    close_window(o->owner);
}

TEST_F(EventLoopTest, ModalWindowRunsANestedLoop)
{
    xv_object* f = frame_with_button("Outer", 50, 50);
    f->next->notify_proc = run_modal;
    modal = frame_with_button("Modal", 300, 300);
    std::strcpy(modal->next->label, "Ok");
    modal->next->notify_proc = close_modal;
    modal->next->event_proc = nothing;
    f->next->event_proc = nothing;
    script->click(65, 82)            // opens the modal window
        .click(65, 82)               // outside the modal stack: dropped
        .click(315, 332)             // its button closes it
        .move(150, 180).key("k");    // the outer loop goes on
    run(f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Go:1001", "Ok:1001", "Outer:256", "Outer:107"}));
    EXPECT_EQ(toolkit().active_w, f);
    EXPECT_FALSE(modal->is_open);
}

TEST_F(EventLoopTest, ChoiceLabelClickKeepsTheValue)
{
    xv_object* f = frame_with_button("Frame", 100, 100);
    // Label "Ab" is 20 pixels; boxes "x" (13), "yy" (21), "z" (13) follow.
    xv_object* one = create(f, PANEL_CHOICE, XV_LABEL, "Ab", XV_X, 0, XV_Y, 40, PANEL_CHOICE_STRINGS, "x", "yy",
                            "z", nullptr, PANEL_CHOOSE_ONE, 1, PANEL_CHOICE_VALUE, 1, PANEL_NOTIFY_PROC, note);
    xv_object* toggles = create(f, PANEL_CHOICE, XV_LABEL, "Ab", XV_X, 0, XV_Y, 60, PANEL_CHOICE_STRINGS, "x", "yy",
                                "z", nullptr, PANEL_CHOICE_VALUE, 5, PANEL_NOTIFY_PROC, note);
    const int row1 = 122 + 45, row2 = 122 + 65;
    std::vector<int> values;
    // Records both values after each click, so the list below reads in pairs: the single choice
    // first, then the toggles.
    auto keep = [&] { values.push_back(one->value); values.push_back(toggles->value); };
    script->click(105 + 10, row1).then(keep)    // on the label (0..20)
        .click(105 + 40, row1).then(keep)       // "yy" (33..54)
        .click(105 + 60, row1).then(keep)       // "z" (54..67)
        .click(105 + 40, row2).then(keep)       // bit 1 on
        .click(105 + 60, row2).then(keep);      // bit 2 off
    run(f);
    // The single choice holds the number of the chosen box counted from 1, going 1, 2, 3. The
    // toggles hold a bit mask: 5 is binary 101, "yy" switches bit 1 on for 7, and "z" switches bit
    // 2 off for 3.
    EXPECT_EQ(values, (std::vector<int>{1, 5, 2, 5, 3, 5, 3, 7, 3, 3}));
    // The click on the label leaves the value alone but still calls the notify procedure, which
    // makes five calls for five clicks.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Ab:1001"), 5);
}

TEST_F(EventLoopTest, ToggleBeyondSixteenStringsChangesNoBit)
{
    xv_object* f = create(nullptr, FRAME, XV_LABEL, "Wide", XV_X, 10, XV_Y, 10, XV_WIDTH, 400, XV_HEIGHT, 100);
    const char* s = "a";
    // No label: 4 pixels; every box 13: box 16 ends at 212, box 17 at 225.
    xv_object* toggles = create(f, PANEL_CHOICE, PANEL_CHOICE_STRINGS, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s,
                                s, s, nullptr, PANEL_CHOICE_VALUE, 1);
    int16_t after_16 = -1;
    script->click(15 + 210, 32 + 5).then([&] { after_16 = toggles->value; }).click(15 + 220, 32 + 5);
    run(f);
    // Box 16 stands for bit 15, so 1 becomes 0x8001. The cast is needed because that pattern is
    // negative in the 16-bit value field.
    EXPECT_EQ(after_16, static_cast<int16_t>(0x8001));
    EXPECT_EQ(toggles->value, static_cast<int16_t>(0x8001));
}

TEST_F(EventLoopTest, CallbackRestoresTheGraphicsState)
{
    xv_object* f = frame_with_button("Frame", 100, 100);
    // Changes viewport, font, justification and write mode behind the toolkit's back; callback has
    // to undo it after the procedure returns.
    f->next->notify_proc = [](xv_object*) {
        platform::setviewport(0, 0, 10, 10, 1);
        platform::settextstyle(platform::SMALL_FONT, 0, 4);
        platform::settextjustify(platform::CENTER_TEXT, platform::TOP_TEXT);
        platform::setwritemode(platform::XOR_PUT);
    };
    open_window(f);
    window_view(f);
    platform::viewporttype before;
    platform::getviewsettings(&before);
    callback(f->next->notify_proc, f->next);
    platform::viewporttype after;
    platform::getviewsettings(&after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(platform::textwidth("ab"), 16);   // the 8-pixel default font again
    // Copy mode again: a line drawn twice stays.
    platform::setcolor(14);
    platform::line(1, 1, 5, 1);
    platform::line(1, 1, 5, 1);
    // In XOR mode the second line would have erased the first.
    EXPECT_EQ(platform::getpixel(3, 1), 14u);
}

TEST_F(EventLoopTest, WaitButtonReturnsWhenReleasedOrInputEnds)
{
    platform::feed_buttons(1);
    script->move(5, 5).release().move(9, 9);
    wait_button();
    EXPECT_EQ(mickey::pointer().mouseb, 0);
    EXPECT_FALSE(script->used_up());
    platform::feed_buttons(2);
    wait_button();   // the button is never released: returns when input is used up
    EXPECT_TRUE(script->used_up());
    EXPECT_EQ(mickey::pointer().mouseb, 2);
}

}  // namespace
}  // namespace xview_test
