#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "tests/xview/toolkit_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace xview;
using xview_test::Screen;
using xview_test::Toolkit;

// True when the pixels of colour ink in the cells of n characters at screen (x, y) are
// exactly those the device's own font gives for text written there.
bool shows_text(int x, int y, int cells, const char* text, int ink)
{
    // Each cell is 8 x 8 pixels. cells may exceed the length of text; the extra cells must then
    // hold no ink, so "42" in 4 cells also proves that nothing follows it.
    const int w = 8 * cells;
    // x and y are screen coordinates, but getpixel and bar work relative to the current viewport.
    // The caller's viewport is kept here and put back at the end, so that a check in the middle of
    // a test doesn't disturb later drawing.
    platform::viewporttype view{};
    platform::getviewsettings(&view);
    platform::setviewport(0, 0, 639, 479, 1);
    std::vector<int> saved;
    std::vector<bool> drawn;
    // The first pass remembers every pixel's colour and whether it was ink. It runs row by row,
    // and the comparing loop must use the same order because both share the running index i.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < w; ++c) {
            const int p = static_cast<int>(platform::getpixel(x + c, y + r));
            saved.push_back(p);
            drawn.push_back(p == ink);
        }
    }
    // The reference background must differ from the ink, or every pixel would count as ink: 13
    // normally, 14 when the ink itself is 13.
    platform::setfillstyle(platform::SOLID_FILL, ink == 13 ? 14 : 13);
    platform::bar(x, y, x + w - 1, y + 7);
    platform::setcolor(ink);
    platform::settextjustify(platform::LEFT_TEXT, platform::TOP_TEXT);
    platform::outtextxy(x, y, text);
    // A mismatch doesn't end the loop early, because the same loop also restores the pixels.
    bool same = true;
    std::size_t i = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < w; ++c, ++i) {
            // Just ink or not ink is compared, so the colour behind the tested text plays no part
            // in the result.
            same = same && ((platform::getpixel(x + c, y + r) == static_cast<unsigned>(ink)) == drawn[i]);
            platform::putpixel(x + c, y + r, saved[i]);
        }
    }
    platform::setviewport(view.left, view.top, view.right, view.bottom, view.clip);
    return same;
}

int rendering_repaints = 0;
platform::viewporttype repaint_view{};
void note_repaint(xv_object*)
{
    ++rendering_repaints;
    platform::getviewsettings(&repaint_view);
}

// Adds a standard frame to the toolkit fixture. Its position is fixed so that the tests can state
// pixel positions as plain sums.
class Rendering : public Toolkit {
protected:
    // A non-resizable frame at (100, 50), client origin (105, 72).
    xv_object* panel()
    {
        // The last 0 ends the attribute list; the one before it is the value that turns the resize
        // corner off.
        return create(nullptr, FRAME, XV_LABEL, "Panel", XV_X, 100, XV_Y, 50, XV_WIDTH, 300,
                      XV_HEIGHT, 200, FRAME_SHOW_RESIZE_CORNER, 0, 0);
    }
    // Follows from the position in panel(): 100 + 5 for the border and 50 + 22 for border and
    // title bar. These aren't read from the frame, so they must be changed together with it.
    static constexpr int cx = 105, cy = 72;
};

TEST_F(Rendering, FrameBodyTitleBarAndTitle)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = panel();
    open_window(f);
    const int x = 100, y = 50, w = 300, h = 200;
    EXPECT_EQ(pixel(x, y + 100), tk.c_light);        // raised body
    EXPECT_EQ(pixel(x + 100, y), tk.c_light);
    EXPECT_EQ(pixel(x + w, y + 100), tk.c_shadow);
    EXPECT_EQ(pixel(x + 100, y + h), tk.c_shadow);
    EXPECT_EQ(pixel(x + 150, y + 120), tk.c_normal);
    EXPECT_EQ(pixel(x + 5, y + 10), tk.c_shadow);     // sunken title bar
    EXPECT_EQ(pixel(x + 20, y + 17), tk.c_light);
    EXPECT_EQ(pixel(x + w - 5, y + 10), tk.c_light);
    EXPECT_EQ(pixel(x + 7, y + 7), tk.c_active);
    EXPECT_TRUE(shows_text(x + w / 2 - 20, y + 8, 5, "Panel", f->fg_color));
    const int16_t expected_view[5] = {105, 72, 395, 245, 1};
    EXPECT_EQ(0, std::memcmp(f->viewport, expected_view, sizeof expected_view));
}

