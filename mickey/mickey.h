#pragma once
// One pointer and one keyboard whatever the machine has: the mouse driver when there is
// one, otherwise the arrow keys move the pointer and Enter, Space and Esc stand for its
// buttons. The arrow is drawn by this module, saving the pixels under it.
#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace mickey {

// Tab puts the keyboard's pointer where the toolkit says the next control lies; false
// leaves it where it is.
using NextControl = bool (*)(int& x, int& y);

struct Pointer {
    int16_t mousex = 0, mousey = 0;   // pointer position in screen pixels
    int16_t mouseb = 0;               // 1 left, 2 right, 4 middle (or any button with Shift)
    int16_t cursor_active = 0;        // 1 while the arrow is on the screen

    int16_t no_mouse = 0;             // 1 when no mouse driver answered
    int16_t cursor_x = 0, cursor_y = 0;
    int16_t key_step = 8;             // pixels per arrow-key step in keyboard emulation
    int16_t key_pending = 0;          // 1: the waiting key is meant for the application
    // Keys taken from the buffer when the waiting key was offered to the application.
    std::uint64_t removed_when_offered = 0;
    // Without a mouse, F2 gives the arrow keys to the window under the pointer (a plot
    // pans and moves its cursor with them) and back to the pointer.
    int16_t arrows_to_window = 0;
    NextControl next_control = nullptr;

    std::vector<unsigned char> cursor_save;   // the pixels under the arrow
    // What Prepare found and Restore puts back; the current point too: the arrow may be
    // drawn between a moveto and the text that continues from it, and changing the
    // viewport would lose it.
    platform::viewporttype saved_view{};
    int16_t saved_color = 0;
    int saved_x = 0, saved_y = 0;
};

// The pointer of the program running on this thread; outside any PointerScope, one the
// thread keeps for itself (the window program's, a test's). The toolkit's owner installs
// one beside its xview::Toolkit.
Pointer& pointer();

// Gives the calls made during its life the caller's pointer, and gives the previous one
// back at its end.
class PointerScope {
public:
    explicit PointerScope(Pointer& pointer);
    ~PointerScope();
    PointerScope(const PointerScope&) = delete;
    PointerScope& operator=(const PointerScope&) = delete;

private:
    Pointer* outer_;
};

void set_next_control(NextControl next);

void mouse_init();
void cursor_on();
void cursor_off();
void mouse_move(int x, int y);
void mouse_read();
int mkbhit();
int xkbhit();
int Shift();
int emulation_active();
void Prepare();
void Restore();

}  // namespace mickey
