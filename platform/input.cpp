#include "platform/input.h"

#include <algorithm>
#include <deque>

#include "platform/beep.h"
#include "platform/graphics.h"
#include "platform/host.h"

namespace platform {

namespace {

// Type-ahead kept while the program is busy; the BIOS held 15, a little more loses
// fewer keys typed during a long design.
constexpr std::size_t kKeyBufferSize = 32;

struct Mouse {
    bool installed = true;
    int x = kScreenWidth / 2, y = kScreenHeight / 2;
    int buttons = 0;
    int x_low = 0, x_high = kScreenWidth - 1;
    int y_low = 0, y_high = kScreenHeight - 1;
    int ratio_x = 8, ratio_y = 8;
} mouse;

struct Keyboard {
    std::deque<unsigned> keys;
    unsigned flags = 0;
} keyboard;

std::uint64_t status_reads = 0, removed = 0, fed = 0;
bool watched = true;

void clamp_pointer()
{
    mouse.x = std::clamp(mouse.x, mouse.x_low, mouse.x_high);
    mouse.y = std::clamp(mouse.y, mouse.y_low, mouse.y_high);
}

}  // namespace

int mouse_reset()
{
    if (!mouse.installed) return 0;
    mouse.x_low = mouse.y_low = 0;
    mouse.x_high = kScreenWidth - 1;
    mouse.y_high = kScreenHeight - 1;
    mouse.x = kScreenWidth / 2;
    mouse.y = kScreenHeight / 2;
    return 0xFFFF;
}

void mouse_status(int* buttons, int* x, int* y)
{
    host().poll(false);
    ++status_reads;
    *buttons = mouse.installed ? mouse.buttons : 0;
    *x = mouse.x;
    *y = mouse.y;
}

void mouse_set_position(int x, int y)
{
    if (!mouse.installed) return;
    mouse.x = x;
    mouse.y = y;
    clamp_pointer();
}

void mouse_warp(int x, int y)
{
    if (!mouse.installed) return;
    mouse_set_position(x, y);
    host().warp_pointer(mouse.x, mouse.y);
}

void mouse_set_x_range(int lowest, int highest)
{
    if (!mouse.installed) return;
    mouse.x_low = std::min(lowest, highest);
    mouse.x_high = std::max(lowest, highest);
    clamp_pointer();
}

void mouse_set_y_range(int lowest, int highest)
{
    if (!mouse.installed) return;
    mouse.y_low = std::min(lowest, highest);
    mouse.y_high = std::max(lowest, highest);
    clamp_pointer();
}

void mouse_set_ratio(int horizontal, int vertical)
{
    if (!mouse.installed) return;
    mouse.ratio_x = horizontal;
    mouse.ratio_y = vertical;
}

void set_mouse_driver_installed(bool installed) { mouse.installed = installed; }
bool mouse_driver_installed() { return mouse.installed; }

unsigned bios_read_key()
{
    host().poll(false);
    while (keyboard.keys.empty())
        if (!host().poll(true)) input_ended();
    const unsigned key = keyboard.keys.front();
    keyboard.keys.pop_front();
    ++removed;
    return key;
}

bool bios_key_waiting(unsigned* key)
{
    host().poll(false);
    if (keyboard.keys.empty()) return false;
    *key = keyboard.keys.front();
    return true;
}

unsigned bios_shift_flags()
{
    host().poll(false);
    return keyboard.flags;
}

void feed_pointer(int x, int y)
{
    mouse.x = x;
    mouse.y = y;
    clamp_pointer();
}

void feed_buttons(int buttons) { mouse.buttons = buttons & 7; }

bool feed_key(int scan, int character)
{
    if (keyboard.keys.size() >= kKeyBufferSize) {
        beep(1000, 10);
        return false;
    }
    keyboard.keys.push_back(static_cast<unsigned>((scan & 0xFF) << 8 | (character & 0xFF)));
    ++fed;
    return true;
}

void feed_shift_flag(unsigned flag, bool on)
{
    if (on)
        keyboard.flags |= flag;
    else
        keyboard.flags &= ~flag;
}

bool pointer_watched() { return watched; }

PointerWatch::PointerWatch(bool now) : previous_(watched)
{
    if (now && !watched) host().pointer_read_resumes();
    watched = now;
}

PointerWatch::~PointerWatch()
{
    if (previous_ && !watched) host().pointer_read_resumes();
    watched = previous_;
}

std::uint64_t mouse_status_reads() { return status_reads; }
std::uint64_t keys_removed() { return removed; }
std::uint64_t keys_fed() { return fed; }

void reset_input()
{
    mouse = Mouse{};
    removed += keyboard.keys.size();   // dropped keys count as gone, for whoever waits on one
    keyboard.keys.clear();
    keyboard.flags = 0;
}

}  // namespace platform
