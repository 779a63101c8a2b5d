/*
 * Copies rectangles of the screen into packed blocks and back. imagesize gives the room a block
 * needs, getimage fills the caller's buffer, and putimage takes the size from the block's own
 * header. All three must agree on the header length and on row_bytes.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/device.h"

namespace platform {

using device::state;

namespace {

// A block: width - 1 and height - 1 as little-endian 16-bit numbers, then the rows, two
// pixels a byte (the left one in the high half), each row starting on a new byte.
constexpr unsigned kHeader = 4;

// Rounds up, so an odd width keeps a half-used last byte: 3 pixels take 2 bytes.
unsigned row_bytes(int width) { return static_cast<unsigned>(width + 1) / 2; }

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom)
{
    const int w = std::abs(right - left) + 1, h = std::abs(bottom - top) + 1;
    // For corners (0, 0) and (9, 9) this is 4 + 5 * 10 = 54 bytes.
    return kHeader + row_bytes(w) * static_cast<unsigned>(h);
}

void getimage(int left, int top, int right, int bottom, void* buffer)
{
    const viewporttype& v = state().view;
    const int x1 = std::min(left, right) + v.left, y1 = std::min(top, bottom) + v.top;
    const int w = std::abs(right - left) + 1, h = std::abs(bottom - top) + 1;
    auto* out = static_cast<std::uint8_t*>(buffer);
    out[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
    out[1] = static_cast<std::uint8_t>((w - 1) >> 8);
    out[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
    out[3] = static_cast<std::uint8_t>((h - 1) >> 8);
    std::uint8_t* row = out + kHeader;
    for (int r = 0; r < h; ++r, row += row_bytes(w)) {
        // Pixels are merged in with |= below, so the row must start at zero; places off the screen
        // then stay colour 0.
        std::memset(row, 0, row_bytes(w));
        const int y = y1 + r;
        // Reading is bounded by the screen, not by the viewport's clip window as in putimage.
        if (y < 0 || y >= kScreenHeight) continue;
        for (int c = 0; c < w; ++c) {
            const int x = x1 + c;
            if (x < 0 || x >= kScreenWidth) continue;
            // Neighbouring pixels 3 and 10 become the byte 0x3A.
            row[c / 2] |= static_cast<std::uint8_t>(state().pixels[y][x] << (c & 1 ? 0 : 4));
        }
    }
}

void putimage(int left, int top, const void* buffer, int op)
{
    // A refused operation draws nothing and leaves grError in the device's result.
    if (op != COPY_PUT && op != XOR_PUT) {
        state().result = grError;
        return;
    }
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    const int w = (in[0] | in[1] << 8) + 1, h = (in[2] | in[3] << 8) + 1;
    const viewporttype& v = state().view;
    const device::Clip c = device::clip_window();
    const std::uint8_t* row = in + kHeader;
    for (int r = 0; r < h; ++r, row += row_bytes(w)) {
        const int y = top + v.top + r;
        // A clipped row still moves row on through the loop header, so the rows after it stay
        // aligned with the block.
        if (y < c.top || y > c.bottom) continue;
        for (int col = 0; col < w; ++col) {
            const int x = left + v.left + col;
            if (x < c.left || x > c.right) continue;
            const int p = (row[col / 2] >> (col & 1 ? 0 : 4)) & 15;
            if (op == XOR_PUT)
                device::store_xor(x, y, p);
            else
                device::store(x, y, p);
        }
    }
    device::touched();
}

}  // namespace platform
