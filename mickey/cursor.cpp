#include <algorithm>

#include "mickey/mickey.h"
#include "platform/input.h"

namespace mickey {

namespace {

// The arrow around its hot spot at (0, 0).
constexpr int kArrow[] = {0, 0, 9, 0, 7, 2, 9, 4, 4, 9, 2, 7, 0, 9};

}  // namespace

void Prepare()
{
    Pointer& p = pointer();
    platform::getviewsettings(&p.saved_view);
    p.saved_color = static_cast<int16_t>(platform::getcolor());
    p.saved_x = platform::getx();
    p.saved_y = platform::gety();
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 1);
}

void Restore()
{
    const Pointer& p = pointer();
    const platform::viewporttype& view = p.saved_view;
    platform::setviewport(view.left, view.top, view.right, view.bottom, view.clip);
    platform::setcolor(p.saved_color);
    platform::moveto(p.saved_x, p.saved_y);
}

void mouse_init()
{
    Pointer& p = pointer();
    p.mouseb = 0;
    p.mousex = static_cast<int16_t>(platform::getmaxx() >> 1);
    p.mousey = static_cast<int16_t>(platform::getmaxy() >> 1);
    p.cursor_active = 0;
    p.key_pending = 0;
    p.no_mouse = platform::mouse_reset() == 0;
    if (!p.no_mouse) {
        platform::mouse_set_x_range(0, platform::getmaxx());
        platform::mouse_set_y_range(0, platform::getmaxy());
        platform::mouse_set_ratio(8, 8);
        platform::mouse_set_position(platform::getmaxx() / 2, platform::getmaxy() / 2);
    }
    p.cursor_save.assign(platform::imagesize(0, 0, 9, 9), 0);
    p.cursor_x = p.mousex;
    p.cursor_y = p.mousey;
    p.key_step = 8;
}

void cursor_on()
{
    Pointer& p = pointer();
    if (p.cursor_active) return;
    Prepare();
    platform::getimage(p.cursor_x, p.cursor_y, std::min(p.cursor_x + 9, platform::getmaxx()),
                       std::min(p.cursor_y + 9, platform::getmaxy()), p.cursor_save.data());
    // The arrow looks the same whatever the caller left: solid outline, plain copy.
    platform::linesettingstype line;
    platform::getlinesettings(&line);
    const int mode = platform::getwritemode();
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
    platform::setwritemode(platform::COPY_PUT);
    platform::setcolor(15);
    platform::setfillstyle(platform::SOLID_FILL, 0);
    platform::setviewport(p.cursor_x, p.cursor_y, platform::getmaxx(), platform::getmaxy(), 1);
    platform::fillpoly(7, kArrow);
    platform::setlinestyle(line.linestyle, line.upattern, line.thickness);
    platform::setwritemode(mode);
    Restore();
    p.cursor_active = 1;
}

void cursor_off()
{
    Pointer& p = pointer();
    if (!p.cursor_active) return;
    Prepare();
    platform::putimage(p.cursor_x, p.cursor_y, p.cursor_save.data(), platform::COPY_PUT);
    Restore();
    p.cursor_active = 0;
}

void mouse_move(int x, int y)
{
    Pointer& p = pointer();
    const bool drawn = p.cursor_active;
    if (drawn) cursor_off();
    x = std::clamp(x, 0, platform::getmaxx());
    y = std::clamp(y, 0, platform::getmaxy());
    p.cursor_x = p.mousex = static_cast<int16_t>(x);
    p.cursor_y = p.mousey = static_cast<int16_t>(y);
    if (!p.no_mouse) platform::mouse_warp(x, y);
    if (drawn) cursor_on();
}

}  // namespace mickey
