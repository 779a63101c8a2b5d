#include <ostream>
#include <vector>

#include "event_script.h"
#include "platform/beep.h"

namespace xview_test {
namespace {

using namespace xview;

int drag_repaints = 0;
void count_drag_repaint(xv_object*) { ++drag_repaints; }

class FrameDragTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        drag_repaints = 0;
    }
    xv_object* frame(int x, int y, int w, int h)
    {
        xv_object* f = create(nullptr, FRAME, XV_LABEL, "Frame", XV_X, x, XV_Y, y, XV_WIDTH, w, XV_HEIGHT, h);
        create(f, CANVAS, PANEL_NOTIFY_PROC, count_drag_repaint);
        return f;
    }
    // The screen after the loop, without the arrow the loop leaves drawn.
    std::vector<std::uint8_t> final_screen()
    {
        mickey::cursor_off();
        return snapshot();
    }
};

// Pixel by pixel: the frame's old picture at its new place, and what was there before
// the frame opened everywhere else.
void expect_moved(const std::vector<std::uint8_t>& before_open, const std::vector<std::uint8_t>& with_frame,
                  const std::vector<std::uint8_t>& after, int x0, int y0, int x1, int y1, int w, int h)
{
    // Mismatches are counted and checked once, so a misplaced picture gives one failure and not
    // one per pixel.
    int wrong = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
        for (int x = 0; x < platform::kScreenWidth; ++x) {
            // Both far edges belong to the frame, so a width of 200 covers 201 columns.
            const bool inside = x >= x1 && x <= x1 + w && y >= y1 && y <= y1 + h;
            // Maps a pixel back to the old place: after a move from (100, 100) to (160, 140), the
            // pixel at (170, 145) must equal the old one at (110, 105).
            const int expect = inside ? with_frame[(y - y1 + y0) * platform::kScreenWidth + (x - x1 + x0)]
                                      : before_open[y * platform::kScreenWidth + x];
            wrong += after[y * platform::kScreenWidth + x] != expect;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FrameDragTest, TitleBarDragMovesThePicture)
{
    xv_object* f = frame(100, 100, 200, 150);
    const auto desktop = snapshot();
    open_window(f);
    const auto shown = snapshot();
    int band = -1, inside = -1;
    script->move(200, 110).press(1).move(230, 130).then([&] {
        band = pixel(130 + 100, 120);     // on the outline's top edge, over the frame's title bar
        inside = pixel(130 + 100, 121);
    }).move(260, 150).release();
    run(f);
    // The outline is drawn in XOR with white over what is there.
    EXPECT_EQ(band, shown[120 * platform::kScreenWidth + 230] ^ toolkit().c_white);
    EXPECT_EQ(inside, shown[121 * platform::kScreenWidth + 230]);
    EXPECT_EQ(f->x, 160);
    EXPECT_EQ(f->y, 140);
    expect_moved(desktop, shown, final_screen(), 100, 100, 160, 140, 200, 150);
    EXPECT_EQ(drag_repaints, 1);   // only the first drawing: the picture was carried
    EXPECT_EQ(f->save_area, nullptr);
    EXPECT_EQ(f->viewport[0], 160 + 6);   // the canvas interior moved with it
}

TEST_F(FrameDragTest, MovingOverAnotherFrameAndBackRestoresIt)
{
    xv_object* lower = frame(300, 200, 200, 150);
    xv_object* upper = frame(20, 20, 200, 150);
    open_window(lower);
    open_window(upper);
    const auto both = snapshot();
    script->move(120, 30).press(1).move(420, 230).release()    // over the lower frame
        .move(420, 230).press(1).move(120, 30).release();      // and back
    run(upper);
    EXPECT_EQ(upper->x, 20);
    EXPECT_EQ(upper->y, 20);
    EXPECT_EQ(final_screen(), both);
    EXPECT_EQ(upper->save_area, nullptr);   // nothing below it any more
    EXPECT_EQ(drag_repaints, 2);
}

TEST_F(FrameDragTest, MoveOntoAFrameKeepsWhatItCovers)
{
    xv_object* lower = frame(300, 200, 200, 150);
    xv_object* upper = frame(20, 20, 200, 150);
    open_window(lower);
    open_window(upper);
    const auto both = snapshot();
    script->move(120, 30).press(1).move(420, 230).release();
    run(upper);
    ASSERT_NE(upper->save_area, nullptr);
    // The arrow has to go before the close, or it would be part of the screen compared below.
    mickey::cursor_off();
    close_window(upper);
    EXPECT_EQ(snapshot()[250 * platform::kScreenWidth + 350], both[250 * platform::kScreenWidth + 350]);
    // Closing it shows the lower frame whole again and the desktop where it was.
    int wrong = 0;
    const auto now = snapshot();
    for (int y = 200; y <= 350; ++y)
        for (int x = 300; x <= 500; ++x)
            wrong += now[y * platform::kScreenWidth + x] != both[y * platform::kScreenWidth + x];
    EXPECT_EQ(wrong, 0);
}

struct ResizeCase {
    const char* name;
    // The grab points lie one or two pixels inside the border. An edge follows one direction of
    // the pointer, a corner both: on the right edge a move of (-30, 10) changes the width to 170
    // and leaves the height at 150.
    int grab_x, grab_y, dx, dy;
    // The side opposite the grabbed one stays put. Dragging the left edge by -20 gives x = 80 and
    // a width of 220, so the right side is still at 300. Below the minimum the size is held at 99,
    // where 200 - 180 would give 20.
    int x, y, w, h;
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

// The frame is at (100, 100), 200 by 150.
const ResizeCase kResize[] = {
    {"bottom right corner", 298, 248, 40, 20, 100, 100, 240, 170},
    {"right edge", 298, 180, -30, 10, 100, 100, 170, 150},
    {"bottom edge", 200, 249, 15, 25, 100, 100, 200, 175},
    {"left edge", 101, 180, -20, 5, 80, 100, 220, 150},
    {"top left corner", 102, 102, 10, 10, 110, 110, 190, 140},
    {"held to the minimum", 298, 248, -180, -120, 100, 100, 99, 99},
};

class Resizing : public FrameDragTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resizing, BorderFollowsThePointer)
{
    const ResizeCase& c = GetParam();
    xv_object* f = frame(100, 100, 200, 150);
    script->move(c.grab_x, c.grab_y).press(1).move(c.grab_x + c.dx, c.grab_y + c.dy).release();
    run(f);
    EXPECT_EQ(f->x, c.x);
    EXPECT_EQ(f->y, c.y);
    EXPECT_EQ(f->width, c.w);
    EXPECT_EQ(f->height, c.h);
    EXPECT_EQ(drag_repaints, 2);   // drawn again at its new size
    mickey::cursor_off();
    EXPECT_EQ(pixel(c.x + c.w, c.y + c.h), toolkit().c_shadow);   // the raised body's far corner
    EXPECT_EQ(pixel(c.x, c.y), toolkit().c_light);
}

INSTANTIATE_TEST_SUITE_P(All, Resizing, ::testing::ValuesIn(kResize), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ')
            ch = '_';
    return n;
});