TEST_F(Rendering, ANarrowFrameCutsItsTitle)
{
    xv_object* f = create(nullptr, FRAME, XV_LABEL, "ABCDEFGHIJKL", XV_X, 200, XV_Y, 200,
                          XV_WIDTH, 94, XV_HEIGHT, 100, FRAME_MIN_WIDTH, 50,
                          FRAME_SHOW_RESIZE_CORNER, 0, 0);
    open_window(f);
    // (94 - 10) / 8 = 10 characters, centred on x + 47; the whole title would reach x + 94.
    EXPECT_TRUE(shows_text(207, 208, 10, "ABCDEFGHIJ", 0));
    for (int px = 290; px < 294; ++px) {
        for (int py = 208; py < 216; ++py) {
            EXPECT_EQ(pixel(px, py), toolkit().c_normal) << px << "," << py;
        }
    }
}

TEST_F(Rendering, CornerMarksOfAResizableFrame)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = frame(100, 100, 200, 120);
    open_window(f);
    struct Mark { int dx, dy, colour; };
    const Mark marks[] = {
        {191, 118, tk.c_light}, {194, 116, tk.c_light}, {196, 113, tk.c_light}, {198, 111, tk.c_light},
        {191, 2, tk.c_light}, {194, 4, tk.c_shadow}, {196, 7, tk.c_light}, {198, 9, tk.c_shadow},
        {9, 2, tk.c_shadow}, {6, 4, tk.c_shadow}, {4, 7, tk.c_shadow}, {2, 9, tk.c_shadow},
        {9, 118, tk.c_shadow}, {6, 116, tk.c_light}, {4, 113, tk.c_shadow}, {2, 111, tk.c_light},
    };
    for (const Mark& m : marks) {
        EXPECT_EQ(pixel(100 + m.dx, 100 + m.dy), m.colour) << m.dx << "," << m.dy;
    }
}

TEST_F(Rendering, ButtonsReleasedAndPressed)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = panel();
    xv_object* b = create(f, PANEL_BUTTON, XV_LABEL, "OK", XV_X, 10, XV_Y, 10, XV_WIDTH, 5, 0);
    open_window(f);
    const int x = cx + 10, y = cy + 10;
    EXPECT_EQ(b->width, 20);
    EXPECT_EQ(pixel(x, y + 5), tk.c_light);
    EXPECT_EQ(pixel(x + 5, y), tk.c_light);
    EXPECT_EQ(pixel(x + 20, y + 5), tk.c_shadow);
    EXPECT_EQ(pixel(x + 5, y + 12), tk.c_shadow);
    EXPECT_TRUE(shows_text(x + 3, y + 3, 2, "OK", 0));
    window_view(f);
    draw_object(b, 1);
    EXPECT_EQ(pixel(x + 1, y + 1), tk.c_active);
    EXPECT_EQ(pixel(x, y + 5), tk.c_shadow);
    EXPECT_EQ(pixel(x + 20, y + 5), tk.c_light);
    EXPECT_TRUE(shows_text(x + 3, y + 3, 2, "OK", 0));
}

TEST_F(Rendering, TextFieldsShowTheirValueInItsBox)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = panel();
    xv_object* n = create(f, PANEL_TEXT, XV_LABEL, "N", XV_X, 10, XV_Y, 40,
                          PANEL_VALUE_DISPLAY_LENGTH, 4, PANEL_VALUE_TYPE, VALUE_INT,
                          PANEL_INT_VALUE, 42, 0);
    xv_object* r = create(f, PANEL_TEXT, XV_LABEL, "R", XV_X, 10, XV_Y, 60,
                          PANEL_VALUE_TYPE, VALUE_REAL, PANEL_REAL_VALUE, "0.25", 0);
    xv_object* z = create(f, PANEL_TEXT, XV_X, 10, XV_Y, 80, PANEL_VALUE_TYPE, VALUE_INT, 0);
    xv_object* t = create(f, PANEL_TEXT, XV_LABEL, "T", XV_X, 10, XV_Y, 100,
                          PANEL_VALUE, "ABCDEFGH", PANEL_VALUE_DISPLAY_LENGTH, 3, 0);
    open_window(f);
    const int x = cx + 10, y = cy + 40;
    EXPECT_STREQ(n->text_value, "42");
    EXPECT_EQ(n->width, 12 + 36);
    EXPECT_TRUE(shows_text(x + 3, y + 3, 1, "N", 0));
    EXPECT_EQ(pixel(x + 20, y + 10), tk.c_light);   // raised bar under the value
    EXPECT_EQ(pixel(x + 20, y + 11), tk.c_normal);
    EXPECT_EQ(pixel(x + 20, y + 12), tk.c_shadow);
    EXPECT_TRUE(shows_text(x + 15, y, 4, "42", 0));
    EXPECT_STREQ(r->text_value, "0.25");
    EXPECT_STREQ(z->text_value, "0");
    EXPECT_TRUE(shows_text(cx + 10 + 4 + 3, cy + 80, 1, "0", 0));
    EXPECT_TRUE(shows_text(cx + 10 + 12 + 3, cy + 100, 4, "ABC", 0));
    EXPECT_STREQ(t->text_value, "ABCDEFGH");
}

