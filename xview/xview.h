#pragma once
// The window toolkit: objects and their attribute lists, drawing, the stack of frames
// with their save areas, the event loop, text editing, menus and terminal windows.
// This is the one header other folders include.
#include <cstdint>

#include "platform/keys.h"
#include "xview/attributes.h"
#include "xview/figure.h"
#include "xview/object.h"
#include "xview/toolkit.h"

namespace xview {

// What the toolkit refuses (a malformed attribute list, a value a text field does not
// take) it reports as one "* " line through this hook: the program connects its
// messages; until then the line goes to stderr.
void set_report_line(ReportLine report);
// Formats the line (at most 255 characters) and hands it to the hook.
void report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Event codes.
constexpr int16_t LOC_MOVE = 256;
constexpr int16_t LOC_DRAG = 257;
constexpr int16_t BUTTON_EVENT_BASE = 1000;
constexpr int16_t KEY_EXTENDED_BASE = 2000;
// The events an application's canvas reads by name: a press with no button down before
// (BUTTON_EVENT_BASE + the buttons now down: 1 left, 2 right, 4 middle, which a button
// held with Shift also reports), and the arrow keys (KEY_EXTENDED_BASE + scan code).
enum EventCode : int16_t {
    LEFT_PRESS = BUTTON_EVENT_BASE + 1,
    RIGHT_PRESS = BUTTON_EVENT_BASE + 2,
    MIDDLE_PRESS = BUTTON_EVENT_BASE + 4,
    KEY_UP = KEY_EXTENDED_BASE + platform::SCAN_UP,
    KEY_LEFT = KEY_EXTENDED_BASE + platform::SCAN_LEFT,
    KEY_RIGHT = KEY_EXTENDED_BASE + platform::SCAN_RIGHT,
    KEY_DOWN = KEY_EXTENDED_BASE + platform::SCAN_DOWN,
};

// Creation and relabelling. Records come from new and terminal rings from new[]; an
// application that releases a temporary window deletes them itself.
void xv_init(int driver, int mode);
xv_object* xv_create(int type);
void item_create(const char* string);
void xv_set(xv_object* object, const char* string);
void nothing(xv_object* object);

// Drawing.
void draw_object(xv_object* object, int pressed);
void write_frame_label(xv_object* frame);
void square(int x, int y, int w, int h, int pressed, int fill);
void set_fill(int colour);
void total_view();
void window_view(xv_object* frame);
void direct_output();

// The window stack.
void open_window(xv_object* frame);
void close_window(xv_object* frame);
void Back();
void rearrange(xv_object* frame, int to_back);
void Flip(xv_object* frame, int take, int keep);
int conflicts(const xv_object* frame, int x, int y, int w, int h);
int something_below(xv_object* frame, int x, int y, int w, int h);
void size_adjust(int& x, int& y, int& w, int& h, int min_w, int min_h);
void redraw_background(xv_object* frame, int release);
// Draws an open frame again where it is in the stack, with the frames above it put back
// over it: a window shows its current values without being raised.
void redraw_in_place(xv_object* frame);
void impossible();

// The event loop.
void xv_main_loop(xv_object* frame);
void callback(xv_proc procedure, xv_object* object);
void wait_button();

// Text field editing and pop-up menus.
void Editar(char* text, int x, int y, int pos, int len);
void menu_show(xv_object* menu);

// Terminal windows. Ring indexes wrap at max, the buffer_size of the terminal.
void ttysw_output(xv_object* tty, const char* text);
void tty_clear(xv_object* tty, int& counter);
uint16_t inclim(uint16_t index, uint16_t max);
uint16_t declim(uint16_t index, uint16_t max);
// Passing -c as b gives the steps from c forward to a.
uint16_t sumlim(uint16_t a, uint16_t b, uint16_t max);

}  // namespace xview
