#include "mickey/mickey.h"
#include "xview/event.h"

namespace xview {

namespace {

using mickey::mousex;
using mickey::mousey;

bool holds(const xv_object* o, int px, int py)
{
    return px >= o->x && px <= o->x + o->width && py >= o->y && py <= o->y + o->height;
}

xv_object* frame_under_pointer()
{
    xv_object* frame = active_w;
    if (frame == nullptr)
        return nullptr;
    do {
        if (holds(frame, mousex, mousey))
            return frame;
        frame = frame->below;
    } while (frame != active_w);
    return nullptr;
}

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

void built_in_action(xv_object* item)
{
    switch (item->type) {
    case PANEL_BUTTON: press_button(item); break;
    case PANEL_TEXT: edit_text_field(item); break;
    case PANEL_CHOICE: click_choice(item); break;
    case TTY:
        if (ie_locx > item->width - 11)
            tty_scroll(item);
        break;
    default: break;
    }
}

void to_item(xv_object* item)
{
    window_view(active_w);
    ie_locx = static_cast<int16_t>(ie_locx - item->x);
    ie_locy = static_cast<int16_t>(ie_locy - item->y);
    if (ie_code == LEFT_PRESS && item->type != CANVAS) {
        mickey::cursor_off();
        built_in_action(item);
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
    } else if (ie_code == LEFT_PRESS) {
        move_or_resize(frame);
    }
}

}  // namespace

void dispatch()
{
    for (;;) {
        xv_object* frame = frame_under_pointer();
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
