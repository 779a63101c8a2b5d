#pragma once
// Jacobi elliptic functions in closed form for the elliptic approximation: the complete
// integral by the arithmetic-geometric mean, the degree equation by the nome and theta
// series, and sn and cd by descending Landen moduli. Every modulus travels with its
// complement, because the selectivity of a high order is within 1e-10 of 1 and its
// discrimination below 1e-10: either one computed from the other would lose its digits.
#include <complex>

#include "numeric/pi_fractions.h"
#include "numeric/workspace.h"

namespace approx {

struct Modulus {
    long double k = 0;
    long double kc = 1;  // sqrt(1 - k^2), kept apart
};

// Complete elliptic integral of the first kind, from the modulus and its complement k' = sqrt(1-k^2), given separately so moduli near 0 or 1 keep their digits.
long double EllipticK(long double k, long double kc);

// k_0 = k, k_{m+1} = (k_m / (1 + k'_m))^2, down to a modulus whose square is below the
// rounding of an extended real, where sn and cd are sin and cos.
struct LandenModuli {
    int count = 0;
    long double k[numeric::kLandenCapacity] = {};
};
LandenModuli landen_moduli(Modulus m);

// cd(u K, k) from w = cos(u pi/2), u in quarter periods of the real axis (u = 1 is the
// first zero): the closed forms take their cosines from one table.
long double cd_of_cosine(long double w, const LandenModuli& moduli);
// cd((u[i] - j v) K, k) for count values u[i] in (0, 1) that share v, given as the sine
// and cosine of u[i] pi/2, into out.
void cd_quarter_row(const numeric::SinCos* angles, int count, long double v, const LandenModuli& moduli,
                    std::complex<long double>* out);
// t with sn(j v K, k) = j t for real v: every ascending step stays on the imaginary axis.
long double sn_imaginary_quarter(long double v, const LandenModuli& moduli);

// v with sn(j v K, k) = j y for real y >= 0, in quarter periods of the real axis.
long double inverse_sn_imaginary(long double y, const LandenModuli& moduli);

// The modulus k with n K'(k)/K(k) = K'(k1)/K(k1): the selectivity of the order-n
// elliptic function whose discrimination is k1.
Modulus degree_equation(int n, Modulus k1);

}  // namespace approx
