#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "tests/xview/report_capture.h"
#include "tests/xview/toolkit_fixture.h"

namespace {

using namespace xview;
using xview_test::Toolkit;

// Gives the tests below their own suite name while Toolkit supplies the set-up and helpers.
class Attributes : public Toolkit {};

// Does nothing; the tests need only its address, to tell a stored procedure from the default.
void proc_a(xv_object*) {}

TEST_F(Attributes, DefaultsOfEveryType)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = create(nullptr, FRAME, 0);
    EXPECT_EQ(f->owner, f);
    EXPECT_EQ(f->height, 99);
    EXPECT_EQ(f->width, 99);
    EXPECT_EQ(f->closable, 1);
    EXPECT_EQ(f->resizable, 1);
    EXPECT_EQ(f->is_open, 0);
    EXPECT_EQ(f->min_width, 99);
    EXPECT_EQ(f->min_height, 99);
    EXPECT_EQ(f->save_area, nullptr);
    EXPECT_EQ(f->next, nullptr);
    EXPECT_EQ(tk.w_base, f);

    xv_object* t = create(f, PANEL_TEXT, 0);
    EXPECT_EQ(t->owner, f);
    EXPECT_EQ(t->height, 12);
    EXPECT_EQ(t->fg_color, tk.c_black);
    EXPECT_EQ(t->bg_color, tk.c_white);
    EXPECT_EQ(t->notify_proc, nothing);
    EXPECT_EQ(t->event_proc, nothing);
    EXPECT_EQ(t->display_length, 16);
    EXPECT_EQ(t->min_value, -32767);
    EXPECT_EQ(t->max_value, 32767);
    EXPECT_EQ(t->value_type, VALUE_TEXT);
    EXPECT_STREQ(t->text_value, "");

    tk.normal_bsize = 300;
    xv_object* tty = create(f, TTY, 0);
    EXPECT_EQ(tty->buffer_size, 300);
    ASSERT_NE(tty->buffer, nullptr);
    EXPECT_EQ(tty->extend_width, 1);
    EXPECT_EQ(tty->extend_height, 1);
    EXPECT_EQ(tty->end_index, 0);

    xv_object* c = create(f, CANVAS, 0);
    EXPECT_EQ(c->extend_width, 1);
    EXPECT_EQ(c->extend_height, 1);
    EXPECT_EQ(tk.o_base, c);
}

// An int attribute lands in its field; codes that name variant words write them whatever
// the type, so the first word of a choice is its count.
struct IntCase {
    // One case: creating an object of this type with this code and value must leave the value at
    // the byte offset in field.
    int type;
    int code;
    int value;
    std::ptrdiff_t field;
};

// Where the defaults test finds 1, as for FRAME_CLOSABLE, the case stores 0, so a code that was
// ignored would show. The last row gives a canvas code to a terminal and expects it in the same
// extend_height field.
const IntCase kInts[] = {
    {PANEL_BUTTON, XV_X, 40, offsetof(xv_object, x)},
    {PANEL_BUTTON, XV_Y, -7, offsetof(xv_object, y)},
    {PANEL_BUTTON, XV_WIDTH, 123, offsetof(xv_object, width)},
    {PANEL_BUTTON, XV_HEIGHT, 31, offsetof(xv_object, height)},
    {PANEL_BUTTON, WIN_FOREGROUND_COLOR, 4, offsetof(xv_object, fg_color)},
    {CANVAS, WIN_BACKGROUND_COLOR, 1, offsetof(xv_object, bg_color)},
    {FRAME, FRAME_MIN_WIDTH, 200, offsetof(xv_object, min_width)},
    {FRAME, FRAME_MIN_HEIGHT, 150, offsetof(xv_object, min_height)},
    {FRAME, FRAME_CLOSABLE, 0, offsetof(xv_object, closable)},
    {FRAME, FRAME_SHOW_RESIZE_CORNER, 0, offsetof(xv_object, resizable)},
    {PANEL_BUTTON, PANEL_BUTTON_IMAGE, 1, offsetof(xv_object, image_flag)},
    {PANEL_MESSAGE, PANEL_MESSAGE_IMAGE, 1, offsetof(xv_object, image_flag)},
    {PANEL_CHOICE, PANEL_MESSAGE_IMAGE, 3, offsetof(xv_object, count)},
    {PANEL_TEXT, PANEL_INT_VALUE, 12, offsetof(xv_object, int_value)},
    {PANEL_TEXT, PANEL_MIN_VALUE, 1, offsetof(xv_object, min_value)},
    {PANEL_TEXT, PANEL_MAX_VALUE, 40, offsetof(xv_object, max_value)},
    {PANEL_TEXT, PANEL_VALUE_DISPLAY_LENGTH, 8, offsetof(xv_object, display_length)},
    {PANEL_TEXT, PANEL_VALUE_TYPE, 2, offsetof(xv_object, value_type)},
    {PANEL_CHOICE, PANEL_CHOICE_VALUE, 2, offsetof(xv_object, value)},
    {PANEL_CHOICE, PANEL_CHOOSE_ONE, 1, offsetof(xv_object, choose_one)},
    {CANVAS, CANVAS_EXTEND_WIDTH, 0, offsetof(xv_object, extend_width)},
    {CANVAS, CANVAS_EXTEND_HEIGHT, 0, offsetof(xv_object, extend_height)},
    {TTY, TTY_EXTEND_WIDTH, 0, offsetof(xv_object, extend_width)},
    {TTY, TTY_EXTEND_HEIGHT, 0, offsetof(xv_object, extend_height)},
    {MENU, MENU_DEFAULT, 3, offsetof(xv_object, value)},
    {TTY, CANVAS_EXTEND_HEIGHT, 0, offsetof(xv_object, extend_height)},
};

