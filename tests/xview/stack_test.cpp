#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "mickey/mickey.h"
#include "platform/beep.h"
#include "tests/xview/toolkit_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace xview;
using xview_test::Screen;
using xview_test::Toolkit;

int repaints = 0;
void count_repaint(xv_object*) { ++repaints; }

int closed_calls = 0;
int16_t xv_end_seen = 0;
xv_object* active_seen = nullptr;
void note_close(xv_object*)
{
    ++closed_calls;
    xv_end_seen = toolkit().xv_end;
    active_seen = toolkit().active_w;
}

class Stack : public Toolkit {
protected:
    // The counters are shared by all tests here, so they start from zero each time.
    void SetUp() override
    {
        Toolkit::SetUp();
        repaints = 0;
        closed_calls = 0;
    }

    // A frame with a few items, so that its picture has detail in it.
    xv_object* busy_frame(int x, int y, const char* title)
    {
        xv_object* f = frame(x, y, 200, 150, title);
        create(f, PANEL_BUTTON, XV_LABEL, title, XV_X, 10, XV_Y, 10, 0);
        create(f, PANEL_CHOICE, XV_LABEL, "C", XV_X, 10, XV_Y, 40, PANEL_CHOICE_STRINGS, "ab", "cd",
               NULL, PANEL_CHOICE_VALUE, 2, 0);
        // The canvas reports each of its paintings to count_repaint, so repaints tells whether a
        // picture was redrawn or restored from memory.
        create(f, CANVAS, XV_X, 10, XV_Y, 70, WIN_BACKGROUND_COLOR, 1, PANEL_NOTIFY_PROC,
               count_repaint, 0);
        return f;
    }

    // The frames from the top down along below.
    static std::vector<xv_object*> order()
    {
        std::vector<xv_object*> frames;
        if (toolkit().active_w == nullptr) {
            return frames;
        }
        xv_object* p = toolkit().active_w;
        do {
            frames.push_back(p);
            EXPECT_EQ(p->below->above, p);
            p = p->below;
        } while (p != toolkit().active_w && frames.size() < 20);
        return frames;
    }
};

TEST_F(Stack, ALoneFrameKeepsNoSaveAreaAndLeavesTheDesktop)
{
    const Screen desktop = snapshot();
    xv_object* a = busy_frame(50, 50, "A");
    const long before = charged();
    open_window(a);
    EXPECT_EQ(toolkit().xv_ok, 1);
    EXPECT_EQ(a->is_open, 1);
    EXPECT_EQ(a->save_area, nullptr);
    EXPECT_EQ(charged(), before);
    EXPECT_NE(snapshot(), desktop);
    EXPECT_EQ(order(), (std::vector<xv_object*>{a}));
    close_window(a);
    EXPECT_EQ(snapshot(), desktop);
}

TEST_F(Stack, ClosingAFrameOverAnotherRestoresItExactly)
{
    xv_object* a = busy_frame(50, 50, "A");
    xv_object* b = busy_frame(120, 90, "B");
    open_window(a);
    const Screen with_a = snapshot();
    const int a_repaints = repaints;
    open_window(b);
    ASSERT_NE(b->save_area, nullptr);
    EXPECT_EQ(order(), (std::vector<xv_object*>{b, a}));
    close_window(b);
    EXPECT_EQ(snapshot(), with_a);
    EXPECT_EQ(repaints, a_repaints + 1);   // only b's own canvas was painted, once
    EXPECT_EQ(b->save_area, nullptr);
    EXPECT_EQ(order(), (std::vector<xv_object*>{a}));
    EXPECT_EQ(toolkit().active_w, a);
}

// Restacking must give the very screen that opening the frames afresh in the new order
// gives, without a single repaint.
struct RestackCase {
    // Shown in failure messages.
    const char* name;
    std::vector<int> opened;   // indexes of the frames, opened in this order
    std::vector<int> raised;   // then raised with open_window; -1 is Back()
    std::vector<int> expect;   // the new order, bottom first
};

