#pragma once
// The last safeguard of the synthesis: the root lists must describe the same filter as
// the polynomials they came from.
#include "design/design.h"

namespace approx {

// A response mismatch below this is accepted wherever it is measured: attenuation errors
// reach 1e-5 dB in the passband and grow in the stopband as 1/|H|.
constexpr long double kPrototypeTolerance = 1e-6L;

// Beside a pole of high Q a product of root distances is ill-conditioned: a root rounded
// by one unit moves |E(jw)| by the rounding times |root| / |jw - root|. A mismatch is
// accepted up to this many times the sum of those terms at its frequency; exact roots
// stay below a tenth of it, roots that describe another filter exceed it by 1e15 and more.
constexpr long double kRoundingsAccepted = 1e3L;

// Poles taken from a closed form without solving for them must meet |E| from the zeros
// within this relative mismatch, or within this many roundings (a tenth of what is
// accepted, where exact roots stay), wherever they are measured: the proof that stands
// for Newton's step, which accepted steps of 1e-11.
constexpr long double kClosedFormTolerance = 1e-15L;
constexpr long double kClosedFormRoundings = 1e2L;

struct PrototypeCheck {
    // The largest relative mismatch found; one of F or P with their coefficients that is
    // within the tolerance as measured against |E| alone is taken so.
    long double response_error = 0;
    bool accurate = true;             // every mismatch within what long double reaches there
    bool exact = true;                // accurate, and |E| within kClosedFormTolerance or kClosedFormRoundings
};

// Differences between |E|, |P| and |F| on the imaginary axis evaluated from the root
// lists (poles, tzeros, azeros) and from F and P, the E side taken from the Feldtkeller
// equation; relative to |E(jw)|, on frequencies from 0 towards infinity, and |E| also at
// every pole frequency, where a wrong pole shows most. Accurate when each is below
// kPrototypeTolerance or below kRoundingsAccepted roundings of the roots at its frequency.
PrototypeCheck check_prototype(const design::Design& d);

// The response_error of check_prototype.
long double prototype_response_error(const design::Design& d);

}  // namespace approx
