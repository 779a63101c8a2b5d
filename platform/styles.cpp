/*
 * Setters store line, fill and palette choices in the shared device state, and an argument they
 * reject sets the result to grError and leaves the rest as it was. Colour takes two steps: a pixel
 * value picks a palette entry, which names one of 256 colour registers, and entry_rgb follows that
 * chain to a packed RGB value. Palette and register changes also call device::touched, since they
 * recolour pixels already drawn; style changes do not.
 */
#include <cstring>

#include "platform/device.h"

namespace platform {

using device::state;

namespace {

// Our own 8 x 8 fill patterns, one byte a row, leftmost pixel in the high bit.
constexpr std::uint8_t kLightSlash[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
constexpr std::uint8_t kCrossHatch[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

// Dotted lines set every other pixel, which reads as a fine grid on this screen.
constexpr unsigned kDotted = 0xAAAA;

}  // namespace

void setbkcolor(int color)
{
    // The background is always pixel value 0; choosing it changes what entry 0 shows.
    state().bkcolor = color & 15;
    state().palette[0] = static_cast<std::uint8_t>(color & 15);
    device::touched();
}

// Reports the last setbkcolor choice; setpalette on entry 0 changes the colour shown but not this
// value.
int getbkcolor() { return state().bkcolor; }

void setlinestyle(int style, unsigned pattern, int)
{
    device::State& s = state();
    switch (style) {
    case SOLID_LINE: s.line_pattern = 0xFFFF; break;
    case DOTTED_LINE: s.line_pattern = kDotted; break;
    // The user pattern is kept apart, so getlinesettings still reports it after a switch to a
    // solid or dotted line.
    case USERBIT_LINE: s.line_pattern = s.user_line_pattern = pattern & 0xFFFF; break;
    default: s.result = grError; return;
    }
    s.line_style = style;
}

void getlinesettings(linesettingstype* settings)
{
    const device::State& s = state();
    *settings = {s.line_style, s.user_line_pattern, 1};
}

void setfillstyle(int pattern, int color)
{
    device::State& s = state();
    switch (pattern) {
    case EMPTY_FILL: std::memset(s.fill_pattern, 0, 8); break;
    case SOLID_FILL: std::memset(s.fill_pattern, 0xFF, 8); break;
    case LTSLASH_FILL: std::memcpy(s.fill_pattern, kLightSlash, 8); break;
    case XHATCH_FILL: std::memcpy(s.fill_pattern, kCrossHatch, 8); break;
    case USER_FILL: std::memcpy(s.fill_pattern, s.user_pattern, 8); break;
    default: s.result = grError; return;
    }
    s.fill_color = color & 15;
}

void setfillpattern(const char* pattern, int color)
{
    device::State& s = state();
    // The second copy lets setfillstyle with USER_FILL bring this pattern back later. Exactly 8
    // bytes are read, and zero bytes are valid rows, not an end.
    std::memcpy(s.user_pattern, pattern, 8);
    std::memcpy(s.fill_pattern, pattern, 8);
    s.fill_color = color & 15;
}

void setrgbpalette(int entry, int red, int green, int blue)
{
    if (entry < 0 || entry > 255) {
        state().result = grError;
        return;
    }
    std::uint8_t* r = state().registers[entry];
    // Components hold 6 bits, so 64 wraps to 0.
    r[0] = static_cast<std::uint8_t>(red & 63);
    r[1] = static_cast<std::uint8_t>(green & 63);
    r[2] = static_cast<std::uint8_t>(blue & 63);
    device::touched();
}

void setpalette(int entry, int color)
{
    if (entry < 0 || entry > 15 || color < 0 || color > 255) {
        state().result = grError;
        return;
    }
    state().palette[entry] = static_cast<std::uint8_t>(color);
    device::touched();
}

std::uint32_t entry_rgb(int entry)
{
    const std::uint8_t* r = state().registers[state().palette[entry & 15]];
    std::uint32_t rgb = 0;
    // Repeating the top bits at the bottom stretches 0..63 over 0..255: 63 gives 252 | 3 = 255,
    // and 32 gives 128 | 2 = 130.
    for (int i = 0; i < 3; ++i) rgb = (rgb << 8) | static_cast<std::uint32_t>((r[i] << 2) | (r[i] >> 4));
    return rgb;
}

}  // namespace platform
