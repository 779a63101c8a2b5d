/*
 * One shared state holds the pixels, drawing settings, palette and error code that the calls here
 * read and change. Pixels are colour indexes in screen coordinates; callers' points are shifted by
 * the viewport origin first. A rejected argument leaves the settings alone and records an error
 * until it is read. The generation counter rises with pixel writes and resets, so comparing two
 * values shows whether the picture may have changed.
 */
#include "platform/device.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace device {

namespace {

// The classic 16 colours in 6-bit components: AA is 42, 55 is 21, FF is 63.
constexpr std::uint8_t kClassic[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

// Takes the state as a parameter because it also runs while the static in state() is being
// initialised, where calling state() would re-enter that initialisation. The highest colour and
// the pending result survive.
void reset_state(State& s)
{
    s.view = {0, 0, kScreenWidth - 1, kScreenHeight - 1, 1};
    s.color = s.max_color;
    s.bkcolor = 0;
    s.writemode = COPY_PUT;
    s.line_pattern = 0xFFFF;
    s.line_style = SOLID_LINE;
    s.user_line_pattern = 0xFFFF;
    s.fill_color = s.max_color;
    std::memset(s.fill_pattern, 0xFF, sizeof s.fill_pattern);
    std::memset(s.user_pattern, 0xFF, sizeof s.user_pattern);
    s.font = DEFAULT_FONT;
    s.text_size = 1;
    s.justify_h = LEFT_TEXT;
    s.justify_v = TOP_TEXT;
    s.cp_x = s.cp_y = 0;
    // Entry i shows register i; registers from 16 up stay black.
    for (int i = 0; i < 16; ++i) s.palette[i] = static_cast<std::uint8_t>(i);
    std::memset(s.registers, 0, sizeof s.registers);
    std::memcpy(s.registers, kClassic, sizeof kClassic);
    ++s.generation;
}

}  // namespace

State& state()
{
    static State s;
    static const bool ready = (reset_state(s), true);
    (void)ready;
    return s;
}

void reset() { reset_state(state()); }

// Both windows lie within the screen, since setviewport refuses edges beyond it, so clipped
// coordinates can index the pixel array directly.
Clip clip_window()
{
    const viewporttype& v = state().view;
    if (v.clip) return {v.left, v.top, v.right, v.bottom};
    return {0, 0, kScreenWidth - 1, kScreenHeight - 1};
}

// Does not advance the generation; the caller must call touched() after its spans.
void fill_span(int x1, int x2, int y, const Clip& clip)
{
    if (y < clip.top || y > clip.bottom) return;
    x1 = std::max(x1, clip.left);
    x2 = std::min(x2, clip.right);
    // An empty span must stop here, or the length below would wrap to a huge unsigned count.
    if (x1 > x2) return;
    const State& s = state();
    const std::uint8_t bits = s.fill_pattern[y & 7];
    std::uint8_t* row = state().pixels[y];
    if (bits == 0xFF || bits == 0) {
        std::memset(row + x1, bits ? s.fill_color : 0, static_cast<std::size_t>(x2 - x1 + 1));
        return;
    }
    std::uint8_t colours[8];
    // Bit 7 is the leftmost column of each group of eight: with bits 0x80, columns 8 to 15 get the
    // fill colour only at 8.
    for (int i = 0; i < 8; ++i) colours[i] = static_cast<std::uint8_t>((bits >> (7 - i)) & 1 ? s.fill_color : 0);
    for (int x = x1; x <= x2; ++x) row[x] = colours[x & 7];
}

}  // namespace device

using device::state;

void initgraph(int* driver, int* mode, const char*)
{
    if (driver) *driver = VGA;
    if (mode) *mode = VGAHI;
    device::reset();
    cleardevice();
    state().result = grOk;
}

// Reading clears the code, so a second call returns grOk unless something failed in between.
int graphresult()
{
    const int code = state().result;
    state().result = grOk;
    return code;
}

const char* grapherrormsg(int code)
{
    switch (code) {
    case grOk: return "No error";
    case grNotDetected: return "No graphics display found";
    case grError: return "Invalid graphics request";
    default: return "Unknown graphics error";
    }
}

void closegraph() { device::reset(); }
void restorecrtmode() {}

int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }
int getmaxcolor() { return state().max_color; }

// The current colour is unchanged; the next reset adopts the new maximum as drawing and fill
// colour.
void set_max_color(int highest)
{
    if (highest == 15 || highest == 3 || highest == 1)
        state().max_color = highest;
    else
        state().result = grError;
}

// Edges are inclusive, so right may be at most kScreenWidth - 1. A refusal also keeps the current
// point.
void setviewport(int left, int top, int right, int bottom, int clip)
{
    if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right ||
        top > bottom) {
        state().result = grError;
        return;
    }
    state().view = {left, top, right, bottom, clip};
    state().cp_x = state().cp_y = 0;
}

void getviewsettings(viewporttype* view) { *view = state().view; }

void clearviewport()
{
    const viewporttype& v = state().view;
    for (int y = v.top; y <= v.bottom; ++y)
        std::memset(&state().pixels[y][v.left], 0, static_cast<std::size_t>(v.right - v.left + 1));
    state().cp_x = state().cp_y = 0;
    device::touched();
}

void cleardevice()
{
    std::memset(state().pixels, 0, sizeof state().pixels);
    state().cp_x = state().cp_y = 0;
    device::touched();
}

void setcolor(int color) { state().color = color & 15; }
int getcolor() { return state().color; }

void setwritemode(int mode)
{
    if (mode == COPY_PUT || mode == XOR_PUT)
        state().writemode = mode;
    else
        state().result = grError;
}

int getwritemode() { return state().writemode; }

// Reads ignore viewport clipping: only points off the screen give 0.
unsigned getpixel(int x, int y)
{
    const viewporttype& v = state().view;
    x += v.left;
    y += v.top;
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    return state().pixels[y][x];
}

void putpixel(int x, int y, int color)
{
    const device::Clip c = device::clip_window();
    x += state().view.left;
    y += state().view.top;
    // A clipped point returns before touched(), leaving the generation unchanged.
    if (x < c.left || x > c.right || y < c.top || y > c.bottom) return;
    device::store(x, y, color);
    device::touched();
}

const std::uint8_t* screen_pixels() { return &state().pixels[0][0]; }
std::uint64_t screen_generation() { return state().generation; }

}  // namespace platform