TEST_F(Attributes, IntCodesWriteTheirFields)
{
    for (const IntCase& c : kInts) {
        xv_object* f = frame(0, 0, 300, 200);
        // A frame is created without a parent; the other types go into the frame made above.
        xv_object* o = create(c.type == FRAME ? nullptr : f, c.type, c.code, c.value, 0);
        int16_t stored = 0;
        // Copies two bytes from the offset, so a field listed in kInts must be 16 bits wide. The
        // copy keeps the sign, as the -7 for XV_Y needs.
        std::memcpy(&stored, reinterpret_cast<const char*>(o) + c.field, sizeof stored);
        EXPECT_EQ(stored, c.value) << "code " << c.code << " on type " << c.type;
    }
}

// Puts an unlisted code in front of XV_X, 40. If the code took a value it would swallow XV_X, 40
// would then be read as a code, and x would not become 40.
TEST_F(Attributes, UnlistedCodesConsumeNoValue)
{
    xv_object* f = frame(0, 0, 300, 200);
    for (int code : {1, 7, 15, 16, 21, 24, 27, 30, 32, 34, 42, 50, 58, 62, 500}) {
        xv_object* b = create(f, PANEL_BUTTON, code, XV_X, 40, 0);
        EXPECT_EQ(b->x, 40) << "code " << code;
    }
}

TEST_F(Attributes, StringsProceduresAndPointers)
{
    xv_object* f = frame(0, 0, 300, 200);
    xv_object* menu = create(nullptr, MENU, 0);
    int data = 0;
    // Longer than the label can hold: of the 70 characters 59 are kept.
    const std::string long_text(70, 'x');
    xv_object* t = create(f, PANEL_TEXT, XV_LABEL, long_text.c_str(), PANEL_VALUE, "abc",
                          PANEL_REAL_VALUE, "2.5e3", PANEL_NOTIFY_PROC, proc_a, WIN_EVENT_PROC,
                          proc_a, WIN_MENU, menu, PANEL_CLIENT_DATA, &data, 0);
    EXPECT_EQ(std::string(t->label), std::string(59, 'x'));
    EXPECT_STREQ(t->text_value, "abc");
    EXPECT_DOUBLE_EQ(t->real_value, 2500.0);
    EXPECT_EQ(t->notify_proc, proc_a);
    EXPECT_EQ(t->event_proc, proc_a);
    EXPECT_EQ(t->menu, menu);
    EXPECT_EQ(t->client_data, &data);

    // The 0 after PANEL_NOTIFY_PROC stands in a value's place and is a null procedure; the list
    // ends at the second 0. Text that is no number gives 0.0.
    xv_object* n = create(f, PANEL_TEXT, PANEL_REAL_VALUE, "not a number", PANEL_NOTIFY_PROC, 0, 0);
    EXPECT_DOUBLE_EQ(n->real_value, 0.0);
    EXPECT_EQ(n->notify_proc, nothing);   // the loop calls without a null test
}

