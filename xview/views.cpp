#include "platform/graphics.h"
#include "xview/xview.h"

namespace xview {

using namespace platform;

namespace {
// Box faces in 2-colour modes: a checkerboard of the face colour.
const char kCheckerboard[8] = {'\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55'};
}  // namespace

void set_fill(int colour)
{
    if (getmaxcolor() == 1) {
        setfillpattern(kCheckerboard, colour);
    } else {
        setfillstyle(SOLID_FILL, colour);
    }
}

void square(int x, int y, int w, int h, int pressed, int fill)
{
    Toolkit& tk = toolkit();
    const int face = pressed ? tk.c_active : tk.c_normal;
    const int top_left = pressed ? tk.c_shadow : tk.c_light;
    const int bottom_right = pressed ? tk.c_light : tk.c_shadow;
    if (fill) {
        set_fill(face);
        bar(x + 1, y + 1, x + w - 1, y + h - 1);
    }
    setcolor(top_left);
    moveto(x, y + h);
    lineto(x, y);
    lineto(x + w, y);
    setcolor(bottom_right);
    lineto(x + w, y + h);
    lineto(x, y + h);
}

void total_view()
{
    setviewport(0, 0, getmaxx(), getmaxy(), 0);
}

// Drawing is clipped to the frame's inside: a frame at 100, 50 puts the origin at 105, 72.
void window_view(xv_object* frame)
{
    setviewport(frame->x + 5, frame->y + 22, frame->x + frame->width - 5,
                frame->y + frame->height - 5, 1);
}

void direct_output()
{
    if (toolkit().active_w == nullptr) {
        total_view();
        return;
    }
    const int16_t* v = toolkit().active_w->viewport;
    setviewport(v[0], v[1], v[2], v[3], v[4]);
}

}  // namespace xview
