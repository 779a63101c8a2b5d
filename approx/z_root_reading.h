#pragma once
// What a root of a digital design means: its modulus and angle in the z-plane, and the
// w and Q of the s-plane root it comes from, found through the inverse of the design's
// bilinear or LDI map. The s-plane root is in rad/s, before any normalisation.
#include <complex>
#include <cstdint>

namespace approx {

struct ZRootReading {
    long double modulus = 0;
    long double angle = 0;       // radians, in (-pi, pi]
    bool at_infinity = false;    // the image of s at infinity (z = -1 bilinear, 0 LDI): no w, Q
    long double w = 0;           // |s|, rad/s
    long double q = 0;           // -w / (2 Re s)
    bool q_infinite = false;     // s on the imaginary axis
};

// The s-plane root of z under the bilinear (anadig 2) or LDI (3) map at the sampling
// frequency fs (Hz).
std::complex<long double> s_plane_root(std::complex<long double> z, int16_t anadig, long double fs);

ZRootReading read_z_root(std::complex<long double> z, int16_t anadig, long double fs);

}  // namespace approx
