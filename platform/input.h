#pragma once
// One model of the mouse driver and the BIOS keyboard. Backends feed it; the mouse
// module and the console key functions read it. Every read first lets the host deliver
// what it has, so a reader always sees the latest state.
#include <cstdint>

namespace platform {

// Mouse driver services. Without an installed driver every call does nothing and
// mouse_reset answers 0.
int mouse_reset();                                // nonzero status when a driver answers
void mouse_status(int* buttons, int* x, int* y);  // 1 left, 2 right, 4 middle
void mouse_set_position(int x, int y);
// The same, when the program moves the pointer for the user to find it there: the host
// moves the pointer it reads the positions from.
void mouse_warp(int x, int y);
void mouse_set_x_range(int lowest, int highest);
void mouse_set_y_range(int lowest, int highest);
void mouse_set_ratio(int horizontal, int vertical);  // mickeys per 8 pixels; kept only
void set_mouse_driver_installed(bool installed);      // false for --no-mouse
bool mouse_driver_installed();

// BIOS keyboard services. A key is (scan code << 8) | character; extended keys carry
// character 0.
unsigned bios_read_key();               // removes the oldest key, waiting for one if needed
bool bios_key_waiting(unsigned* key);   // the oldest key without removing it
unsigned bios_shift_flags();

enum : unsigned {
    RIGHT_SHIFT_FLAG = 0x01,
    LEFT_SHIFT_FLAG = 0x02,
    SCROLL_LOCK_FLAG = 0x10,
    CAPS_LOCK_FLAG = 0x40,
};

// Feeding side. Positions are clamped to the driver's ranges (the screen by default).
void feed_pointer(int x, int y);
void feed_buttons(int buttons);
bool feed_key(int scan, int character);   // false (and a beep) when the buffer is full
void feed_shift_flag(unsigned flag, bool on);

// Whether the program reads the pointer now. It does not while it edits a text or runs a
// procedure to its end; a button pressed then is never delivered, not even later at
// wherever the pointer has gone by then. Hosts filter their buttons through ButtonFilter.
bool pointer_watched();
// Sets the state for the life of the object and puts the previous one back. Going back to
// reading first lets the host take, as unwatched, what arrived in the meantime.
class PointerWatch {
public:
    explicit PointerWatch(bool watched);
    ~PointerWatch();
    PointerWatch(const PointerWatch&) = delete;
    PointerWatch& operator=(const PointerWatch&) = delete;

private:
    bool previous_;
};

// The buttons as the program may see them: one pressed while the pointer was not watched
// stays hidden until it is let go.
class ButtonFilter {
public:
    int change(int held)
    {
        const int pressed = held & ~held_;
        ignored_ = (ignored_ | (pointer_watched() ? 0 : pressed)) & held;
        held_ = held;
        return held & ~ignored_;
    }

private:
    int held_ = 0, ignored_ = 0;
};

// Counters a script uses to know the program has looked at what it was given.
std::uint64_t mouse_status_reads();
std::uint64_t keys_removed();
std::uint64_t keys_fed();

// Empties the keyboard buffer, releases the buttons, clears the shift flags, centres the
// pointer on the whole-screen ranges and installs the driver: the state of a fresh run.
void reset_input();

}  // namespace platform
