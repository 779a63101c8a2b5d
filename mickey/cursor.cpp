#include <algorithm>
#include <vector>

#include "mickey/mickey.h"
#include "platform/input.h"

namespace mickey {

int16_t mousex = 0, mousey = 0, mouseb = 0, cursor_active = 0;
int16_t no_mouse = 0, cursor_x = 0, cursor_y = 0;
int16_t key_step = 8, key_pending = 0;

namespace {

std::vector<unsigned char> cursor_save;
platform::viewporttype saved_view;
int16_t saved_color = 0;
// The current point too: the arrow may be drawn between a moveto and the text that
// continues from it, and changing the viewport would lose it.
int saved_x = 0, saved_y = 0;

// The arrow around its hot spot at (0, 0).
constexpr int kArrow[] = {0, 0, 9, 0, 7, 2, 9, 4, 4, 9, 2, 7, 0, 9};

}  // namespace

void Prepare()
{
    platform::getviewsettings(&saved_view);
    saved_color = static_cast<int16_t>(platform::getcolor());
    saved_x = platform::getx();
    saved_y = platform::gety();
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 1);
}

void Restore()
{
    platform::setviewport(saved_view.left, saved_view.top, saved_view.right, saved_view.bottom, saved_view.clip);
    platform::setcolor(saved_color);
    platform::moveto(saved_x, saved_y);
}

void mouse_init()
{
    mouseb = 0;
    mousex = static_cast<int16_t>(platform::getmaxx() >> 1);
    mousey = static_cast<int16_t>(platform::getmaxy() >> 1);
    cursor_active = 0;
    key_pending = 0;
    no_mouse = platform::mouse_reset() == 0;
    if (!no_mouse) {
        platform::mouse_set_x_range(0, platform::getmaxx());
        platform::mouse_set_y_range(0, platform::getmaxy());
        platform::mouse_set_ratio(8, 8);
        platform::mouse_set_position(platform::getmaxx() / 2, platform::getmaxy() / 2);
    }
    cursor_save.assign(platform::imagesize(0, 0, 9, 9), 0);
    cursor_x = mousex;
    cursor_y = mousey;
    key_step = 8;
}

void cursor_on()
{
    if (cursor_active) return;
    Prepare();
    platform::getimage(cursor_x, cursor_y, std::min(cursor_x + 9, platform::getmaxx()),
                       std::min(cursor_y + 9, platform::getmaxy()), cursor_save.data());
    // The arrow looks the same whatever the caller left: solid outline, plain copy.
    platform::linesettingstype line;
    platform::getlinesettings(&line);
    const int mode = platform::getwritemode();
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
    platform::setwritemode(platform::COPY_PUT);
    platform::setcolor(15);
    platform::setfillstyle(platform::SOLID_FILL, 0);
    platform::setviewport(cursor_x, cursor_y, platform::getmaxx(), platform::getmaxy(), 1);
    platform::fillpoly(7, kArrow);
    platform::setlinestyle(line.linestyle, line.upattern, line.thickness);
    platform::setwritemode(mode);
    Restore();
    cursor_active = 1;
}

void cursor_off()
{
    if (!cursor_active) return;
    Prepare();
    platform::putimage(cursor_x, cursor_y, cursor_save.data(), platform::COPY_PUT);
    Restore();
    cursor_active = 0;
}

void mouse_move(int x, int y)
{
    const bool drawn = cursor_active;
    if (drawn) cursor_off();
    x = std::clamp(x, 0, platform::getmaxx());
    y = std::clamp(y, 0, platform::getmaxy());
    cursor_x = mousex = static_cast<int16_t>(x);
    cursor_y = mousey = static_cast<int16_t>(y);
    if (!no_mouse) platform::mouse_warp(x, y);
    if (drawn) cursor_on();
}

}  // namespace mickey
