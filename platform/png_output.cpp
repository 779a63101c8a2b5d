#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/png_encode.h"
#include "platform/screen.h"

namespace platform {

bool write_screen_png(const char* path) { return write_screen_area_png(path, 0, 0, kScreenWidth, kScreenHeight); }

bool write_screen_area_png(const char* path, int left, int top, int width, int height)
{
    const int x0 = left < 0 ? 0 : left, y0 = top < 0 ? 0 : top;
    const int x1 = left + width > kScreenWidth ? kScreenWidth : left + width;
    const int y1 = top + height > kScreenHeight ? kScreenHeight : top + height;
    if (x1 <= x0 || y1 <= y0) {
        std::fprintf(stderr, "* Cannot write %s: the area lies outside the screen\n", path);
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

    // Written beside the target and renamed over it, so a failed write leaves no
    // truncated picture.
    char temporary[4096];
    if (std::snprintf(temporary, sizeof temporary, "%s.tmp", path) >= static_cast<int>(sizeof temporary)) {
        std::fprintf(stderr, "* Cannot write %s: %s\n", path, std::strerror(ENAMETOOLONG));
        return false;
    }
    std::FILE* file = std::fopen(temporary, "wb");
    if (!file) {
        std::fprintf(stderr, "* Cannot write %s: %s\n", path, std::strerror(errno));
        return false;
    }
    const bool written = encode_png_rgb(file, rgb.data(), w, h);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary, path) != 0) {
        const int reason = errno;
        std::remove(temporary);
        std::fprintf(stderr, "* Cannot write %s: %s\n", path, written ? std::strerror(reason) : "PNG encoding failed");
        return false;
    }
    return true;
}

}  // namespace platform
