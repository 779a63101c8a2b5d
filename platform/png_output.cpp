#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_set.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace platform {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// The picture is encoded in memory and written through the file writer like every
// other file, so a full disk is reported with the system's reason.
bool encode_rows(std::string& bytes, const std::vector<png_bytep>& rows, int width)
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
    png_set_write_fn(png, &bytes, append_bytes, no_flush);
    png_set_IHDR(png, info, width, static_cast<int>(rows.size()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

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
        failure = std::string("Cannot write file ") + path + ": the area lies outside the screen";
        return false;
    }
    const int w = x1 - x0, h = y1 - y0;
    std::vector<png_byte> rgb(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = entry_rgb(i);
    const std::uint8_t* pixels = screen_pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colours[pixels[static_cast<std::size_t>(y0 + y) * kScreenWidth + x0 + x] & 15];
            png_byte* out = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            out[0] = static_cast<png_byte>(c >> 16);
            out[1] = static_cast<png_byte>(c >> 8);
            out[2] = static_cast<png_byte>(c);
        }
    }
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = &rgb[static_cast<std::size_t>(y) * w * 3];

    std::string bytes;
    if (!encode_rows(bytes, rows, w)) {
        failure = std::string("Cannot write file ") + path + ": the picture could not be encoded";
        return false;
    }
    return write_file(path, bytes, failure);
}

}  // namespace platform
