#pragma once
// The PNG encoder behind the screen pictures: libpng on the desktop, a small encoder of
// our own where there is no libpng (the web page).
#include <cstdint>
#include <string>

namespace platform {

// Appends width x height 8-bit RGB pixels (rows top first, no padding) to bytes as a
// PNG; false when the encoder failed.
bool encode_png_rgb(std::string& bytes, const std::uint8_t* rgb, int width, int height);

}  // namespace platform
