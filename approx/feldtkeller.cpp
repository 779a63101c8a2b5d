#include "approx/feldtkeller.h"

#include <cmath>

#include "approx/listing.h"
#include "design/design.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/complex.h"
#include "numeric/pi.h"
#include "numeric/precision.h"
#include "numeric/workspace.h"

namespace approx {

using Value = std::complex<long double>;
using numeric::plain_product;

namespace {

// From a circle the iteration settles in some twenty steps at order 40, from the
// closed-form poles in two.
constexpr int kMaxSteps = 500;

// A root of G whose imaginary part is below this of its modulus is real: the closest
// complex pair of a prototype of order 40 has Im S / |S| = 1/Q, above 1e-4.
constexpr long double kRealRoot = 1e-15L;

// 1 / v in the plain form: the std::complex quotient guards against overflow at every
// call, which these moduli (between 1e-30 and 1e30) never come near.
Value reciprocal(Value v)
{
    const long double m = 1 / std::norm(v);
    return {v.real() * m, -v.imag() * m};
}

// prod(S + z_i) over count entries of z, and its slope into slope, factor by factor.
Value product_and_slope(const long double* z, int count, Value s, Value& slope)
{
    Value p = 1, d = 0;
    for (int i = 0; i < count; ++i) {
        const Value f = s + z[i];
        d = plain_product(d, f) + p;
        p = plain_product(p, f);
    }
    slope = d;
    return p;
}

// G(S) / G'(S). Each square of a product is taken once the product is made: half the
// multiplications of squaring every factor.
Value newton_quotient(const FeldtkellerTerms& g, Value s)
{
    Value qd, rd;
    const Value q = product_and_slope(g.a, g.na, s, qd);
    const Value r = product_and_slope(g.b, g.nb, s, rd);
    Value fa = plain_product(q, q), fd = 2.0L * plain_product(q, qd);
    for (int i = 0; i < g.nf; ++i) {
        fd = -(plain_product(fd, s) + fa);
        fa = -plain_product(fa, s);
    }
    const long double cp2 = g.cp * g.cp;
    const Value pa = cp2 * plain_product(r, r), pd = 2 * cp2 * plain_product(r, rd);
    return plain_product(fa + pa, reciprocal(fd + pd));
}

// Off the real axis below it: a real root computed with a rounding-size imaginary part
// is real.
bool in_lower_half(Value s) { return s.imag() < -kRealRoot * numeric::plain_modulus(s); }

// Each root in the lower half plane becomes the conjugate of its partner, the upper
// root nearest its mirror image. Which roots are upper is found once: a lower root
// replaced by a conjugate stays lower.
void follow_conjugates(Value* roots, int n)
{
    bool upper[numeric::kMaxDegree];
    for (int j = 0; j < n; ++j)
        upper[j] = in_lower_half(std::conj(roots[j]));
    for (int k = 0; k < n; ++k) {
        if (!in_lower_half(roots[k]))
            continue;
        const Value mirror = std::conj(roots[k]);
        int partner = -1;
        long double nearest = 0;
        for (int j = 0; j < n; ++j) {
            if (!upper[j])
                continue;
            const long double distance = std::norm(roots[j] - mirror);
            if (partner < 0 || distance < nearest) {
                partner = j;
                nearest = distance;
            }
        }
        if (partner >= 0)
            roots[k] = std::conj(roots[partner]);
    }
}

// The roots' mean modulus: the n-th root of |G(0) / leading coefficient|.
long double mean_modulus(const FeldtkellerTerms& g, int n)
{
    long double lead = g.nf % 2 ? -1 : 1;
    if (2 * g.nb == n)
        lead += g.cp * g.cp;
    long double at_zero = g.cp * g.cp;
    for (int j = 0; j < g.nb; ++j)
        at_zero *= g.b[j] * g.b[j];
    if (g.nf == 0) {
        long double f = 1;
        for (int i = 0; i < g.na; ++i)
            f *= g.a[i] * g.a[i];
        at_zero += f;
    }
    return std::pow(std::fabs(at_zero / lead), 1.0L / n);
}

}  // namespace

bool feldtkeller_roots(const FeldtkellerTerms& g, const Value* start, Value* roots)
{
    const int n = degree_of(g);
    if (start) {
        for (int k = 0; k < n; ++k)
            roots[k] = start[k];
    } else {
        // Off the axes, so that no start sits on a symmetry of G.
        const long double r = mean_modulus(g, n);
        for (int k = 0; k < n; ++k)
            roots[k] = std::polar(r, (2 * k + 0.5L) * numeric::kPi / n);
    }
    // From the closed-form poles every root is already the nearest to its start: Newton's
    // method alone settles them. From a circle the Aberth correction keeps the roots apart.
    const long double tolerance = numeric::precision().ttolr;
    for (int step = 0; step < kMaxSteps; ++step) {
        bool settled = true;
        for (int k = 0; k < n; ++k) {
            // G is real: Newton's method keeps a conjugate pair conjugate, so the lower
            // member follows the upper one.
            if (start && in_lower_half(roots[k]))
                continue;
            const Value quotient = newton_quotient(g, roots[k]);
            Value correction = quotient;
            if (!start) {
                Value repulsion = 0;
                for (int j = 0; j < n; ++j) {
                    if (j != k)
                        repulsion += reciprocal(roots[k] - roots[j]);
                }
                correction = plain_product(quotient, reciprocal(1.0L - plain_product(quotient, repulsion)));
            }
            roots[k] -= correction;
            if (!(numeric::plain_modulus(correction) <= tolerance * numeric::plain_modulus(roots[k])))
                settled = false;
        }
        if (start)
            follow_conjugates(roots, n);
        if (settled)
            return true;
    }
    messages::XREFUSE("Roots not found: no convergence after %d iterations\n", kMaxSteps);
    return false;
}

namespace {

// e <- the monic polynomial of the poles in zt[1..n] with the cte of the solution.
bool store_solution(const FeldtkellerTerms& g, int n, numeric::Polynomial& e)
{
    const long double k = 2 * g.nb == n ? std::sqrt(1 + g.cp * g.cp) : 1;
    numeric::BuildPolynomial(static_cast<int16_t>(n), 1);
    ListRoots("E(s)", numeric::workspace().zt, numeric::workspace().x);
    numeric::MultC(k);
    if (!numeric::store_register(e, numeric::workspace().x))
        return false;
    ListPolynomial("E(s)", e);
    return true;
}

}  // namespace

bool HdeK(const FeldtkellerTerms& g, const Value* start, numeric::Polynomial& e)
{
    const int n = degree_of(g);
    Value squares[numeric::kMaxDegree], roots[numeric::kMaxDegree];
    if (start) {
        for (int k = 0; k < n; ++k)
            squares[k] = plain_product(start[k], start[k]);
    }
    if (!feldtkeller_roots(g, start ? squares : nullptr, roots))
        return false;
    numeric::WorkRootList& zt = numeric::workspace().zt;
    for (int k = 0; k < n; ++k) {
        Value s = roots[k];
        if (std::fabs(s.imag()) <= kRealRoot * numeric::plain_modulus(s))
            s.imag(0);
        // The principal root has a real part of at least 0: its negative is stable.
        const Value p = -numeric::principal_sqrt(s);
        zt.re[k + 1] = p.real();
        zt.im[k + 1] = p.imag();
    }
    return store_solution(g, n, e);
}

bool stable_solution(const FeldtkellerTerms& g, const Value* poles, numeric::Polynomial& e)
{
    const int n = degree_of(g);
    numeric::WorkRootList& zt = numeric::workspace().zt;
    for (int k = 0; k < n; ++k) {
        zt.re[k + 1] = poles[k].real();
        zt.im[k + 1] = poles[k].imag();
    }
    return store_solution(g, n, e);
}

}  // namespace approx