// Raising moves a frame to the end of the list and Back() moves the last one to the front. For
// "four frames": 0 1 2 3, raise 1 gives 0 2 3 1, raise 0 gives 2 3 1 0, and Back() gives 0 2 3 1.
const RestackCase kRestacks[] = {
    {"raise bottom", {0, 1, 2}, {0}, {1, 2, 0}},
    {"raise middle", {0, 1, 2}, {1}, {0, 2, 1}},
    {"lower top", {0, 1, 2}, {-1}, {2, 0, 1}},
    {"lower twice", {0, 1, 2}, {-1, -1}, {1, 2, 0}},
    {"raise then lower", {0, 1, 2}, {0, -1}, {0, 1, 2}},
    {"disjoint raised", {3, 0, 1}, {3}, {0, 1, 3}},
    {"four frames", {0, 1, 2, 3}, {1, 0, -1}, {0, 2, 3, 1}},
};

class Restack : public Stack, public ::testing::WithParamInterface<RestackCase> {};

TEST_P(Restack, GivesTheScreenOfAFreshOpening)
{
    const RestackCase& c = GetParam();
    const int places[4][2] = {{40, 40}, {110, 80}, {180, 120}, {420, 300}};
    const char* titles[4] = {"A", "B", "C", "D"};
    std::vector<xv_object*> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(busy_frame(places[i][0], places[i][1], titles[i]));
    }
    for (int i : c.expect) {
        open_window(frames[static_cast<std::size_t>(i)]);
    }
    const Screen fresh = snapshot();
    for (int i = static_cast<int>(c.expect.size()) - 1; i >= 0; --i) {
        close_window(frames[static_cast<std::size_t>(c.expect[static_cast<std::size_t>(i)])]);
    }
    for (xv_object* f : frames) {
        ASSERT_EQ(f->is_open, 0);
    }
    toolkit().xv_end = 0;

    for (int i : c.opened) {
        open_window(frames[static_cast<std::size_t>(i)]);
    }
    repaints = 0;
    for (int i : c.raised) {
        if (i < 0) {
            Back();
        } else {
            open_window(frames[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(toolkit().xv_ok, 1);
    }
    EXPECT_EQ(repaints, 0);
    std::vector<xv_object*> expected;
    for (auto it = c.expect.rbegin(); it != c.expect.rend(); ++it) {
        expected.push_back(frames[static_cast<std::size_t>(*it)]);
    }
    EXPECT_EQ(order(), expected);
    EXPECT_TRUE(snapshot() == fresh) << c.name;
    // Only frames with something below them keep a save area.
    for (xv_object* f : order()) {
        EXPECT_EQ(f->save_area != nullptr, something_below(f, f->x, f->y, f->width, f->height) == 1)
            << c.name << " frame " << f->label;
    }
}

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as RestackCase.
void PrintTo(const RestackCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Orders, Restack, ::testing::ValuesIn(kRestacks),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name);
                         });

