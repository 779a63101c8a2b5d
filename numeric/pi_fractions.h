#pragma once
// sin and cos of whole fractions of pi, as the closed-form roots and poles take them.
namespace numeric {

// The highest order a quarter-turn table holds.
constexpr int kMaxQuarterOrder = 64;

struct SinCos {
    long double sin = 0;
    long double cos = 1;
};

// sin(m pi / d) and cos(m pi / d), d > 0: the argument is reduced on the integers to at
// most pi/4, so that the library has nothing left to reduce (its extended reduction costs
// more than the function) and a value near zero keeps its digits.
SinCos sin_cos_pi(long m, long d);

// sin_cos_pi(m, 2n) for m = 0..n: the angles of the closed-form roots, extremes and poles
// of order n. Its entries are left unset until n is (a workspace is made for every call).
struct QuarterTurn {
    int n = 0;
    long double sin[kMaxQuarterOrder + 1], cos[kMaxQuarterOrder + 1];
    SinCos at(int m) const { return {sin[m], cos[m]}; }
};
// The table of order n: the zeros, the extremes and the poles of one design all read it,
// so the workspace keeps the last one asked for. Outside 1..kMaxQuarterOrder it is empty
// (its n 0).
const QuarterTurn& quarter_turn(int n);

}  // namespace numeric
