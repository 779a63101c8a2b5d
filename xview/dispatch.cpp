#include "mickey/mickey.h"
#include "xview/event.h"

namespace xview {

namespace {

xv_object* item_under_pointer(xv_object* frame)
{
    Toolkit& tk = toolkit();
    if (frame != tk.active_w || tk.ie_locx < 0 || tk.ie_locx > frame->width - 10 || tk.ie_locy < 0 ||
        tk.ie_locy > frame->height - 27)
        return nullptr;
    for (xv_object* item = frame->next; item != nullptr; item = item->next) {
        if (holds(item, tk.ie_locx, tk.ie_locy))
            return item;
    }
    return nullptr;
}

// False when the action took nothing the notify procedure should hear of.
bool built_in_action(xv_object* item)
{
    switch (item->type) {
    case PANEL_BUTTON: press_button(item); break;
    case PANEL_TEXT: return edit_text_field(item);
    case PANEL_CHOICE: click_choice(item); break;
    case TTY:
        if (toolkit().ie_locx > item->width - 11)
            tty_scroll(item);
        break;
    default: break;
    }
    return true;
}

void to_item(xv_object* item)
{
    Toolkit& tk = toolkit();
    window_view(tk.active_w);
    tk.ie_locx = static_cast<int16_t>(tk.ie_locx - item->x);
    tk.ie_locy = static_cast<int16_t>(tk.ie_locy - item->y);
    if (tk.ie_code == LEFT_PRESS && item->type != CANVAS) {
        mickey::cursor_off();
        if (built_in_action(item))
            callback(item->notify_proc, item);
    } else if (tk.ie_code == RIGHT_PRESS && item->menu != nullptr) {
        menu_show(item->menu);
    } else {
        callback(item->event_proc, item);
    }
}

void press_on_top_frame(xv_object* frame)
{
    Toolkit& tk = toolkit();
    if (tk.ie_code == RIGHT_PRESS && frame->menu != nullptr) {
        menu_show(frame->menu);
    } else if (tk.ie_code > RIGHT_PRESS && frame->closable) {
        wait_button();
        close_window(frame);
    } else if (tk.ie_code > RIGHT_PRESS) {
        wait_button();
        impossible();   // a frame that cannot be closed refuses as any refused action does
    } else if (tk.ie_code == LEFT_PRESS) {
        move_or_resize(frame);
    }
}

bool is_key(int code)
{
    return (code >= 1 && code <= 255) || code >= KEY_EXTENDED_BASE;
}

// Keys follow the pointer: over a canvas of a frame below the top they reach that
// canvas, which draws in place while the frames above are lifted, so no window moves in
// the stack for a key. A covered canvas that took keys hears of the next pointer motion
// over it, as it would on top, since it may read a run of keys as ended when the pointer
// moves on. Only that motion: each delivery lifts the frames above, too dear for every
// step of the pointer.
bool to_covered_canvas(xv_object* frame)
{
    Toolkit& tk = toolkit();
    for (xv_object* item = frame->next; item != nullptr; item = item->next) {
        if (item->type != CANVAS || !holds(item, tk.ie_locx, tk.ie_locy))
            continue;
        if (tk.ie_code == LOC_MOVE && item != tk.awaiting_motion)
            return false;
        tk.awaiting_motion = tk.ie_code == LOC_MOVE ? nullptr : item;
        tk.active_o = item;
        tk.ie_locx = static_cast<int16_t>(tk.ie_locx - item->x);
        tk.ie_locy = static_cast<int16_t>(tk.ie_locy - item->y);
        mickey::cursor_off();
        lift_frames_above(frame);
        xv_object* top = tk.active_w;
        tk.active_w = frame;   // the canvas draws in its own frame's view
        callback(item->event_proc, item);
        tk.active_w = top;
        put_back_frames_above(frame);
        return true;
    }
    return false;
}

}  // namespace

bool holds(const xv_object* o, int px, int py)
{
    return px >= o->x && px <= o->x + o->width && py >= o->y && py <= o->y + o->height;
}

xv_object* frame_at(int x, int y)
{
    xv_object* frame = toolkit().active_w;
    if (frame == nullptr)
        return nullptr;
    do {
        if (holds(frame, x, y))
            return frame;
        frame = frame->below;
    } while (frame != toolkit().active_w);
    return nullptr;
}

void dispatch()
{
    const mickey::Pointer& mouse = mickey::pointer();
    Toolkit& tk = toolkit();
    for (;;) {
        xv_object* frame = frame_at(mouse.mousex, mouse.mousey);
        if (frame == nullptr)
            return;
        tk.ie_locx = static_cast<int16_t>(mouse.mousex - frame->x - 5);
        tk.ie_locy = static_cast<int16_t>(mouse.mousey - frame->y - 22);
        tk.active_o = item_under_pointer(frame);
        if (tk.active_o != nullptr) {
            to_item(tk.active_o);
            return;
        }
        const bool press = tk.ie_code >= BUTTON_EVENT_BASE + 1 && tk.ie_code <= BUTTON_EVENT_BASE + 9;
        if (frame != tk.active_w && (is_key(tk.ie_code) || tk.ie_code == LOC_MOVE) && to_covered_canvas(frame))
            return;
        // The menu opens over the windows as they are: a right press raises nothing.
        if (frame != tk.active_w && tk.ie_code == BUTTON_EVENT_BASE + 2 && frame->menu != nullptr) {
            menu_show(frame->menu);
            return;
        }
        if (!press) {
            callback(frame->event_proc, frame);
            return;
        }
        if (frame == tk.active_w) {
            press_on_top_frame(frame);
            return;
        }
        // Raised, the frame takes the same press again, now with its items in reach.
        open_window(frame);
        if (!tk.xv_ok || frame != tk.active_w)
            return;
    }
}

}  // namespace xview
