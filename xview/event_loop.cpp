#include <string>

#include "mickey/mickey.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "xview/event.h"

namespace xview {

namespace {

int16_t key_event()
{
    const int key = platform::getch() & 0xFF;
    if (key != 0)
        return static_cast<int16_t>(key);
    return static_cast<int16_t>(KEY_EXTENDED_BASE + (platform::getch() & 0xFF));
}

// One look at the keyboard and the pointer: an event code, or -1 when nothing changed.
int16_t poll_once()
{
    const mickey::Pointer& mouse = mickey::pointer();
    if (mickey::mkbhit())
        return key_event();
    const int16_t old_x = mouse.mousex, old_y = mouse.mousey, old_b = mouse.mouseb;
    mickey::mouse_read();
    if (mouse.mouseb != old_b)
        return static_cast<int16_t>(BUTTON_EVENT_BASE + 10 * old_b + mouse.mouseb);
    if (mouse.mousex != old_x || mouse.mousey != old_y)
        return mouse.mouseb == 0 ? LOC_MOVE : LOC_DRAG;
    return -1;
}

// False when the loop must end: no more input, or the quit procedure ended it.
bool next_event()
{
    Toolkit& tk = toolkit();
    tk.ie_code = -1;
    for (;;) {
        if (platform::take_quit_request()) {
            tk.quit_proc();
            if (tk.xv_end)
                return false;
        }
        if (std::string path; platform::take_open_request(path) && tk.open_proc)
            tk.open_proc(path.c_str());
        tk.ie_code = poll_once();
        if (tk.ie_code >= 0)
            return true;
        if (!wait_for_input())
            return false;
    }
}

}  // namespace

void end_loops()
{
    toolkit().xv_end = 1;
}

bool wait_for_input()
{
    return platform::host().poll(true);
}

void xv_main_loop(xv_object* frame)
{
    Toolkit& tk = toolkit();
    const platform::PointerWatch reading(true);
    open_window(frame);
    if (!tk.xv_ok)
        return;
    wait_button();
    tk.xv_end = 0;
    for (;;) {
        mickey::cursor_on();
        if (!next_event())
            return;
        tk.ie_shiftcode = mickey::pointer().mouseb;
        tk.interposer();
        dispatch();
        if (tk.xv_end)
            return;
    }
}

void callback(xv_proc procedure, xv_object* object)
{
    if (procedure == nullptr || procedure == nothing)
        return;
    platform::viewporttype saved;
    platform::getviewsettings(&saved);
    if (toolkit().active_w != nullptr)
        direct_output();
    mickey::cursor_off();
    {
        // A procedure runs to its end without looking at the pointer; a press made meanwhile
        // would otherwise act later on whatever the pointer has reached by then.
        const platform::PointerWatch busy(false);
        procedure(object);
    }
    platform::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
    platform::settextstyle(platform::DEFAULT_FONT, 0, 1);
    platform::settextjustify(platform::LEFT_TEXT, platform::TOP_TEXT);
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
    platform::setwritemode(platform::COPY_PUT);
}

void wait_button()
{
    const platform::PointerWatch reading(true);
    mickey::mouse_read();
    while (mickey::pointer().mouseb != 0 && wait_for_input())
        mickey::mouse_read();
}

}  // namespace xview
