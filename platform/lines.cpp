/*
 * Draws lines, rectangles and circles pixel by pixel through the device layer. Coordinates arrive
 * relative to the viewport; a shape adds the viewport's origin once, and each pixel is then tested
 * against the clip window. Lines and rectangles go through a pen that applies the line pattern and
 * the write mode, while circles store plain pixels. The current position is shared state: lineto
 * draws from it and moves it, but line, rectangle and circle leave it alone.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/device.h"

namespace platform {

using device::state;

namespace {

// One pixel of a styled line in screen coordinates; the pattern's high bit comes first
// and restarts with every line.
struct Pen {
    device::Clip clip = device::clip_window();
    unsigned pattern = state().line_pattern;
    int color = state().color;
    bool xor_mode = state().writemode == XOR_PUT;
    int step = 0;

    void plot(int x, int y)
    {
        // Clipped pixels advance the step too, so the pattern keeps its phase where a line enters
        // the window.
        const bool on = (pattern >> (15 - (step++ & 15))) & 1;
        if (!on || x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
        if (xor_mode)
            device::store_xor(x, y, color);
        else
            device::store(x, y, color);
    }
};

void draw_line(Pen& pen, int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // dy is negative, so err weighs both axes in one integer and a single pass may step both. From
    // (0,0) to (4,2) it starts at 2, and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int err = dx + dy;
    for (;;) {
        pen.plot(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

}  // namespace

void line(int x1, int y1, int x2, int y2)
{
    const viewporttype& v = state().view;
    Pen pen;
    draw_line(pen, x1 + v.left, y1 + v.top, x2 + v.left, y2 + v.top);
    device::touched();
}

void moveto(int x, int y)
{
    state().cp_x = x;
    state().cp_y = y;
}

void moverel(int dx, int dy) { moveto(state().cp_x + dx, state().cp_y + dy); }
int getx() { return state().cp_x; }
int gety() { return state().cp_y; }

void lineto(int x, int y)
{
    line(state().cp_x, state().cp_y, x, y);
    moveto(x, y);
}

void linerel(int dx, int dy) { lineto(state().cp_x + dx, state().cp_y + dy); }

void rectangle(int left, int top, int right, int bottom)
{
    const viewporttype& v = state().view;
    const int x1 = std::min(left, right) + v.left, x2 = std::max(left, right) + v.left;
    const int y1 = std::min(top, bottom) + v.top, y2 = std::max(top, bottom) + v.top;
    // Each pixel is drawn once, so in XOR mode the corners vanish with the rest.
    Pen pen;
    draw_line(pen, x1, y1, x2, y1);
    if (y2 > y1) {
        pen.step = 0;
        draw_line(pen, x1, y2, x2, y2);
    }
    // The sides leave out the corner rows. With a height difference of 1 nothing lies between
    // those rows, and the line would run backwards over both corners.
    if (y2 - y1 > 1) {
        pen.step = 0;
        draw_line(pen, x1, y1 + 1, x1, y2 - 1);
        if (x2 > x1) {
            pen.step = 0;
            draw_line(pen, x2, y1 + 1, x2, y2 - 1);
        }
    }
    device::touched();
}

void circle(int x, int y, int radius)
{
    if (radius < 0) return;
    const viewporttype& v = state().view;
    const device::Clip c = device::clip_window();
    const int cx = x + v.left, cy = y + v.top, color = state().color;
    const auto plot = [&](int px, int py) {
        if (px >= c.left && px <= c.right && py >= c.top && py <= c.bottom) device::store(px, py, color);
    };
    int dx = radius, dy = 0, err = 1 - radius;
    while (dx >= dy) {
        // One octant is computed and mirrored into the other seven. Pixels on the axes and
        // diagonals come up twice, which a plain store hides.
        plot(cx + dx, cy + dy), plot(cx - dx, cy + dy), plot(cx + dx, cy - dy), plot(cx - dx, cy - dy);
        plot(cx + dy, cy + dx), plot(cx - dy, cy + dx), plot(cx + dy, cy - dx), plot(cx - dy, cy - dx);
        ++dy;
        if (err < 0) {
            err += 2 * dy + 1;
        } else {
            --dx;
            err += 2 * (dy - dx) + 1;
        }
    }
    device::touched();
}

}  // namespace platform
