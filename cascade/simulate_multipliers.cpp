#include "cascade/simulate_kernels.h"

namespace cascade {

namespace {

// The products of two values of N fraction bits carry 2N; a sum of them comes back to N
// by truncation, as the direct forms' accumulators do.
using Wide = __int128;

struct Word {
    int fraction_bits;
    std::int64_t high, low;
    std::int64_t saturate(Wide v) const { return v > high ? high : v < low ? low : static_cast<std::int64_t>(v); }
    std::int64_t back(Wide v) const { return saturate(v >> fraction_bits); }
};

// e = u - F w1 - w2, y = H e + B w1 + L w2; then w1 += A e and w2 += C w1, the
// integrators 1/(z - 1) of the structure. A first-order section's A is 1.
void section(const MultiplierStage& m, const Word& w, std::vector<std::int64_t>& samples)
{
    std::int64_t w1 = 0, w2 = 0;
    const int n = w.fraction_bits;
    for (std::int64_t& v : samples) {
        const std::int64_t e = w.back((static_cast<Wide>(v) << n) - static_cast<Wide>(m.F) * w1 -
                                      (static_cast<Wide>(w2) << n));
        v = w.back(static_cast<Wide>(m.H) * e + static_cast<Wide>(m.B) * w1 + static_cast<Wide>(m.L) * w2);
        const std::int64_t next_w2 = m.first_order ? 0 : w.back((static_cast<Wide>(w2) << n) + static_cast<Wide>(m.C) * w1);
        w1 = m.first_order ? w.saturate(static_cast<Wide>(w1) + e)
                           : w.back((static_cast<Wide>(w1) << n) + static_cast<Wide>(m.A) * e);
        w2 = next_w2;
    }
}

}  // namespace

void run_multiplier_structure(const TargetCascade& c, std::vector<std::int64_t>& samples)
{
    const int bits = c.integer_bits + c.fraction_bits;
    const Word w{c.fraction_bits, (std::int64_t{1} << bits) - 1, -(std::int64_t{1} << bits)};
    for (const MultiplierStage& m : c.multipliers)
        section(m, w, samples);
}

}  // namespace cascade