TEST_F(Rendering, RedrawOutsideAFullRedrawLeavesLabelsAlone)
{
    xv_object* f = panel();
    xv_object* n = create(f, PANEL_TEXT, XV_LABEL, "N", XV_X, 10, XV_Y, 40, PANEL_VALUE_TYPE,
                          VALUE_INT, PANEL_INT_VALUE, 7, PANEL_VALUE_DISPLAY_LENGTH, 4, 0);
    open_window(f);
    total_view();
    // A block of colour 5 is painted over the label as a marker. If it survives draw_object, the
    // label wasn't redrawn. The bar is given in screen coordinates, hence total_view before it.
    platform::setfillstyle(platform::SOLID_FILL, 5);
    platform::bar(cx + 10, cy + 43, cx + 21, cy + 50);   // over the label
    // The number is changed directly, without any call to the toolkit, so the new text must come
    // from draw_object itself.
    n->int_value = 19;
    window_view(f);
    draw_object(n, 0);
    EXPECT_EQ(pixel(cx + 12, cy + 45), 5);
    EXPECT_TRUE(shows_text(cx + 25, cy + 40, 4, "19", 0));

    xv_set(n, n->label);   // relabelling is a full redraw of the item
    EXPECT_TRUE(shows_text(cx + 13, cy + 43, 1, "N", 0));
}

// One choice value and the boxes it should sink. The same value means different things in the two
// modes: 3 sinks box 3 when choose_one is 1, but boxes 1 and 2 when it is 0.
struct ChoiceCase {
    // 1 reads value as the 1-based number of a single box, with 0 for none; 0 reads it as a set of
    // bits, the lowest for box 1.
    int choose_one;
    int value;
    std::vector<int> sunken;   // 1-based boxes
};

// In the toggle rows 5 is 1 + 4, the bits of boxes 1 and 3.
const ChoiceCase kChoices[] = {
    {1, 0, {}},
    {1, 2, {2}},
    {1, 3, {3}},
    {1, 25, {}},        // beyond the strings
    {0, 3, {1, 2}},
    {0, 5, {1, 3}},
    {0, 0, {}},
    {0, -1, {1, 2, 3}},  // all sixteen bits, only three strings
};

class Choices : public Rendering, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choices, SelectedBoxesAreSunken)
{
    xview::Toolkit& tk = xview::toolkit();
    const ChoiceCase& c = GetParam();
    xv_object* f = panel();
    xv_object* ch = create(f, PANEL_CHOICE, XV_LABEL, "C", XV_X, 10, XV_Y, 60,
                           PANEL_CHOICE_STRINGS, "ab", "cd", "ef", NULL, PANEL_CHOOSE_ONE,
                           c.choose_one, PANEL_CHOICE_VALUE, c.value, 0);
    open_window(f);
    EXPECT_EQ(ch->width, 12 + 3 * 21);
    for (int i = 1; i <= 3; ++i) {
        const int left = cx + 10 + 12 + 21 * (i - 1);
        const bool sunken = std::find(c.sunken.begin(), c.sunken.end(), i) != c.sunken.end();
        EXPECT_EQ(pixel(left + 1, cy + 61), sunken ? tk.c_active : tk.c_normal) << "box " << i;
        EXPECT_EQ(pixel(left, cy + 65), sunken ? tk.c_shadow : tk.c_light) << "box " << i;
        EXPECT_EQ(pixel(left + 20, cy + 65), sunken ? tk.c_light : tk.c_shadow) << "box " << i;
    }
    EXPECT_TRUE(shows_text(cx + 10 + 12 + 21 + 3, cy + 63, 2, "cd", 0));
}

