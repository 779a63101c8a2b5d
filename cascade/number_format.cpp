/*
 * Reads the name of a number format and rounds values to such a format. parse_number_format fills
 * a local copy and assigns it only on success, so a rejected name leaves the caller's format
 * unchanged.
 */
#include "cascade/number_format.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace cascade {

namespace {

// 62 bits besides the sign keep every fixed-point value exact in a long double.
constexpr int kMostBits = 62;

bool parse_bits(const char* text, char stop, int& bits, const char*& end)
{
    char* after = nullptr;
    // strtol sets errno on overflow but does not clear it, so an earlier ERANGE would otherwise
    // reject a good number.
    errno = 0;
    const long v = std::strtol(text, &after, 10);
    if (after == text || *after != stop || errno == ERANGE || v < 0 || v > kMostBits || *text == '+' ||
        *text == '-' || *text == ' ')
        return false;
    bits = static_cast<int>(v);
    end = after;
    return true;
}

}  // namespace

bool parse_number_format(const char* text, NumberFormat& format)
{
    NumberFormat f;
    f.name = text;
    if (std::strcmp(text, "f32") == 0) {
        f.kind = NumberFormat::Kind::f32;
    } else if (std::strcmp(text, "q15") == 0 || std::strcmp(text, "q31") == 0) {
        f.kind = NumberFormat::Kind::fixed;
        f.fraction_bits = text[1] == '1' ? 15 : 31;
        f.shared_shift = true;
    } else {
        const char* rest = nullptr;
        // For q2.13 the first call reads 2 and leaves rest on the dot; the second reads 13 and
        // must reach the end of the text.
        if (text[0] != 'q' || !parse_bits(text + 1, '.', f.integer_bits, rest) ||
            !parse_bits(rest + 1, '\0', f.fraction_bits, rest))
            return false;
        if (f.fraction_bits < 1 || f.integer_bits + f.fraction_bits > kMostBits)
            return false;
        f.kind = NumberFormat::Kind::fixed;
    }
    format = f;
    return true;
}

Rounded round_to(long double v, const NumberFormat& format, int shift)
{
    switch (format.kind) {
    case NumberFormat::Kind::exact: return {v, true};
    case NumberFormat::Kind::f32: {
        const long double r = static_cast<float>(v);
        // A finite value that becomes infinite in single precision does not fit; an input that was
        // already infinite or NaN is passed on as fitting.
        return {r, std::isfinite(r) || !std::isfinite(v)};
    }
    case NumberFormat::Kind::fixed: break;
    }
    // With 15 fraction bits, no integer bits and a shift of 1, the step is 2^-14 and the range
    // runs from -2 to 2 - 2^-14.
    const long double step = std::ldexp(1.0L, shift - format.fraction_bits);
    const long double high = std::ldexp(1.0L, format.integer_bits + shift) - step;
    const long double low = -std::ldexp(1.0L, format.integer_bits + shift);
    const long double r = std::round(v / step) * step;
    if (std::isnan(v))
        return {0, false};
    // The limits are checked after rounding, so a value just below the top that rounds past it is
    // saturated too.
    if (r > high)
        return {high, false};
    if (r < low)
        return {low, false};
    return {r, true};
}

}  // namespace cascade
