#include <cstdint>

#include "cascade/simulate_kernels.h"

namespace cascade {

namespace {

// The products are exact in 64 bits; their sum wraps as the processor's accumulator does,
// which unsigned arithmetic gives without undefined behaviour.
std::int64_t accumulate(const FixedStage& s, std::int64_t x0, std::int64_t x1, std::int64_t x2, std::int64_t y1,
                        std::int64_t y2)
{
    const auto product = [](std::int64_t a, std::int64_t b) { return static_cast<std::uint64_t>(a * b); };
    return static_cast<std::int64_t>(product(s.b0, x0) + product(s.b1, x1) + product(s.b2, x2) +
                                     product(s.a1, y1) + product(s.a2, y2));
}

std::int64_t low_word(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

std::int64_t saturate16(std::int64_t v) { return v > 32767 ? 32767 : v < -32768 ? -32768 : v; }

// df1 q15: a 64-bit accumulator shifted right (truncation) by 15 - postShift, its low
// 32 bits saturated to 16. The fast variant accumulates in 32 bits. q31: a 64-bit
// accumulator shifted by 31 - postShift, its low 32 bits kept without saturation.
std::int64_t output(Arithmetic arithmetic, std::int64_t acc, int post_shift)
{
    switch (arithmetic) {
    case Arithmetic::df1_q15: return saturate16(low_word(acc >> (15 - post_shift)));
    case Arithmetic::df1_fast_q15: return saturate16(low_word(acc) >> (15 - post_shift));
    default: return low_word(acc >> (31 - post_shift));
    }
}

}  // namespace

void run_cmsis_fixed(const TargetCascade& c, std::vector<std::int64_t>& samples)
{
    const Arithmetic arithmetic = c.target.arithmetic;
    for (const FixedStage& s : c.fixed) {
        std::int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::int64_t& v : samples) {
            const std::int64_t x0 = v;
            const std::int64_t y0 = output(arithmetic, accumulate(s, x0, x1, x2, y1, y2), c.post_shift);
            x2 = x1;
            x1 = x0;
            y2 = y1;
            y1 = y0;
            v = y0;
        }
    }
}

}  // namespace cascade
