#pragma once
// Type transformations of the normalised low-pass prototype (high-pass, band-pass,
// band-reject) and domain transformations into the z-plane (bilinear, LDI). Each maps
// roots one by one into the working list zt and rebuilds monic polynomials from them,
// with constant factors chosen so that H = P/E and K = F/P carry over exactly.
#include "design/design.h"
#include "numeric/polynomial.h"

namespace approx {

// 1/root for every root not at the origin, packed from entry 1 of zt; a root at the
// origin is dropped and lowers p.degree by one.
void InvertRoots(numeric::Polynomial& p, const numeric::RootList& r);
// Root i gives entries 2i-1 and 2i of zt: (b r +- sqrt(b^2 r^2 - 4)) / 2.
void LpBpRoots(const numeric::Polynomial& p, const numeric::RootList& r, long double b);
// Root i gives entry i of zt: (1 + k r) / (1 - k r), k = normalization / (2 sampling) of d.
void bilinear_roots(const design::Design& d, const numeric::Polynomial& p, const numeric::RootList& r);
// Root i gives entry i of zt: ((s' + sqrt(s'^2 + 4)) / 2)^2, s' = r normalization / sampling
// of d.
void ldi_roots(const design::Design& d, const numeric::Polynomial& p, const numeric::RootList& r);
// The band edge f prewarped for a domain (anadig) and sampling frequency, in the unit of
// f (Hz when hertz, else rad/s).
long double warp_for(long double f, int16_t anadig, long double sampling, bool hertz);

// The recipes, run on d (they read its normalization and sampling).
void LowPassToHighPass(design::Design& d);
void LowPassToBandPass(design::Design& d, long double b);
void LowPassToBandReject(design::Design& d, long double b);
void BilinearTransformation(design::Design& d);
void LDITransformation(design::Design& d);

}  // namespace approx
