#pragma once
// The window toolkit: objects and their attribute lists, drawing, the stack of frames
// with their save areas, the event loop, text editing, menus and terminal windows.
// This is the one header other folders include.
#include <cstdint>

#include "platform/keys.h"
#include "xview/attributes.h"
#include "xview/figure.h"
#include "xview/object.h"

namespace xview {

// Settings the application may change before the objects that use them are created or
// drawn. xv_init adapts the colours to 4- and 2-colour modes. Every setting and state
// variable below is defined once in xview/settings.cpp, except redraw_mode, which
// belongs to the terminal code.
extern int16_t wallpaper;        // nonzero: never paint the desktop; every frame keeps a save area
extern uint16_t normal_bsize;    // ring size of terminals created afterwards
extern int16_t normal_length;    // default display_length of text fields
extern int16_t c_normal;
extern int16_t c_active;
extern int16_t c_light;
extern int16_t c_shadow;
extern int16_t c_white;
extern int16_t c_black;
extern int16_t c_overwrite;
extern int16_t c_edit;
extern int16_t c_insert;
extern int16_t c_hatch;
extern int16_t type_hatch;
extern int16_t use_palette;      // load the colour table of bitmap files into the palette
extern void* normal_client_data;
extern int16_t nlines;           // rows per strip of a figure
extern int16_t base_pal;         // first palette entry used by bitmap files
extern int16_t tab_size;         // tab stops of terminals, in pixels

// What the toolkit refuses (a malformed attribute list, a value a text field does not
// take) it reports as one "* " line through this hook: the program connects its
// messages; until then the line goes to stderr.
using ReportLine = void (*)(const char* line);
void set_report_line(ReportLine report);
// Formats the line (at most 255 characters) and hands it to the hook.
void report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Global state.
extern xv_object* o_base;        // the object most recently created
extern xv_object* w_base;        // the frame new items are appended to
extern xv_object* active_w;      // top of the window stack; nullptr when no frame is open
extern xv_object* active_o;      // the item receiving the current event
extern int16_t ie_code;          // the current event: keys, LOC_MOVE, LOC_DRAG, button changes
extern int16_t ie_shiftcode;     // mouseb after the event
extern int16_t ie_locx, ie_locy; // pointer relative to the item, or to the frame's client origin
extern void (*interposer)();     // called for every event before dispatch
extern int16_t redrawing_frame;  // nonzero while a whole frame or one item via xv_set is drawn
extern int16_t xv_end;           // nonzero ends the event loop
extern int16_t xv_ok;            // 0 after a window operation refused for lack of memory
extern int16_t insert;           // insert mode of the line editor
extern char ulttxt[kLabelSize];  // the last text confirmed in a text field
extern int16_t redraw_mode;      // terminal output: -1 append, 1 redraw one page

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
void nointerpose();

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
