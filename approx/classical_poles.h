#pragma once
// The poles of the normalised classical prototypes (passband edge at 1 rad/s, where
// the attenuation is Amax) in closed form: the start of the Feldtkeller roots.
#include <complex>

#include "design/design.h"

namespace approx {

// The n poles of a Butterworth, Chebyshev, inverse Chebyshev or elliptic design with
// the default peak values, in the left half plane. False for any other design, whose
// poles have no closed form.
bool classical_poles(const design::Design& d, std::complex<long double>* poles);

}  // namespace approx
