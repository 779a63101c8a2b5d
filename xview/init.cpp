#include <cstdio>
#include <cstdlib>

#include "mickey/mickey.h"
#include "platform/graphics.h"
#include "xview/event.h"
#include "xview/xview.h"

namespace xview {

using namespace platform;

namespace {

void apply_four_colour_column()
{
    Toolkit& tk = toolkit();
    tk.c_normal = 1;
    tk.c_active = 2;
    tk.c_light = 3;
    tk.c_shadow = 0;
    tk.c_white = 3;
    tk.c_black = 0;
    tk.c_overwrite = 3;
    tk.c_edit = 0;
    tk.c_insert = 2;
    tk.c_hatch = 1;
}

// Cells left blank in this column keep the 4-colour values.
void apply_two_colour_column()
{
    Toolkit& tk = toolkit();
    tk.c_normal = 0;
    tk.c_active = 1;
    tk.c_light = 1;
    tk.c_shadow = 0;
    tk.c_white = 1;
    tk.c_black = 0;
    tk.c_overwrite = 1;
    tk.c_insert = 1;
}

}  // namespace

void xv_init(int driver, int mode)
{
    Toolkit& tk = toolkit();
    const char* directory = std::getenv("TCBGI");
    initgraph(&driver, &mode, directory != nullptr ? directory : "");
    const int result = graphresult();
    if (result != grOk) {
        restorecrtmode();
        std::printf("%s\n", grapherrormsg(result));
        std::exit(1);
    }
    mickey::mouse_init();
    connect_next_control();
    if (getmaxcolor() < 4) {
        apply_four_colour_column();
    }
    if (getmaxcolor() == 1) {
        apply_two_colour_column();
    }
    if (!tk.wallpaper) {
        total_view();
        setfillstyle(tk.type_hatch, tk.c_hatch);
        bar(0, 0, getmaxx(), getmaxy());
    }
    tk.insert = 0;
    tk.active_w = nullptr;
    tk.interposer = nointerpose;
}

}  // namespace xview
