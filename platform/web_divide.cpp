// Long double is IEEE binary128 in software in the web build, and the toolchain's
// division (compiler-rt's __divtf3 before LLVM 20) is wrong in the last place for some
// operands, which changes designs near their limits. This one rounds correctly (to
// nearest, ties to even: WebAssembly has no other rounding mode).
#include <cstdint>
#include <cstring>

namespace {

using u128 = unsigned __int128;

constexpr int kFraction = 112;
constexpr int kExponentMax = 0x7FFF;
constexpr int kBias = 0x3FFF;
constexpr u128 kOne = 1;
constexpr u128 kSign = kOne << 127;
constexpr u128 kHidden = kOne << kFraction;
constexpr u128 kFractionMask = kHidden - 1;
constexpr u128 kInfinity = static_cast<u128>(kExponentMax) << kFraction;
constexpr u128 kQuietNan = kInfinity | kOne << (kFraction - 1);

// The significand with its hidden bit, and the exponent a normal number of that
// significand would have (below 1 for subnormals).
u128 unpack(u128 bits, int* exponent)
{
    *exponent = static_cast<int>(bits >> kFraction & kExponentMax);
    u128 significand = bits & kFractionMask;
    if (*exponent != 0) return significand | kHidden;
    *exponent = 1;
    while (!(significand & kHidden)) {
        significand <<= 1;
        --*exponent;
    }
    return significand;
}

u128 divide(u128 a, u128 b)
{
    const u128 sign = (a ^ b) & kSign;
    const u128 abs_a = a & ~kSign, abs_b = b & ~kSign;
    if (abs_a > kInfinity) return a | kQuietNan;
    if (abs_b > kInfinity) return b | kQuietNan;
    if (abs_a == kInfinity) return abs_b == kInfinity ? kQuietNan : sign | kInfinity;
    if (abs_b == kInfinity) return sign;
    if (abs_b == 0) return abs_a == 0 ? kQuietNan : sign | kInfinity;
    if (abs_a == 0) return sign;

    int ea = 0, eb = 0;
    u128 remainder = unpack(abs_a, &ea);
    const u128 divisor = unpack(abs_b, &eb);
    int exponent = ea - eb + kBias;
    if (remainder < divisor) {
        remainder <<= 1;
        --exponent;
    }
    // 113 quotient bits and one guard bit by long division; what is left is the sticky bit.
    u128 quotient = 0;
    for (int i = 0; i <= kFraction + 1; ++i) {
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
        remainder <<= 1;
    }
    bool sticky = remainder != 0;
    if (exponent >= kExponentMax) return sign | kInfinity;
    if (exponent <= 0) {
        const int shift = 1 - exponent;
        if (shift > kFraction + 2) {
            sticky = true;
            quotient = 0;
        } else {
            sticky |= (quotient & ((kOne << shift) - 1)) != 0;
            quotient >>= shift;
        }
        exponent = 0;
    }
    const bool guard = quotient & 1;
    quotient >>= 1;
    if (guard && (sticky || (quotient & 1))) ++quotient;
    // The hidden bit adds one to the exponent field, and so does a carry out of rounding.
    const u128 biased = exponent > 0 ? static_cast<u128>(exponent - 1) << kFraction : 0;
    return sign | (biased + quotient);
}

}  // namespace

extern "C" long double __divtf3(long double a, long double b)
{
    static_assert(sizeof(long double) == sizeof(u128));
    u128 x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    const u128 q = divide(x, y);
    long double result;
    std::memcpy(&result, &q, sizeof result);
    return result;
}
