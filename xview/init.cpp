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
    c_normal = 1;
    c_active = 2;
    c_light = 3;
    c_shadow = 0;
    c_white = 3;
    c_black = 0;
    c_overwrite = 3;
    c_edit = 0;
    c_insert = 2;
    c_hatch = 1;
}

// Cells left blank in this column keep the 4-colour values.
void apply_two_colour_column()
{
    c_normal = 0;
    c_active = 1;
    c_light = 1;
    c_shadow = 0;
    c_white = 1;
    c_black = 0;
    c_overwrite = 1;
    c_insert = 1;
}

}  // namespace

void xv_init(int driver, int mode)
{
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
    if (!wallpaper) {
        total_view();
        setfillstyle(type_hatch, c_hatch);
        bar(0, 0, getmaxx(), getmaxy());
    }
    insert = 0;
    active_w = nullptr;
    interposer = nointerpose;
}

}  // namespace xview