INSTANTIATE_TEST_SUITE_P(Values, Choices, ::testing::ValuesIn(kChoices),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("ChooseOne", p.choose_one, "Value", p.value);
                         });

TEST_F(Rendering, AToggleChoiceHoldsOnlySixteenStrings)
{
    xv_object* f = create(nullptr, FRAME, XV_X, 0, XV_Y, 0, XV_WIDTH, 630, XV_HEIGHT, 100, 0);
    const char* s = "";
    xv_object* ch = create(f, PANEL_CHOICE, PANEL_CHOICE_STRINGS, s, s, s, s, s, s, s, s, s, s,
                           s, s, s, s, s, s, s, s, s, s, NULL, PANEL_CHOICE_VALUE, -1, 0);
    open_window(f);
    EXPECT_EQ(ch->count, 20);
    for (int i = 1; i <= 20; ++i) {
        const int left = 5 + 4 + 5 * (i - 1);
        EXPECT_EQ(pixel(left + 1, 22 + 1), i <= 16 ? toolkit().c_active : toolkit().c_normal) << "box " << i;
    }
}

TEST_F(Rendering, MessagesAreTextWithoutABox)
{
    xv_object* f = panel();
    xv_object* m = create(f, PANEL_MESSAGE, XV_LABEL, "Hi", XV_X, 10, XV_Y, 80, 0);
    open_window(f);
    EXPECT_EQ(m->width, 20);
    EXPECT_TRUE(shows_text(cx + 13, cy + 83, 2, "Hi", 0));
    EXPECT_EQ(pixel(cx + 10, cy + 80), toolkit().c_normal);
    EXPECT_EQ(pixel(cx + 30, cy + 92), toolkit().c_normal);
}

TEST_F(Rendering, CanvasFillsToTheFrameAndHandsItsInteriorToTheRepaint)
{
    xv_object* f = panel();
    xv_object* c = create(f, CANVAS, XV_X, 20, XV_Y, 30, WIN_BACKGROUND_COLOR, 1,
                          WIN_FOREGROUND_COLOR, 4, PANEL_NOTIFY_PROC, note_repaint, 0);
    rendering_repaints = 0;
    open_window(f);
    EXPECT_EQ(c->width, 300 - 10 - 20);
    EXPECT_EQ(c->height, 200 - 27 - 30);
    EXPECT_EQ(pixel(cx + 20, cy + 50), 4);          // outline
    EXPECT_EQ(pixel(cx + 290, cy + 50), 4);
    EXPECT_EQ(pixel(cx + 100, cy + 173), 4);
    EXPECT_EQ(pixel(cx + 100, cy + 100), 1);        // background
    EXPECT_EQ(rendering_repaints, 1);
    EXPECT_EQ(repaint_view.left, 100 + 20 + 6);
    EXPECT_EQ(repaint_view.top, 50 + 30 + 23);
    EXPECT_EQ(repaint_view.right, 100 + 20 + 270 + 4);
    EXPECT_EQ(repaint_view.bottom, 50 + 30 + 143 + 21);
    EXPECT_EQ(repaint_view.clip, 1);
    const int16_t expected_view[5] = {126, 103, 394, 244, 1};
    EXPECT_EQ(0, std::memcmp(f->viewport, expected_view, sizeof expected_view));

    xv_object* fixed = create(f, CANVAS, XV_X, 0, XV_Y, 0, XV_WIDTH, 50, XV_HEIGHT, 20,
                              CANVAS_EXTEND_WIDTH, 0, CANVAS_EXTEND_HEIGHT, 0, 0);
    xv_set(fixed, "");
    EXPECT_EQ(fixed->width, 50);
    EXPECT_EQ(fixed->height, 20);
}

