#pragma once
// State of the graphics device shared by its drawing files; not for callers outside
// platform/.
#include <cstdint>

#include "platform/graphics.h"

namespace platform::device {

struct State {
    std::uint8_t pixels[kScreenHeight][kScreenWidth] = {};
    std::uint64_t generation = 0;
    viewporttype view{0, 0, kScreenWidth - 1, kScreenHeight - 1, 1};
    int color = 15, bkcolor = 0, writemode = COPY_PUT;
    unsigned line_pattern = 0xFFFF;
    int line_style = SOLID_LINE;
    unsigned user_line_pattern = 0xFFFF;
    int fill_color = 15;
    std::uint8_t fill_pattern[8] = {};
    std::uint8_t user_pattern[8] = {};
    int font = DEFAULT_FONT, text_size = 1;
    int justify_h = LEFT_TEXT, justify_v = TOP_TEXT;
    int cp_x = 0, cp_y = 0;   // the current point, relative to the viewport
    int max_color = 15;
    int result = grOk;
    std::uint8_t palette[16] = {};             // register shown by each entry
    std::uint8_t registers[256][3] = {};       // 6-bit red, green, blue
};

State& state();

// Puts the device in its state after opening: whole-screen viewport, default styles,
// the classic palette. Pixels are left alone.
void reset();

// Screen-coordinate clipping window of the current viewport (the screen when the
// viewport does not clip).
struct Clip {
    int left, top, right, bottom;
};
Clip clip_window();

// Pixel writes in screen coordinates, already clipped by the caller.
inline void store(int x, int y, int color)
{
    state().pixels[y][x] = static_cast<std::uint8_t>(color & 15);
}
inline void store_xor(int x, int y, int color)
{
    state().pixels[y][x] ^= static_cast<std::uint8_t>(color & 15);
}
inline void touched() { ++state().generation; }

// Fills screen columns x1..x2 of row y with the current fill, clipped. The pattern aligns
// to the screen, so neighbouring fills join without a seam; clear bits show the background.
void fill_span(int x1, int x2, int y, const Clip& clip);

}  // namespace platform::device
