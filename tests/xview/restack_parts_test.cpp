#include <gtest/gtest.h>

#include "platform/beep.h"
#include "tests/xview/toolkit_fixture.h"

namespace {

using namespace xview;
using xview_test::Screen;
using xview_test::Toolkit;

class Parts : public Toolkit {};

TEST_F(Parts, FlipTakesAndGivesBackAFramesPicture)
{
    xv_object* a = frame(100, 100, 150, 120, "A");
    const Screen desktop = snapshot();
    open_window(a);
    const Screen shown = snapshot();
    // getfigure below means the screen's own top left corner by (0, 0), so the whole-screen
    // viewport has to be selected.
    total_view();

    Flip(a, 1, 0);   // lifted with nothing under it: the desktop shows
    ASSERT_NE(a->save_area, nullptr);
    EXPECT_EQ(snapshot(), desktop);
    Flip(a, 0, 0);   // put back over nothing: picture shown, area dropped
    EXPECT_EQ(a->save_area, nullptr);
    EXPECT_EQ(snapshot(), shown);

    // With an area already present and both flags set, Flip exchanges screen and area. The first
    // call shows the foreign pixels and keeps the frame's picture; the second reverses that.
    a->save_area = getfiguremem(a->width, a->height);
    getfigure(0, 0, a->width, a->height, a->save_area);   // some other pixels under it
    Flip(a, 1, 1);
    Flip(a, 1, 1);   // two swaps are none
    EXPECT_EQ(snapshot(), shown);
}

TEST_F(Parts, AFlipThatCannotHaveItsFigureChangesNothing)
{
    xv_object* a = frame(100, 100, 150, 120, "A");
    open_window(a);
    const Screen shown = snapshot();
    leave_bytes(10);
    const long beeps = platform::beep_count();
    Flip(a, 1, 0);
    EXPECT_EQ(toolkit().xv_ok, 0);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(a->save_area, nullptr);
    EXPECT_EQ(snapshot(), shown);
}

TEST_F(Parts, SomethingBelowLooksUnderTheFrameOnly)
{
    xv_object* a = frame(0, 0, 200, 200, "A");
    xv_object* b = frame(300, 0, 200, 200, "B");
    xv_object* c = frame(150, 150, 200, 200, "C");
    open_window(a);
    open_window(b);
    open_window(c);
    EXPECT_EQ(something_below(a, 0, 0, 200, 200), 0);       // the bottom frame
    EXPECT_EQ(something_below(c, 150, 150, 200, 200), 1);
    EXPECT_EQ(something_below(c, 0, 300, 100, 100), 0);     // a place clear of a and b
    EXPECT_EQ(something_below(b, 150, 150, 10, 10), 1);     // a lies below b
    EXPECT_EQ(something_below(b, 300, 0, 200, 200), 0);
    toolkit().wallpaper = 1;
    EXPECT_EQ(something_below(a, 0, 0, 200, 200), 1);
}

TEST_F(Parts, RelabellingRedrawsTheItemOrTheTitle)
{
    xv_object* f = frame(50, 50, 300, 200, "Old");
    xv_object* b = create(f, PANEL_BUTTON, XV_LABEL, "A long label", XV_X, 10, XV_Y, 10, 0);
    xv_object* m = create(nullptr, MENU, XV_LABEL, "Menu", 0);
    open_window(f);
    xv_set(b, "OK");
    EXPECT_STREQ(b->label, "OK");
    EXPECT_EQ(b->width, 20);
    EXPECT_EQ(pixel(55 + 10 + 60, 72 + 15), toolkit().c_normal);   // the old, longer face is gone

    const Screen before = snapshot();
    xv_set(m, "Other");
    EXPECT_STREQ(m->label, "Other");
    EXPECT_EQ(snapshot(), before);   // a menu is not on the screen

    xv_set(f, "New title");
    EXPECT_STREQ(f->label, "New title");
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(toolkit().active_w, f);
}

TEST_F(Parts, RelabellingAnItemOfAClosedFrameOpensIt)
{
    xv_object* a = frame(50, 50, 300, 200, "A");
    xv_object* f = frame(100, 100, 300, 200, "F");
    xv_object* b = create(f, PANEL_BUTTON, XV_LABEL, "Go", XV_X, 10, XV_Y, 10, 0);
    open_window(a);
    leave_bytes(0);
    const Screen before = snapshot();
    xv_set(b, "Stop");
    EXPECT_EQ(toolkit().xv_ok, 0);
    EXPECT_STREQ(b->label, "Stop");   // the text is kept for the next drawing
    EXPECT_EQ(f->is_open, 0);
    EXPECT_EQ(snapshot(), before);

    leave_bytes(1 << 20);
    xv_set(b, "Stop");
    EXPECT_EQ(f->is_open, 1);
    EXPECT_EQ(toolkit().active_w, f);
    EXPECT_EQ(b->width, 36);
}

}  // namespace
