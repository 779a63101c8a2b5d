/*
 * Converts palette entries to opaque ARGB pixels through a table built anew at each call, so
 * palette changes take effect.
 */
#include <cstdint>

#include "platform/graphics.h"
#include "platform/screen.h"

namespace platform {

void screen_to_argb(std::uint32_t* target, int pitch_bytes, int first_row, int last_row)
{
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | entry_rgb(i);
    const std::uint8_t* pixels = screen_pixels();
    for (int y = first_row; y <= last_row; ++y) {
        // The pitch counts bytes, so the row is located by byte address first.
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target) + y * pitch_bytes);
        const std::uint8_t* from = pixels + y * kScreenWidth;
        for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[from[x] & 15];
    }
}

}  // namespace platform
