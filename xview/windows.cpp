#include "mickey/mickey.h"
#include "platform/graphics.h"
#include "xview/xview.h"

namespace xview {

namespace {

void bound_to_screen(xv_object* frame)
{
    int x = frame->x, y = frame->y, w = frame->width, h = frame->height;
    size_adjust(x, y, w, h, frame->min_width, frame->min_height);
    frame->x = static_cast<int16_t>(x);
    frame->y = static_cast<int16_t>(y);
    frame->width = static_cast<int16_t>(w);
    frame->height = static_cast<int16_t>(h);
}

// Halves truncate toward zero, as the pointer positions of the layout expect.
void warp_pointer(const xv_object* frame)
{
    const xv_object* target = frame->warp_target;
    if (target == nullptr) {
        return;
    }
    if (target == frame) {
        mickey::mouse_move(frame->x + frame->width / 2, frame->y + 11);
    } else {
        // The client origin lies 5 right and 22 down from the frame's corner; the other 6 pixels
        // lead down into the item.
        mickey::mouse_move(frame->x + target->x + target->width / 2 + 5, frame->y + target->y + 28);
    }
}

void push_on_top(xv_object* frame)
{
    Toolkit& tk = toolkit();
    tk.active_w->above->below = frame;
    tk.active_w->above = frame;
    tk.active_w = frame;
}

}  // namespace

void open_window(xv_object* frame)
{
    Toolkit& tk = toolkit();
    tk.xv_ok = 1;
    const bool stack_was_empty = tk.active_w == nullptr;
    if (stack_was_empty) {
        tk.active_w = frame;
        frame->above = frame;
        frame->below = frame;
    }
    if (frame->is_open) {
        if (frame != tk.active_w) {
            rearrange(frame, 0);
            if (tk.xv_ok) {
                direct_output();
            }
        }
        return;
    }
    frame->above = tk.active_w->above;
    frame->below = tk.active_w;
    bound_to_screen(frame);
    const int below = something_below(frame, frame->x, frame->y, frame->width, frame->height);
    total_view();
    if (below) {
        frame->save_area = getfiguremem(frame->width, frame->height);
        if (frame->save_area == nullptr) {
            // A refused first frame must not be left standing as the top of an empty stack.
            if (stack_was_empty) {
                tk.active_w = nullptr;
            }
            impossible();
            return;
        }
    }
    push_on_top(frame);
    mickey::cursor_off();
    if (below) {
        getfigure(frame->x, frame->y, frame->x + frame->width, frame->y + frame->height,
                  frame->save_area);
    }
    frame->is_open = 1;
    draw_object(frame, 0);
    direct_output();
    warp_pointer(frame);
}

void close_window(xv_object* frame)
{
    Toolkit& tk = toolkit();
    if (!frame->is_open) {
        return;
    }
    open_window(frame);
    if (!tk.xv_ok) {
        return;
    }
    total_view();
    mickey::cursor_off();
    redraw_background(frame, 1);
    frame->is_open = 0;
    if (frame->below == frame) {
        tk.xv_end = 1;
        tk.active_w = nullptr;
    } else {
        tk.active_w = frame->below;
        direct_output();
        frame->below->above = frame->above;
        frame->above->below = frame->below;
    }
    callback(frame->notify_proc, frame);
}

}  // namespace xview
