#pragma once
// Everything the toolkit remembers between calls: the settings the application may change
// before the objects that use them are created or drawn, the window stack and the current
// event, the editor's mode, the procedures the application connects, and the scratch of
// the drawing code. The carried-over routines (xv_create, xv_main_loop, Editar ...) work
// on the toolkit the running program owns (ToolkitScope), so a second program in the same
// process, or a test, starts from the start-up values with windows and events of its own.
#include <cstdint>
#include <vector>

#include "xview/object.h"

namespace xview {

using ReportLine = void (*)(const char* line);
void nointerpose();
void end_loops();

struct Toolkit {
    // Settings. xv_init adapts the colours to 4- and 2-colour modes.
    int16_t wallpaper = 0;           // nonzero: never paint the desktop; every frame keeps a save area
    uint16_t normal_bsize = 1000;    // ring size of terminals created afterwards
    int16_t normal_length = 16;      // default display_length of text fields
    int16_t c_normal = 7;
    int16_t c_active = 2;
    int16_t c_light = 15;
    int16_t c_shadow = 0;
    int16_t c_white = 15;
    int16_t c_black = 0;
    int16_t c_overwrite = 12;
    int16_t c_edit = 1;
    int16_t c_insert = 14;
    int16_t c_hatch = 3;
    int16_t type_hatch = 8;
    int16_t use_palette = 1;         // load the colour table of bitmap files into the palette
    void* normal_client_data = nullptr;
    int16_t nlines = 60;             // rows per strip of a figure
    int16_t base_pal = 0;            // first palette entry used by bitmap files
    int16_t tab_size = 40;           // tab stops of terminals, in pixels

    // The objects, the stack and the current event.
    xv_object* o_base = nullptr;     // the object most recently created
    xv_object* w_base = nullptr;     // the frame new items are appended to
    xv_object* active_w = nullptr;   // top of the window stack; nullptr when no frame is open
    xv_object* active_o = nullptr;   // the item receiving the current event
    int16_t ie_code = 0;             // the current event: keys, LOC_MOVE, LOC_DRAG, button changes
    int16_t ie_shiftcode = 0;        // mouseb after the event
    int16_t ie_locx = 0, ie_locy = 0;   // pointer relative to the item, or to the frame's client origin
    int16_t redrawing_frame = 0;     // nonzero while a whole frame or one item via xv_set is drawn
    int16_t xv_end = 0;              // nonzero ends the event loop
    int16_t xv_ok = 1;               // 0 after a window operation refused for lack of memory
    int16_t insert = 0;              // insert mode of the line editor
    char ulttxt[kLabelSize] = {};    // the last text confirmed in a text field
    int16_t redraw_mode = -1;        // terminal output: -1 append, 1 redraw one page
    // A covered canvas that took keys waits for the next pointer motion over it.
    xv_object* awaiting_motion = nullptr;
    xv_object* top_menu = nullptr;   // the menu a press opened, while it or its submenus show
    xv_object* chosen_menu = nullptr;
    std::vector<unsigned char> scratch;   // one strip while a frame swaps with its save area

    // Procedures the application connects.
    void (*interposer)() = nointerpose;   // called for every event before dispatch
    // Called when the host window asks the program to quit; the default ends every loop.
    void (*quit_proc)() = end_loops;
    void (*open_proc)(const char* path) = nullptr;   // a file the host was handed
    ReportLine report_line = nullptr;     // nullptr: the line goes to stderr
};

// The toolkit of the program running on this thread; outside any ToolkitScope, one the
// thread keeps for itself (the window program's, a test's).
Toolkit& toolkit();

// Gives the calls made during its life the caller's toolkit, and gives the previous one
// back at its end.
class ToolkitScope {
public:
    explicit ToolkitScope(Toolkit& toolkit);
    ~ToolkitScope();
    ToolkitScope(const ToolkitScope&) = delete;
    ToolkitScope& operator=(const ToolkitScope&) = delete;

private:
    Toolkit* outer_;
};

}  // namespace xview
