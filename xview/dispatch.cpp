#include "mickey/mickey.h"
#include "xview/event.h"

namespace xview {

namespace {

using mickey::mousex;
using mickey::mousey;

xv_object* item_under_pointer(xv_object* frame)
{
    if (frame != active_w || ie_locx < 0 || ie_locx > frame->width - 10 || ie_locy < 0 ||
        ie_locy > frame->height - 27)
        return nullptr;
    for (xv_object* item = frame->next; item != nullptr; item = item->next) {
        if (holds(item, ie_locx, ie_locy))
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
        if (ie_locx > item->width - 11)
            tty_scroll(item);
        break;
    default: break;
    }
    return true;
}

void to_item(xv_object* item)
{
    window_view(active_w);
    ie_locx = static_cast<int16_t>(ie_locx - item->x);
    ie_locy = static_cast<int16_t>(ie_locy - item->y);
    if (ie_code == LEFT_PRESS && item->type != CANVAS) {
        mickey::cursor_off();
        if (built_in_action(item))
            callback(item->notify_proc, item);
    } else if (ie_code == RIGHT_PRESS && item->menu != nullptr) {
        menu_show(item->menu);
    } else {
        callback(item->event_proc, item);
    }
}

void press_on_top_frame(xv_object* frame)
{
    if (ie_code == RIGHT_PRESS && frame->menu != nullptr) {
        menu_show(frame->menu);
    } else if (ie_code > RIGHT_PRESS && frame->closable) {
        wait_button();
        close_window(frame);
    } else if (ie_code > RIGHT_PRESS) {
        wait_button();
        impossible();   // a frame that cannot be closed refuses as any refused action does
    } else if (ie_code == LEFT_PRESS) {
        move_or_resize(frame);
    }
}

bool is_key(int code)
{
    return (code >= 1 && code <= 255) || code >= KEY_EXTENDED_BASE;
}

// A covered canvas that took keys hears of the next pointer motion over it, as it would
// on top, since it may read a run of keys as ended when the pointer moves on. Only that
// motion: each delivery lifts the frames above, too dear for every step of the pointer.
xv_object* awaiting_motion = nullptr;

// Keys follow the pointer: over a canvas of a frame below the top they reach that
// canvas, which draws in place while the frames above are lifted, so no window moves in
// the stack for a key.
bool to_covered_canvas(xv_object* frame)
{
    for (xv_object* item = frame->next; item != nullptr; item = item->next) {
        if (item->type != CANVAS || !holds(item, ie_locx, ie_locy))
            continue;
        if (ie_code == LOC_MOVE && item != awaiting_motion)
            return false;
        awaiting_motion = ie_code == LOC_MOVE ? nullptr : item;
        active_o = item;
        ie_locx = static_cast<int16_t>(ie_locx - item->x);
        ie_locy = static_cast<int16_t>(ie_locy - item->y);
        mickey::cursor_off();
        lift_frames_above(frame);
        xv_object* top = active_w;
        active_w = frame;   // the canvas draws in its own frame's view
        callback(item->event_proc, item);
        active_w = top;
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
    xv_object* frame = active_w;
    if (frame == nullptr)
        return nullptr;
    do {
        if (holds(frame, x, y))
            return frame;
        frame = frame->below;
    } while (frame != active_w);
    return nullptr;
}

void dispatch()
{
    for (;;) {
        xv_object* frame = frame_at(mousex, mousey);
        if (frame == nullptr)
            return;
        ie_locx = static_cast<int16_t>(mousex - frame->x - 5);
        ie_locy = static_cast<int16_t>(mousey - frame->y - 22);
        active_o = item_under_pointer(frame);
        if (active_o != nullptr) {
            to_item(active_o);
            return;
        }
        const bool press = ie_code >= BUTTON_EVENT_BASE + 1 && ie_code <= BUTTON_EVENT_BASE + 9;
        if (frame != active_w && (is_key(ie_code) || ie_code == LOC_MOVE) && to_covered_canvas(frame))
            return;
        // The menu opens over the windows as they are: a right press raises nothing.
        if (frame != active_w && ie_code == BUTTON_EVENT_BASE + 2 && frame->menu != nullptr) {
            menu_show(frame->menu);
            return;
        }
        if (!press) {
            callback(frame->event_proc, frame);
            return;
        }
        if (frame == active_w) {
            press_on_top_frame(frame);
            return;
        }
        // Raised, the frame takes the same press again, now with its items in reach.
        open_window(frame);
        if (!xv_ok || frame != active_w)
            return;
    }
}

}  // namespace xview
