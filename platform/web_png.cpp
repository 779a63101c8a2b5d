/*
 * Builds a whole PNG in memory from packed RGB rows, three bytes a pixel without padding, and
 * appends it to the caller's string. encode_png_rgb writes the signature, then the header, data
 * and end chunks through put_chunk, which adds each length and CRC. The pixel data comes from
 * stored_rows, which frames the rows as a zlib stream closed by its own checksum.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_encode.h"

// Where there is no zlib the picture is stored uncompressed: a PNG's data may be any
// valid zlib stream, and stored blocks need no more than two checksums.
namespace platform {

namespace {

// Passing an earlier result as crc continues it over more bytes, since the inversion on entry
// undoes the one on return.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and data but not the length, hence start is taken after the length.
    put32(out, crc32(&out[start], out.size() - start));
}

// A zlib stream of stored blocks holding the rows, each led by filter type 0.
std::vector<std::uint8_t> stored_rows(const std::uint8_t* rgb, int width, int height)
{
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb + y * row, rgb + (y + 1) * row);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    constexpr std::size_t kBlock = 65535;
    for (std::size_t at = 0; at < raw.size(); at += kBlock) {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        // The leading byte is 1 on the last block only: a 100 by 300 picture gives 90300 raw
        // bytes, so blocks of 65535 and 24765. The length and its complement follow low byte
        // first, unlike put32.
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    }
    // Adler-32 runs over the raw bytes, not the framed ones; reducing at each step keeps b within
    // 16 bits for the shift.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, b << 16 | a);
    return z;
}

}  // namespace

bool encode_png_rgb(std::string& bytes, const std::uint8_t* rgb, int width, int height)
{
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});   // 8-bit RGB, deflate, no filters, no interlace
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", stored_rows(rgb, width, height));
    put_chunk(out, "IEND", {});
    bytes.append(out.begin(), out.end());
    return true;
}

}  // namespace platform