TEST_F(FrameDragTest, ReleaseWithoutMovementChangesNothing)
{
    xv_object* f = frame(100, 100, 200, 150);
    open_window(f);
    const auto shown = snapshot();
    script->move(298, 248).press(1).release().move(200, 110).press(1).release();
    run(f);
    EXPECT_EQ(final_screen(), shown);
    EXPECT_EQ(f->width, 200);
    EXPECT_EQ(f->x, 100);
    EXPECT_EQ(drag_repaints, 1);
}

TEST_F(FrameDragTest, NoMemoryForTheSaveAreaRefusesTheMove)
{
    xv_object* lower = frame(300, 200, 200, 150);
    xv_object* upper = frame(20, 20, 200, 150);
    open_window(lower);
    open_window(upper);
    const auto both = snapshot();
    const long beeps = platform::beep_count();
    platform::set_memory_budget(0);
    script->move(120, 30).press(1).move(420, 230).release();
    run(upper);
    platform::set_memory_budget(platform::kDefaultMemoryBudget);
    EXPECT_EQ(toolkit().xv_ok, 0);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(upper->x, 20);
    EXPECT_EQ(final_screen(), both);
}

TEST_F(FrameDragTest, NoMemoryForThePictureDrawsTheFrameAnew)
{
    xv_object* f = frame(100, 100, 200, 150);
    const auto desktop = snapshot();
    open_window(f);
    platform::set_memory_budget(0);
    script->move(200, 110).press(1).move(260, 150).release();
    run(f);
    platform::set_memory_budget(platform::kDefaultMemoryBudget);
    EXPECT_EQ(f->x, 160);
    EXPECT_EQ(drag_repaints, 2);
    mickey::cursor_off();
    EXPECT_EQ(pixel(100, 100), desktop[100 * platform::kScreenWidth + 100]);   // the desktop at the old place
    EXPECT_EQ(pixel(160 + 200, 140 + 150), toolkit().c_shadow);
}

}  // namespace
}  // namespace xview_test
