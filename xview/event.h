#pragma once
// The event loop's own calls beyond the toolkit header: the pieces of dispatch, the
// terminal's scroll bar, the quit request of the host window and the message terminal.
#include "xview/xview.h"

namespace xview {

// What Toolkit::quit_proc does unless the application installs the procedure that asks
// the user first: ends every running loop.
void end_loops();

// The one waiting point of every loop that reads the pointer or the keyboard: lets the
// host deliver input, waiting a little when there is none. False when no more input can
// ever arrive, so that no loop is left waiting.
bool wait_for_input();

// One event, already in ie_code, given to the frame and item under the pointer.
void dispatch();
// Whether the object's rectangle, bounds included, holds the point (in its parent's
// coordinates); the topmost open frame that holds a screen point, or nullptr.
bool holds(const xv_object* o, int px, int py);
xv_object* frame_at(int x, int y);
// Gives the keyboard's pointer its Tab: the next control of the window under it.
void connect_next_control();

// A frame below the top draws without being raised: the frames above it are lifted off
// the screen, and put back over its new picture afterwards. Both leave the whole screen
// as the viewport.
void lift_frames_above(xv_object* frame);
void put_back_frames_above(xv_object* frame);

// Editar, answering false when the edit was left with Esc (the text is then as it was)
// or the input ended before Enter.
bool edit_line(char* text, int x, int y, int pos, int len);

// Built-in actions of a left press.
void press_button(xv_object* button);
// False when nothing new was taken: left with Esc, or a value the field refuses.
bool edit_text_field(xv_object* field);
void click_choice(xv_object* choice);
void move_or_resize(xv_object* frame);

// A left press on the terminal's scroll bar, ie_locx and ie_locy relative to it.
void tty_scroll(xv_object* tty);
// Shows the page that begins at top (redraw mode).
void tty_redraw(xv_object* tty, uint16_t top);

}  // namespace xview
