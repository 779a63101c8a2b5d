#pragma once
// The last safeguard of the synthesis: the root lists must describe the same filter as
// the polynomials they came from.
#include "design/design.h"

namespace approx {

// A response mismatch above this means the roots describe another filter: attenuation
// errors reach 1e-5 dB in the passband and grow in the stopband as 1/|H|.
constexpr long double kPrototypeTolerance = 1e-6L;

// Largest difference between |E|, |P| and |F| on the imaginary axis evaluated from the
// root lists (poles, tzeros, azeros) and from F and P, the E side taken from the
// Feldtkeller equation; relative to |E(jw)|, on frequencies from 0 towards infinity and
// at every pole frequency, where a wrong pole shows most.
long double prototype_response_error(const design::Design& d);

}  // namespace approx
