#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"

namespace platform {

namespace {

bool write_rows(std::FILE* file, const std::vector<png_bytep>& rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_screen_png(const char* path)
{
    std::vector<png_byte> rgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = entry_rgb(i);
    const std::uint8_t* pixels = screen_pixels();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kScreenWidth) * kScreenHeight; ++i) {
        const std::uint32_t c = colours[pixels[i] & 15];
        rgb[3 * i] = static_cast<png_byte>(c >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(c >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(c);
    }
    std::vector<png_bytep> rows(kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) rows[y] = &rgb[static_cast<std::size_t>(y) * kScreenWidth * 3];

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
    const bool written = write_rows(file, rows);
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
