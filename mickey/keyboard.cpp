#include "mickey/mickey.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace mickey {

namespace {

void to_next_control()
{
    const Pointer& p = pointer();
    int x = p.cursor_x, y = p.cursor_y;
    if (p.next_control != nullptr && p.next_control(x, y)) mouse_move(x, y);
}

// The arrow keys' scan codes, which F2 hands to the application instead.
bool is_arrow(int scan)
{
    return scan == platform::SCAN_UP || scan == platform::SCAN_DOWN || scan == platform::SCAN_LEFT ||
           scan == platform::SCAN_RIGHT;
}

void read_driver()
{
    // The flags first: reading them lets the host move the pointer, and a position read
    // before that would be written back over the move.
    const bool shifted = Shift();
    int buttons = 0, x = 0, y = 0;
    platform::mouse_status(&buttons, &x, &y);
    Pointer& p = pointer();
    p.mouseb = static_cast<int16_t>(buttons);
    if (p.mouseb != 0 && shifted) p.mouseb = 4;
    p.mousex = static_cast<int16_t>(x);
    p.mousey = static_cast<int16_t>(y);
    if (p.mousex != p.cursor_x || p.mousey != p.cursor_y) mouse_move(p.mousex, p.mousey);
}

// The keys of the emulation move the pointer and stand for its buttons; any other key
// stays in the buffer for the application until the next read.
void emulate_with_keys()
{
    if (!emulation_active()) return;
    Pointer& p = pointer();
    if (!Shift()) p.mouseb = 0;
    // The offered key is dropped only if it is still there: had the application read it
    // some other way, the read would wait for, and swallow, the next key typed.
    if (p.key_pending && platform::keys_removed() == p.removed_when_offered) platform::bios_read_key();
    p.key_pending = 0;
    unsigned key = 0;
    if (!platform::bios_key_waiting(&key)) return;
    const int scan = static_cast<int>(key >> 8);
    switch (p.arrows_to_window && is_arrow(scan) ? 0 : scan) {
    case platform::SCAN_ESC: p.mouseb ^= 4; break;
    case platform::SCAN_ENTER: p.mouseb ^= 1; break;
    case platform::SCAN_SPACE: p.mouseb ^= 2; break;
    case platform::SCAN_HOME: p.key_step = 1; break;
    case platform::SCAN_UP: mouse_move(p.cursor_x, p.cursor_y - p.key_step); break;
    case platform::SCAN_PGUP: p.key_step = 32; break;
    case platform::SCAN_LEFT: mouse_move(p.cursor_x - p.key_step, p.cursor_y); break;
    case platform::SCAN_RIGHT: mouse_move(p.cursor_x + p.key_step, p.cursor_y); break;
    case platform::SCAN_DOWN: mouse_move(p.cursor_x, p.cursor_y + p.key_step); break;
    case platform::SCAN_PGDN: p.key_step = 8; break;
    case platform::SCAN_F1 + 1: p.arrows_to_window = !p.arrows_to_window; break;
    case platform::SCAN_TAB: to_next_control(); break;
    default:
        p.key_pending = 1;
        p.removed_when_offered = platform::keys_removed();
        break;
    }
    if (!p.key_pending) platform::bios_read_key();
}

}  // namespace

void set_next_control(NextControl next) { pointer().next_control = next; }

void mouse_read()
{
    if (pointer().no_mouse)
        emulate_with_keys();
    else
        read_driver();
}

int mkbhit()
{
    Pointer& p = pointer();
    const int waiting = p.no_mouse && p.cursor_active && emulation_active() ? p.key_pending : platform::kbhit();
    p.key_pending = 0;
    return waiting;
}

int xkbhit()
{
    unsigned key = 0;
    return platform::bios_key_waiting(&key) ? 1 : 0;
}

int Shift()
{
    return (platform::bios_shift_flags() &
            (platform::RIGHT_SHIFT_FLAG | platform::LEFT_SHIFT_FLAG | platform::CAPS_LOCK_FLAG)) != 0;
}

int emulation_active() { return (platform::bios_shift_flags() & platform::SCROLL_LOCK_FLAG) == 0; }

}  // namespace mickey