TEST_F(Stack, RaisingAFrameThatOverlapsNothingAboveOnlyRelinks)
{
    xv_object* a = busy_frame(20, 20, "A");
    xv_object* b = busy_frame(400, 300, "B");
    open_window(a);
    open_window(b);
    const Screen before = snapshot();
    // The pointer itself is compared later: raising a must not replace or drop what b holds,
    // because the two frames share no pixel.
    figure* b_area = b->save_area;
    open_window(a);
    EXPECT_EQ(order(), (std::vector<xv_object*>{a, b}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(b->save_area, b_area);
    EXPECT_EQ(a->save_area, nullptr);
}

TEST_F(Stack, OpeningTheTopFrameChangesNothing)
{
    xv_object* a = busy_frame(20, 20, "A");
    open_window(a);
    const Screen before = snapshot();
    repaints = 0;
    open_window(a);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(toolkit().xv_ok, 1);
}

TEST_F(Stack, ClosingTheOnlyFrameEndsTheLoopBeforeItsNotifyProcedure)
{
    xv_object* a = create(nullptr, FRAME, XV_X, 10, XV_Y, 10, PANEL_NOTIFY_PROC, note_close, 0);
    open_window(a);
    toolkit().xv_end = 0;
    close_window(a);
    EXPECT_EQ(closed_calls, 1);
    EXPECT_EQ(xv_end_seen, 1);
    EXPECT_EQ(active_seen, nullptr);
    close_window(a);   // closed already: nothing happens
    EXPECT_EQ(closed_calls, 1);
}

TEST_F(Stack, WallpaperKeepsASaveAreaUnderEveryFrame)
{
    toolkit().wallpaper = 1;
    platform::setfillstyle(platform::SOLID_FILL, 5);
    platform::bar(0, 0, 639, 479);
    const Screen picture = snapshot();
    xv_object* a = busy_frame(50, 50, "A");
    open_window(a);
    EXPECT_NE(a->save_area, nullptr);
    close_window(a);
    EXPECT_EQ(snapshot(), picture);
}

TEST_F(Stack, OpeningBoundsTheFrameAndWarpsThePointer)
{
    const mickey::Pointer& mouse = mickey::pointer();
    xv_object* a = frame(-20, 400, 100, 120);
    xv_object* b = create(a, PANEL_BUTTON, XV_LABEL, "Go", XV_X, 30, XV_Y, 10, 0);
    a->warp_target = b;
    open_window(a);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->y, 479 - 120);
    EXPECT_EQ(mouse.mousex, 0 + 30 + 20 / 2 + 5);   // button width 8 x 2 + 4
    EXPECT_EQ(mouse.mousey, 359 + 10 + 28);

    xv_object* c = frame(300, 100, 101, 50);
    c->warp_target = c;
    open_window(c);
    EXPECT_EQ(c->height, 99);   // min_height
    EXPECT_EQ(mouse.mousex, 300 + 50);
    EXPECT_EQ(mouse.mousey, 111);
}

// A rectangle with its minimum size, then the rectangle expected after adjustment.
struct AdjustCase {
    int x, y, w, h, min_w, min_h;
    int ex, ey, ew, eh;
};

// When a frame is too wide for both edges, the far one wins: with a minimum width of 800, x
// becomes 639 - 800 = -161. In the fourth row 639 - 100 = 539 and 479 - 50 = 429.
const AdjustCase kAdjust[] = {
    {-20, 10, 100, 50, 99, 20, 0, 10, 100, 50},
    {10, 10, 700, 50, 99, 20, 0, 10, 639, 50},      // wider than the screen
    {10, 10, 700, 50, 800, 20, -161, 10, 800, 50},  // unless min_width is larger
    {600, 470, 100, 50, 99, 20, 539, 429, 100, 50}, // pushed back from the far edges
    {5, -3, 10, 10, 99, 99, 5, 0, 99, 99},          // grown to the minimum
    {0, 0, 30, 600, 10, 10, 0, 0, 30, 479},
};

// Needs no toolkit fixture, since size_adjust is tested here on plain numbers without a frame.
class Adjust : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(Adjust, BoundsToTheScreen)
{
    const AdjustCase& c = GetParam();
    // size_adjust changes its first four arguments in place, so it gets copies and the table stays
    // as it is.
    int x = c.x, y = c.y, w = c.w, h = c.h;
    size_adjust(x, y, w, h, c.min_w, c.min_h);
    EXPECT_EQ(x, c.ex);
    EXPECT_EQ(y, c.ey);
    EXPECT_EQ(w, c.ew);
    EXPECT_EQ(h, c.eh);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, Adjust, ::testing::ValuesIn(kAdjust),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.x, "x", p.y, "Size", p.w, "x", p.h, "Min", p.min_w, "x", p.min_h);
                         });

// A rectangle to test against the fixed frame, and the answer expected: 1 for a conflict, 0 for
// none.
struct ConflictCase {
    int x, y, w, h;
    int expect;
};

