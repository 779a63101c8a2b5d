#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/escaped.h"
#include "platform/file_set.h"
#include "platform/graphics.h"
#include "platform/png_encode.h"
#include "platform/screen.h"

namespace platform {

bool write_screen_png(const char* path, std::string& failure)
{
    return write_screen_area_png(path, 0, 0, kScreenWidth, kScreenHeight, failure);
}

bool write_screen_area_png(const char* path, int left, int top, int width, int height, std::string& failure)
{
    const int x0 = left < 0 ? 0 : left, y0 = top < 0 ? 0 : top;
    const int x1 = left + width > kScreenWidth ? kScreenWidth : left + width;
    const int y1 = top + height > kScreenHeight ? kScreenHeight : top + height;
    if (x1 <= x0 || y1 <= y0) {
        failure = "Cannot write file " + escaped(path) + ": the area lies outside the screen";
        return false;
    }
    const int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = entry_rgb(i);
    const std::uint8_t* pixels = screen_pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colours[pixels[static_cast<std::size_t>(y0 + y) * kScreenWidth + x0 + x] & 15];
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            out[0] = static_cast<std::uint8_t>(c >> 16);
            out[1] = static_cast<std::uint8_t>(c >> 8);
            out[2] = static_cast<std::uint8_t>(c);
        }
    }

    std::string bytes;
    if (!encode_png_rgb(bytes, rgb.data(), w, h)) {
        failure = "Cannot write file " + escaped(path) + ": the picture could not be encoded";
        return false;
    }
    return write_file(path, bytes, failure);
}

}  // namespace platform
