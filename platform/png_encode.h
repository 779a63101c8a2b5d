#pragma once
// The PNG encoder behind the screen pictures: libpng on the desktop, a small encoder of
// our own where there is no libpng (the web page).
#include <cstdint>
#include <cstdio>

namespace platform {

// Writes width x height 8-bit RGB pixels (rows top first, no padding) as a PNG; false
// when the encoder failed or the file refused a write.
bool encode_png_rgb(std::FILE* file, const std::uint8_t* rgb, int width, int height);

}  // namespace platform
