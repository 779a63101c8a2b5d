#include <algorithm>
#include <cstring>

#include "platform/graphics.h"
#include "xview/draw_items.h"
#include "xview/xview.h"

namespace xview {

using namespace platform;

namespace {

struct Segment {
    int dx, dy;
    bool light;
};

// Each segment starts where the one before it ended. For a frame of 99 by 99 the first mark runs
// from (90, 99) through (90, 95), (95, 95) and (95, 90) to the right edge at (99, 90).
struct CornerMark {
    bool from_right, from_bottom;   // the start is (w - 9, .) or (9, .); (., h) or (., 0)
    Segment segments[4];
};

const CornerMark kCornerMarks[] = {
    {true, true, {{0, -4, true}, {5, 0, true}, {0, -5, true}, {4, 0, true}}},
    {true, false, {{0, 4, true}, {5, 0, false}, {0, 5, true}, {4, 0, false}}},
    {false, false, {{0, 4, false}, {-5, 0, false}, {0, 5, false}, {-4, 0, false}}},
    {false, true, {{0, -4, false}, {-5, 0, true}, {0, -5, false}, {-4, 0, true}}},
};

// Drawn in the frame's own coordinates, which write_frame_label leaves set.
void draw_corner_marks(const xv_object* frame)
{
    for (const CornerMark& mark : kCornerMarks) {
        moveto(mark.from_right ? frame->width - 9 : 9, mark.from_bottom ? frame->height : 0);
        for (const Segment& s : mark.segments) {
            setcolor(s.light ? toolkit().c_light : toolkit().c_shadow);
            linerel(s.dx, s.dy);
        }
    }
}

void store_viewport(xv_object* frame)
{
    viewporttype view{};
    getviewsettings(&view);
    frame->viewport[0] = static_cast<int16_t>(view.left);
    frame->viewport[1] = static_cast<int16_t>(view.top);
    frame->viewport[2] = static_cast<int16_t>(view.right);
    frame->viewport[3] = static_cast<int16_t>(view.bottom);
    frame->viewport[4] = static_cast<int16_t>(view.clip);
}

void draw_frame(xv_object* frame)
{
    total_view();
    square(frame->x, frame->y, frame->width, frame->height, 0, 1);
    write_frame_label(frame);
    if (frame->resizable) {
        draw_corner_marks(frame);
    }
    window_view(frame);
    store_viewport(frame);
    toolkit().redrawing_frame = 1;
    for (xv_object* item = frame->next; item != nullptr; item = item->next) {
        draw_object(item, 0);
    }
    toolkit().redrawing_frame = 0;
}

}  // namespace

void write_frame_label(xv_object* frame)
{
    setviewport(frame->x, frame->y, frame->x + frame->width, frame->y + frame->height, 1);
    square(5, 5, frame->width - 10, 12, 1, 1);
    char title[kLabelSize];
    std::memcpy(title, frame->label, sizeof title);
    title[kLabelSize - 1] = '\0';
    // A character takes 8 pixels, so a frame 99 wide has room for 11.
    const int fits = std::max(0, (frame->width - 10) / 8);
    if (static_cast<int>(std::strlen(title)) > fits) {
        title[fits] = '\0';
    }
    setcolor(frame->fg_color);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(frame->width / 2, 8, title);
    settextjustify(LEFT_TEXT, TOP_TEXT);
}

void draw_object(xv_object* object, int pressed)
{
    // Resets the width to that of the label. The field or boxes are then added to it, so without
    // the reset the item would grow with every redraw.
    if (object->type == PANEL_TEXT || object->type == PANEL_CHOICE) {
        draw_item_label(object);
    }
    switch (object->type) {
    case FRAME: draw_frame(object); break;
    case PANEL_BUTTON: draw_button(object, pressed); break;
    case PANEL_MESSAGE: draw_message(object); break;
    case PANEL_TEXT: draw_text_field(object); break;
    case PANEL_CHOICE: draw_choice(object); break;
    case CANVAS: draw_canvas(object); break;
    case TTY: draw_terminal(object); break;
    default: break;
    }
}

}  // namespace xview
