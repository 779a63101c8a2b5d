#include "approx/z_root_reading.h"

#include <cmath>

#include "design/design.h"

namespace approx {

using Cx = std::complex<long double>;

namespace {

// A root this close to z = -1 (bilinear) or to z = 0 (LDI) is the image of infinity.
constexpr long double kInfinityImage = 1e-12L;
// Re s this small beside |s|: a root on the imaginary axis, up to rounding.
constexpr long double kOnImaginaryAxis = 1e-10L;

}  // namespace

// Bilinear: z = (1 + s/(2 fs)) / (1 - s/(2 fs)). LDI: z = u^2 with u - 1/u = s/fs, where
// the forward map's principal square root makes u the principal root of z.
Cx s_plane_root(Cx z, int16_t anadig, long double fs)
{
    if (anadig == design::kBilinear)
        return 2 * fs * (z - 1.0L) / (z + 1.0L);
    const Cx u = std::sqrt(z);
    return fs * (u - 1.0L / u);
}

ZRootReading read_z_root(Cx z, int16_t anadig, long double fs)
{
    ZRootReading r;
    r.modulus = std::abs(z);
    r.angle = std::arg(z);
    if (std::abs(anadig == design::kBilinear ? z + 1.0L : z) <= kInfinityImage) {
        r.at_infinity = true;
        return r;
    }
    const Cx s = s_plane_root(z, anadig, fs);
    r.w = std::abs(s);
    r.q_infinite = std::fabs(s.real()) <= kOnImaginaryAxis * r.w;
    r.q = r.q_infinite ? INFINITY : -r.w / (2 * s.real());
    return r;
}

}  // namespace approx
