#include "approx/elliptic_functions.h"

#include <cmath>

#include "numeric/complex.h"
#include "numeric/pi.h"

namespace approx {

namespace {

using numeric::kPi;

// Below this a modulus is zero to the rounding of an extended real: sn and cd differ
// from sin and cos by k^2/4.
constexpr long double kNegligibleModulus = 1e-10L;

// Terms of the theta series fall as q^(m^2); the nome used never exceeds exp(-pi),
// where the sixth term is below 1e-30.
constexpr int kThetaTerms = 6;

// Once a and b agree to 1e-10 their mean is the limit to 1e-21 (the gap squares at
// each step); that takes five steps from k' = 0.1 and fifteen from k' = 1e-300.
constexpr long double kMeanGap = 1e-10L;
constexpr int kMeanSteps = 40;

struct Theta {
    long double t2_over_2q4;  // theta2(q) / (2 q^(1/4))
    long double t3;
    long double t4;
};

Theta theta_functions(long double q)
{
    Theta t{1, 1, 1};
    long double square = 1, oblong = 1, sign = -1;  // q^(m^2) and q^(m(m+1))
    long double odd = q, even = q * q;              // q^(2m+1) and q^(2m+2)
    for (int m = 1; m < kThetaTerms; ++m) {
        square *= odd;
        oblong *= even;
        t.t2_over_2q4 += oblong;
        t.t3 += 2 * square;
        t.t4 += 2 * sign * square;
        sign = -sign;
        odd *= q * q;
        even *= q * q;
    }
    return t;
}

// The modulus (theta2/theta3)^2 and its complement (theta4/theta3)^2 from the nome
// q = exp(-pi tau); q^(1/4) is taken from tau so that a tiny nome keeps its digits.
Modulus modulus_from_nome(long double tau)
{
    const Theta t = theta_functions(std::exp(-kPi * tau));
    const long double r2 = 2 * std::exp(-kPi * tau / 4) * t.t2_over_2q4 / t.t3;
    const long double r4 = t.t4 / t.t3;
    return {r2 * r2, r4 * r4};
}

// The ascending Landen step from modulus k_m to k_(m-1), shared by sn and cd.
template <class T>
T ascend(T w, const LandenModuli& moduli)
{
    for (int m = moduli.count; m >= 1; --m)
        w = (1 + moduli.k[m]) * w / (1.0L + moduli.k[m] * w * w);
    return w;
}

}  // namespace

long double EllipticK(long double k, long double kc)
{
    // The mean of 1 and k' needs only the complement: k is taken for the callers' sake,
    // who hold both, and to answer the degenerate modulus 0 exactly.
    if (k == 0)
        return kPi / 2;
    long double a = 1, b = kc;
    for (int step = 0; step < kMeanSteps && std::fabs(a - b) > kMeanGap * a; ++step) {
        const long double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
    }
    return kPi / (a + b);
}

LandenModuli landen_moduli(Modulus m)
{
    LandenModuli moduli;
    moduli.k[0] = m.k;
    // One step at least: the inverse of sn at a large imaginary value feels even a tiny
    // modulus (k y near 1), and the first step squares it away.
    while (m.k > 0 && (moduli.count == 0 || m.k > kNegligibleModulus) && moduli.count < numeric::kLandenCapacity - 1) {
        const Modulus next{(m.k / (1 + m.kc)) * (m.k / (1 + m.kc)), 2 * std::sqrt(m.kc) / (1 + m.kc)};
        m = next;
        moduli.k[++moduli.count] = m.k;
    }
    return moduli;
}

long double cd_of_cosine(long double w, const LandenModuli& moduli) { return ascend(w, moduli); }

void cd_quarter_row(const numeric::SinCos* angles, int count, long double v, const LandenModuli& moduli,
                    std::complex<long double>* out)
{
    // cos(x - j y) = cos x cosh y + j sin x sinh y: the hyperbolic pair once for the row,
    // from one exponential taken less one, so that a small y keeps its digits.
    const long double y = v * kPi / 2, e = std::expm1(y), half = 1 / (2 * (e + 1));
    const long double sinh_y = e * (e + 2) * half, cosh_y = sinh_y + 2 * half;
    for (int i = 0; i < count; ++i)
        out[i] = {angles[i].cos * cosh_y, angles[i].sin * sinh_y};
    // The ascending steps with the plain quotient: 1 + k w^2 stays near 1, and one
    // division gives the factor (1 + k) / |1 + k w^2|^2 of both parts. A step at a time
    // over the row: the points do not depend on each other, so their divisions overlap
    // where one point's chain of steps would wait on each.
    for (int m = moduli.count; m >= 1; --m) {
        const long double k = moduli.k[m], rise = 1 + k;
        for (int i = 0; i < count; ++i) {
            const std::complex<long double> w = out[i];
            const std::complex<long double> den = 1.0L + k * numeric::plain_product(w, w);
            out[i] = numeric::plain_product(w, std::conj(den)) * (rise / std::norm(den));
        }
    }
}

long double sn_imaginary_quarter(long double v, const LandenModuli& moduli)
{
    // sin(j y) = j sinh y, and (1 + k) j t / (1 + k (j t)^2) = j (1 + k) t / (1 - k t^2).
    long double t = std::sinh(v * kPi / 2);
    for (int m = moduli.count; m >= 1; --m)
        t = (1 + moduli.k[m]) * t / (1 - moduli.k[m] * t * t);
    return t;
}

long double inverse_sn_imaginary(long double y, const LandenModuli& moduli)
{
    // With w = j y every descending step is real: sqrt(1 - k^2 w^2) = sqrt(1 + k^2 y^2).
    for (int m = 1; m <= moduli.count; ++m) {
        const long double k = moduli.k[m - 1];
        y = y / (1 + std::sqrt(1 + k * k * y * y)) * 2 / (1 + moduli.k[m]);
    }
    return std::asinh(y) * 2 / kPi;
}

Modulus degree_equation(int n, Modulus k1)
{
    // tau = K'/K of the wanted modulus; the theta series is summed on whichever of the
    // nome and the complementary nome is the smaller.
    const long double tau = EllipticK(k1.kc, k1.k) / EllipticK(k1.k, k1.kc) / n;
    if (tau >= 1)
        return modulus_from_nome(tau);
    const Modulus complement = modulus_from_nome(1 / tau);
    return {complement.kc, complement.k};
}

}  // namespace approx
