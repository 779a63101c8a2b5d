#include "platform/input.h"

#include <algorithm>

#include "platform/beep.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/machine.h"

namespace platform {

namespace {

// Type-ahead kept while the program is busy; the BIOS held 15, a little more loses
// fewer keys typed during a long design.
constexpr std::size_t kKeyBufferSize = 32;

void clamp_pointer()
{
    MouseDriver& mouse = machine().mouse;
    mouse.x = std::clamp(mouse.x, mouse.x_low, mouse.x_high);
    mouse.y = std::clamp(mouse.y, mouse.y_low, mouse.y_high);
}

}  // namespace

int mouse_reset()
{
    Machine& m = machine();
    if (!m.mouse.installed) return 0;
    m.mouse.x_low = m.mouse.y_low = 0;
    m.mouse.x_high = kScreenWidth - 1;
    m.mouse.y_high = kScreenHeight - 1;
    m.mouse.x = kScreenWidth / 2;
    m.mouse.y = kScreenHeight / 2;
    return 0xFFFF;
}

void mouse_status(int* buttons, int* x, int* y)
{
    Machine& m = machine();
    host().poll(false);
    ++m.status_reads;
    *buttons = m.mouse.installed ? m.mouse.buttons : 0;
    *x = m.mouse.x;
    *y = m.mouse.y;
}

void mouse_set_position(int x, int y)
{
    Machine& m = machine();
    if (!m.mouse.installed) return;
    m.mouse.x = x;
    m.mouse.y = y;
    clamp_pointer();
}

void mouse_warp(int x, int y)
{
    Machine& m = machine();
    if (!m.mouse.installed) return;
    mouse_set_position(x, y);
    host().warp_pointer(m.mouse.x, m.mouse.y);
}

void mouse_set_x_range(int lowest, int highest)
{
    Machine& m = machine();
    if (!m.mouse.installed) return;
    m.mouse.x_low = std::min(lowest, highest);
    m.mouse.x_high = std::max(lowest, highest);
    clamp_pointer();
}

void mouse_set_y_range(int lowest, int highest)
{
    Machine& m = machine();
    if (!m.mouse.installed) return;
    m.mouse.y_low = std::min(lowest, highest);
    m.mouse.y_high = std::max(lowest, highest);
    clamp_pointer();
}

void mouse_set_ratio(int horizontal, int vertical)
{
    Machine& m = machine();
    if (!m.mouse.installed) return;
    m.mouse.ratio_x = horizontal;
    m.mouse.ratio_y = vertical;
}

void set_mouse_driver_installed(bool installed) { machine().mouse.installed = installed; }
bool mouse_driver_installed() { return machine().mouse.installed; }

unsigned bios_read_key()
{
    Machine& m = machine();
    host().poll(false);
    while (m.keyboard.keys.empty())
        if (!host().poll(true)) input_ended();
    const unsigned key = m.keyboard.keys.front();
    m.keyboard.keys.pop_front();
    ++m.removed;
    return key;
}

bool bios_key_waiting(unsigned* key)
{
    Machine& m = machine();
    host().poll(false);
    if (m.keyboard.keys.empty()) return false;
    *key = m.keyboard.keys.front();
    return true;
}

unsigned bios_shift_flags()
{
    host().poll(false);
    return machine().keyboard.flags;
}

void feed_pointer(int x, int y)
{
    Machine& m = machine();
    m.mouse.x = x;
    m.mouse.y = y;
    clamp_pointer();
}

void feed_buttons(int buttons) { machine().mouse.buttons = buttons & 7; }

bool feed_key(int scan, int character)
{
    Machine& m = machine();
    if (m.keyboard.keys.size() >= kKeyBufferSize) {
        beep(1000, 10);
        return false;
    }
    m.keyboard.keys.push_back(static_cast<unsigned>((scan & 0xFF) << 8 | (character & 0xFF)));
    ++m.fed;
    return true;
}

void feed_shift_flag(unsigned flag, bool on)
{
    Machine& m = machine();
    if (on)
        m.keyboard.flags |= flag;
    else
        m.keyboard.flags &= ~flag;
}

bool pointer_watched() { return machine().watched; }

PointerWatch::PointerWatch(bool now) : previous_(machine().watched)
{
    Machine& m = machine();
    if (now && !m.watched) host().pointer_read_resumes();
    m.watched = now;
}

PointerWatch::~PointerWatch()
{
    Machine& m = machine();
    if (previous_ && !m.watched) host().pointer_read_resumes();
    m.watched = previous_;
}

std::uint64_t mouse_status_reads() { return machine().status_reads; }
std::uint64_t keys_removed() { return machine().removed; }
std::uint64_t keys_fed() { return machine().fed; }

void reset_input()
{
    Machine& m = machine();
    m.mouse = MouseDriver{};
    m.removed += m.keyboard.keys.size();   // dropped keys count as gone, for whoever waits on one
    m.keyboard.keys.clear();
    m.keyboard.flags = 0;
}

}  // namespace platform
