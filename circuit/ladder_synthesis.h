#pragma once
// The doubly terminated LC ladder of a low-pass prototype, from its Feldtkeller
// polynomials E and F and its finite transmission zeros, source resistance 1 ohm and
// passband edge 1 rad/s.
#include <vector>

#include "circuit/real_polynomial.h"

namespace circuit {

enum class ArmKind {
    series_inductor,
    shunt_capacitor,
    series_tank,   // parallel LC in a series arm: a transmission zero where it resonates
    shunt_trap,    // series LC in a shunt arm: the same, shorting the line
};

struct Arm {
    ArmKind kind;
    long double l = 0, c = 0;   // henry and farad at 1 ohm and 1 rad/s; 0 where absent
};

struct Prototype {
    std::vector<Arm> arms;   // from the source to the load
    long double load = 1;    // ohm at a source of 1 ohm
};

// E and F of equal degree n with matching leading terms (one transmission zero at
// infinity at least), the finite zeros' frequencies as zeros (rad/s, each pair once).
// The input immittance (E + F)/(E - F) or its inverse, with F's sign chosen so that
// the first arm is the one asked for, is taken apart by zero shifting: for each finite
// zero a partial removal, then the resonator it makes possible; then the zeros at
// infinity by continued fraction. Of the orders of the finite zeros tried, the first
// whose elements are all positive and finite is kept; else the first tried.
Prototype synthesise_lowpass(const Coefficients& E, const Coefficients& F, const std::vector<long double>& zeros,
                             bool first_series);

// F(-s) (-1)^n: the reflection's zeros mirrored into the other half-plane, the sign of
// its value at DC changed for an odd order, the leading coefficient kept. It is the
// reflection seen from the load; for an F even or odd, as a design's is, F itself.
Coefficients mirrored(Coefficients F);

// The index of the first arm with an element negative, zero or not finite, and which
// of its two values it is (false: l, true: c); -1 when every element is sound, -2 when
// the load is not.
struct Fault {
    int arm = -1;
    bool capacitor = false;
};
Fault first_fault(const Prototype& p);

}  // namespace circuit