TEST_F(Attributes, StringListsKeepTwentyAndPullrightsTheirIndex)
{
    xv_object* f = frame(0, 0, 300, 200);
    const char* s[22] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                         "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"};
    // Passes 22 strings, two more than are kept. The surplus must still be read up to the null, or
    // XV_X would not be found.
    xv_object* c = create(f, PANEL_CHOICE, PANEL_CHOICE_STRINGS, s[0], s[1], s[2], s[3], s[4],
                          s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15],
                          s[16], s[17], s[18], s[19], s[20], s[21], nullptr, XV_X, 9, 0);
    EXPECT_EQ(c->count, 20);
    EXPECT_STREQ(c->strings[19], "19");
    EXPECT_EQ(c->x, 9);   // the list goes on after the null that ends the strings

    xv_object* sub = create(nullptr, MENU, MENU_STRINGS, "a", "b", NULL, 0);
    // MENU_PULLRIGHT takes two values, an index from 0 and a submenu, so 2 ties sub to "three".
    xv_object* m = create(f, MENU, MENU_STRINGS, "one", "two", "three", NULL, MENU_PULLRIGHT, 2,
                          sub, MENU_DEFAULT, 1, 0);
    EXPECT_EQ(sub->count, 2);
    EXPECT_EQ(m->count, 3);
    EXPECT_EQ(m->pullright[2], sub);
    EXPECT_EQ(m->pullright[0], nullptr);
    EXPECT_EQ(m->value, 1);
}

// The parent named in create decides where an item goes, even when a newer frame exists.
TEST_F(Attributes, ItemsJoinTheNamedFrameInCreationOrder)
{
    xv_object* older = frame(0, 0, 300, 200);
    xv_object* b1 = create(older, PANEL_BUTTON, 0);
    xv_object* b2 = create(older, PANEL_BUTTON, 0);
    xv_object* newer = frame(10, 10, 300, 200);
    // Created after newer but named for older, so it must follow b2 and leave newer's list empty.
    xv_object* b3 = create(older, PANEL_BUTTON, 0);
    xv_object* menu = create(older, MENU, 0);
    EXPECT_EQ(older->next, b1);
    EXPECT_EQ(b1->next, b2);
    EXPECT_EQ(b2->next, b3);
    EXPECT_EQ(b3->next, nullptr);
    EXPECT_EQ(newer->next, nullptr);
    EXPECT_EQ(b3->owner, older);
    EXPECT_EQ(menu->owner, older);   // a menu belongs to its parent but joins no item list

    // Right after its frame, xv_create alone is enough.
    xv_object* direct_frame = frame(0, 0, 100, 100);
    // No parent is named here: the item joins the frame created just before it.
    xv_object* direct = xv_create(PANEL_MESSAGE);
    EXPECT_EQ(direct_frame->next, direct);
    EXPECT_EQ(direct->owner, direct_frame);
    delete direct;
    // The test has deleted the item itself, so the frame must not go on pointing at it.
    direct_frame->next = nullptr;
}

TEST_F(Attributes, WordsOfTheWrongKindAreReportedAndSkipped)
{
    xview_test::ReportCapture messages;
    xv_object* f = frame(0, 0, 300, 200);
    // Three values have the wrong kind: a string for XV_X, a number for XV_LABEL and a string for
    // WIN_MENU. Each is passed over together with its code, so XV_Y between them still gets its 5.
    // The messages follow the order of the list.
    xv_object* b = create(f, PANEL_BUTTON, XV_X, "ten", XV_Y, 5, XV_LABEL, 12, WIN_MENU, "m", 0);
    EXPECT_EQ(b->x, 0);
    EXPECT_EQ(b->y, 5);
    EXPECT_STREQ(b->label, "");
    EXPECT_EQ(b->menu, nullptr);
    EXPECT_EQ(messages.text(),
              "* Attribute 9: value of the wrong kind\n"
              "* Attribute 8: value of the wrong kind\n"
              "* Attribute 17: value of the wrong kind\n");

    messages.clear();
    // After XV_X has its 3, the next word must be a code. "stray" is none and nothing tells how to
    // go on, so XV_Y, 4 stays unread.
    xv_object* c = create(f, PANEL_BUTTON, XV_X, 3, "stray", XV_Y, 4, 0);
    EXPECT_EQ(c->x, 3);
    EXPECT_EQ(c->y, 0);   // reading stops: a value stood where a code belongs
    EXPECT_EQ(messages.text(), "* Attribute list: a value stands where a code belongs\n");

    // A list without its final 0 ends at its last word rather than past it.
    xv_object* d = create(f, PANEL_BUTTON, XV_X, 8, XV_Y);
    EXPECT_EQ(d->x, 8);
}

TEST_F(Attributes, StringsGoOnlyToChoicesAndMenus)
{
    xv_object* f = frame(0, 0, 300, 200);
    xv_object* t = create(f, PANEL_TEXT, PANEL_VALUE, "keep", 0);
    // item_create names no object: it acts on the one created last, here a text field, which has
    // no string list and must keep its value.
    item_create("lost");
    EXPECT_STREQ(t->text_value, "keep");
    xv_object* c = create(f, PANEL_CHOICE, 0);
    // Now the choice is the newest object, so the string becomes its first.
    item_create("kept");
    EXPECT_EQ(c->count, 1);
    EXPECT_STREQ(c->strings[0], "kept");
}

}  // namespace