TEST_F(Rendering, TerminalScrollBarAndArrows)
{
    xview::Toolkit& tk = xview::toolkit();
    xv_object* f = panel();
    xv_object* t = create(f, TTY, XV_X, 0, XV_Y, 0, 0);
    open_window(f);
    EXPECT_EQ(t->width, 290);
    EXPECT_EQ(t->height, 173);
    EXPECT_EQ(t->text_width, 277);
    const int bar = cx + 277 + 3;   // the trough
    EXPECT_EQ(pixel(bar, cy + 50), tk.c_shadow);
    EXPECT_EQ(pixel(bar + 10, cy + 50), tk.c_light);
    EXPECT_EQ(pixel(bar + 4, cy + 5), tk.c_normal);         // inside the up arrow
    EXPECT_EQ(pixel(bar + 2, cy + 7), tk.c_light);          // its light left side
    EXPECT_EQ(pixel(bar + 5, cy + 8), tk.c_shadow);         // its dark base
    EXPECT_EQ(pixel(bar + 4, cy + 173 - 5), tk.c_normal);   // inside the down arrow
    EXPECT_EQ(pixel(bar + 5, cy + 173 - 8), tk.c_light);    // its light top
    EXPECT_EQ(pixel(bar + 8, cy + 173 - 8), tk.c_shadow);   // its dark right side
    EXPECT_EQ(pixel(cx, cy + 50), t->fg_color);          // the empty page is outlined
    EXPECT_EQ(pixel(cx + 100, cy + 50), t->bg_color);
}

TEST_F(Rendering, TwoColourFacesAreCheckerboards)
{
    // xv_init derives the colour settings from the highest colour, so it has to run after the
    // change and before anything is drawn.
    platform::set_max_color(1);
    xv_init(0, 0);
    xv_object* f = panel();
    create(f, PANEL_BUTTON, XV_LABEL, "OK", XV_X, 10, XV_Y, 10, 0);
    open_window(f);
    window_view(f);
    draw_object(f->next, 1);
    const int x = cx + 11, y = cy + 11;
    // With two colours the pressed face is a pattern: neighbours across and down differ, while
    // diagonal neighbours match.
    EXPECT_NE(pixel(x, y), pixel(x + 1, y));
    EXPECT_NE(pixel(x, y), pixel(x, y + 1));
    EXPECT_EQ(pixel(x, y), pixel(x + 1, y + 1));
}

// The highest colour of a mode and the settings xv_init should choose for it.
struct ColourColumn {
    int max_colour;
    int normal, active, light, shadow, white, black, overwrite, edit, insert, hatch;
};

const ColourColumn kColumns[] = {
    {15, 7, 2, 15, 0, 15, 0, 12, 1, 14, 3},
    {3, 1, 2, 3, 0, 3, 0, 3, 0, 2, 1},
    {1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1},   // edit and hatch from the 4-colour column
};

class Columns : public Toolkit, public ::testing::WithParamInterface<ColourColumn> {};

TEST_P(Columns, InitAdaptsTheColoursToTheMode)
{
    xview::Toolkit& tk = xview::toolkit();
    const ColourColumn& c = GetParam();
    platform::set_max_color(c.max_colour);
    xv_init(0, 0);
    const int got[] = {tk.c_normal, tk.c_active, tk.c_light, tk.c_shadow, tk.c_white, tk.c_black,
                       tk.c_overwrite, tk.c_edit, tk.c_insert, tk.c_hatch};
    const int want[] = {c.normal, c.active, c.light, c.shadow, c.white, c.black,
                        c.overwrite, c.edit, c.insert, c.hatch};
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(got[i], want[i]) << "setting " << i << " with highest colour " << c.max_colour;
    }
    EXPECT_EQ(tk.active_w, nullptr);
    EXPECT_EQ(tk.insert, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, Columns, ::testing::ValuesIn(kColumns),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("MaxColour", p.max_colour);
                         });

TEST_F(Rendering, TheDesktopIsPaintedUnlessThereIsWallpaper)
{
    xview::Toolkit& tk = xview::toolkit();
    platform::setfillstyle(platform::SOLID_FILL, 5);
    platform::bar(0, 0, 639, 479);
    tk.wallpaper = 1;
    xv_init(0, 0);
    int hatch = 0;
    for (int x = 0; x < 16; ++x) {
        hatch += pixel(x, 8) == tk.c_hatch;
    }
    EXPECT_EQ(hatch, 0);
    tk.wallpaper = 0;
    xv_init(0, 0);
    for (int x = 0; x < 16; ++x) {
        hatch += pixel(x, 8) == tk.c_hatch;
    }
    EXPECT_GT(hatch, 0);
}

}  // namespace
