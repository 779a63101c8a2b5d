#include "approx/outcome.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace approx {

namespace {

// An x87 extended real is an infinity or a NaN exactly when its 15 exponent bits, after
// the 64 of the significand, are all ones. Read as an integer they spare the 80-bit load
// std::isfinite makes of each value, which costs more than the test: a design holds a
// few hundred values.
bool value_finite(const long double& v)
{
    // Only where the exponent sits after the significand: little-endian x87 layout (the
    // 64-bit significand of m68k's extended real comes after its exponent).
    if constexpr (std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little) {
        std::uint16_t top;
        std::memcpy(&top, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof top);
        return (top & 0x7fff) != 0x7fff;
    } else {
        return std::isfinite(v);
    }
}

bool finite(const numeric::Polynomial& p)
{
    if (!value_finite(p.cte))
        return false;
    for (int i = 0; i <= p.degree; ++i) {
        if (!value_finite(p.a[i]))
            return false;
    }
    return true;
}

bool finite(const numeric::RootList& r, int count)
{
    for (int i = 1; i <= count && i <= numeric::kMaxDegree; ++i) {
        if (!value_finite(r.re[i]) || !value_finite(r.im[i]))
            return false;
    }
    return true;
}

}  // namespace

bool design_finite(const design::Design& d)
{
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const numeric::Polynomial& F = digital ? d.Fz : d.Fs;
    return finite(E) && finite(P) && finite(F) && finite(d.poles, E.degree) && finite(d.tzeros, P.degree) &&
           finite(d.azeros, F.degree) && std::isfinite(d.normalization);
}

}  // namespace approx
