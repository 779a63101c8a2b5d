#pragma once
// One pointer and one keyboard whatever the machine has: the mouse driver when there is
// one, otherwise the arrow keys move the pointer and Enter, Space and Esc stand for its
// buttons. The arrow is drawn by this module, saving the pixels under it.
#include <cstdint>

#include "platform/graphics.h"

namespace mickey {

extern int16_t mousex, mousey;   // pointer position in screen pixels
extern int16_t mouseb;           // 1 left, 2 right, 4 middle (or any button with Shift)
extern int16_t cursor_active;    // 1 while the arrow is on the screen

extern int16_t no_mouse;         // 1 when no mouse driver answered
extern int16_t cursor_x, cursor_y;
extern int16_t key_step;         // pixels per arrow-key step in keyboard emulation
extern int16_t key_pending;      // 1: the waiting key is meant for the application

// Without a mouse, F2 gives the arrow keys to the window under the pointer (a plot pans
// and moves its cursor with them) and back to the pointer.
extern int16_t arrows_to_window;
// Tab puts the keyboard's pointer where the toolkit says the next control lies; false
// leaves it where it is.
using NextControl = bool (*)(int& x, int& y);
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