// Against a frame at (100, 100) of 50 x 40: bounds are included.
const ConflictCase kConflicts[] = {
    {0, 0, 100, 100, 1},    // touches the frame's top left corner
    {0, 0, 99, 100, 0},
    {150, 140, 5, 5, 1},    // touches the bottom right corner
    {151, 100, 5, 5, 0},
    {110, 110, 5, 5, 1},    // inside
    {0, 0, 600, 400, 1},    // around
    {120, 0, 5, 99, 0},     // above, overlapping in x only
};

class Conflicts : public Toolkit, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(Conflicts, OverlapWithBoundsIncluded)
{
    const ConflictCase& c = GetParam();
    // The frame is never opened, so it keeps its size of 50 x 40; opening would grow it to its
    // minimum height. With bounds included it covers 100 to 150 across and 100 to 140 down.
    xv_object* f = frame(100, 100, 50, 40);
    EXPECT_EQ(conflicts(f, c.x, c.y, c.w, c.h), c.expect);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, Conflicts, ::testing::ValuesIn(kConflicts),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.x, "x", p.y, "Size", p.w, "x", p.h);
                         });

class Refusals : public Stack {};

TEST_F(Refusals, OpeningWithoutRoomForItsSaveAreaChangesNothing)
{
    xv_object* a = busy_frame(50, 50, "A");
    xv_object* b = busy_frame(120, 90, "B");
    open_window(a);
    const Screen before = snapshot();
    leave_bytes(figuresize(0, 0, b->width, b->height) - 1);
    const long beeps = platform::beep_count();
    open_window(b);
    EXPECT_EQ(toolkit().xv_ok, 0);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(b->is_open, 0);
    EXPECT_EQ(b->save_area, nullptr);
    EXPECT_EQ(order(), (std::vector<xv_object*>{a}));
    EXPECT_EQ(snapshot(), before);

    leave_bytes(figuresize(0, 0, b->width, b->height));
    open_window(b);
    EXPECT_EQ(toolkit().xv_ok, 1);
    EXPECT_EQ(b->is_open, 1);
}

TEST_F(Refusals, ARefusedFirstFrameLeavesTheStackEmpty)
{
    xview::Toolkit& tk = xview::toolkit();
    tk.wallpaper = 1;
    xv_object* a = busy_frame(50, 50, "A");
    leave_bytes(100);
    open_window(a);
    EXPECT_EQ(tk.xv_ok, 0);
    EXPECT_EQ(tk.active_w, nullptr);
    EXPECT_EQ(a->is_open, 0);
}

TEST_F(Refusals, RaisingWithoutRoomChangesNeitherStackNorScreen)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* a = busy_frame(40, 40, "A");
    xv_object* b = busy_frame(110, 80, "B");
    xv_object* c = busy_frame(180, 120, "C");
    open_window(a);
    open_window(b);
    open_window(c);
    ASSERT_EQ(a->save_area, nullptr);   // raising a needs a new save area for it
    const Screen before = snapshot();
    const long need = figuresize(0, 0, a->width, a->height);
    leave_bytes(need - 1);
    const long beeps = platform::beep_count();
    open_window(a);
    EXPECT_EQ(tk.xv_ok, 0);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(order(), (std::vector<xv_object*>{c, b, a}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(a->save_area, nullptr);
    EXPECT_EQ(platform::maxavail(), need - 1);   // nothing was taken and kept

    tk.xv_end = 0;
    close_window(a);   // closing raises first, so it is refused too
    EXPECT_EQ(tk.xv_ok, 0);
    EXPECT_EQ(a->is_open, 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Refusals, LoweringWithoutRoomChangesNeitherStackNorScreen)
{
    xv_object* a = busy_frame(40, 40, "A");
    xv_object* b = busy_frame(110, 80, "B");
    open_window(a);
    open_window(b);
    const Screen before = snapshot();
    leave_bytes(0);
    Back();
    EXPECT_EQ(toolkit().xv_ok, 0);
    EXPECT_EQ(order(), (std::vector<xv_object*>{b, a}));
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
