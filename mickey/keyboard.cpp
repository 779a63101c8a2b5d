#include "mickey/mickey.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace mickey {

namespace {

// Keys taken from the buffer when the waiting key was offered to the application.
std::uint64_t removed_when_offered = 0;
NextControl next_control = nullptr;

void to_next_control()
{
    int x = cursor_x, y = cursor_y;
    if (next_control != nullptr && next_control(x, y)) mouse_move(x, y);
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
    mouseb = static_cast<int16_t>(buttons);
    if (mouseb != 0 && shifted) mouseb = 4;
    mousex = static_cast<int16_t>(x);
    mousey = static_cast<int16_t>(y);
    if (mousex != cursor_x || mousey != cursor_y) mouse_move(mousex, mousey);
}

// The keys of the emulation move the pointer and stand for its buttons; any other key
// stays in the buffer for the application until the next read.
void emulate_with_keys()
{
    if (!emulation_active()) return;
    if (!Shift()) mouseb = 0;
    // The offered key is dropped only if it is still there: had the application read it
    // some other way, the read would wait for, and swallow, the next key typed.
    if (key_pending && platform::keys_removed() == removed_when_offered) platform::bios_read_key();
    key_pending = 0;
    unsigned key = 0;
    if (!platform::bios_key_waiting(&key)) return;
    const int scan = static_cast<int>(key >> 8);
    switch (arrows_to_window && is_arrow(scan) ? 0 : scan) {
    case platform::SCAN_ESC: mouseb ^= 4; break;
    case platform::SCAN_ENTER: mouseb ^= 1; break;
    case platform::SCAN_SPACE: mouseb ^= 2; break;
    case platform::SCAN_HOME: key_step = 1; break;
    case platform::SCAN_UP: mouse_move(cursor_x, cursor_y - key_step); break;
    case platform::SCAN_PGUP: key_step = 32; break;
    case platform::SCAN_LEFT: mouse_move(cursor_x - key_step, cursor_y); break;
    case platform::SCAN_RIGHT: mouse_move(cursor_x + key_step, cursor_y); break;
    case platform::SCAN_DOWN: mouse_move(cursor_x, cursor_y + key_step); break;
    case platform::SCAN_PGDN: key_step = 8; break;
    case platform::SCAN_F1 + 1: arrows_to_window = !arrows_to_window; break;
    case platform::SCAN_TAB: to_next_control(); break;
    default:
        key_pending = 1;
        removed_when_offered = platform::keys_removed();
        break;
    }
    if (!key_pending) platform::bios_read_key();
}

}  // namespace

int16_t arrows_to_window = 0;

void set_next_control(NextControl next) { next_control = next; }

void mouse_read()
{
    if (no_mouse)
        emulate_with_keys();
    else
        read_driver();
}

int mkbhit()
{
    const int waiting = no_mouse && cursor_active && emulation_active() ? key_pending : platform::kbhit();
    key_pending = 0;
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
