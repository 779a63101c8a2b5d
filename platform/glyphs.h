#pragma once
// The two glyph tables, printable ASCII 32..126; generated from the art in tools/fonts/.
#include <cstdint>

namespace platform::glyphs {

struct Glyph {
    std::uint8_t width;     // columns used, from the left
    std::uint8_t rows[8];   // top row first; the leftmost column in the high bit
};

constexpr int kRows = 8;
extern const Glyph kDefaultFont[95];
extern const Glyph kSmallFont[95];

}  // namespace platform::glyphs
