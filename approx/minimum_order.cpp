#include "approx/minimum_order.h"

#include <algorithm>
#include <cmath>

#include "approx/band_edges.h"
#include "approx/elliptic_functions.h"
#include "approx/mask.h"
#include "approx/transform.h"
#include "design/design.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/pi.h"

namespace approx {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

// An order this close above a whole number is that number: the rounding of the degree
// equation, worth far less than a thousandth of a dB at the border.
constexpr long double kOrderRounding = 1e-9L;

// Polynomial choices win over inverse ones, and inverse over rational ones. The result 0 means
// that nothing was chosen, and 5 marks the irregular filter, which has no degree equation.
int family_of(const PanelValues& v)
{
    if (v.spolynomial == design::kButterworth || v.spolynomial == design::kChebyshev)
        return v.spolynomial;
    if (v.sinverse == design::kInverseChebyshev)
        return 3;
    if (v.srational == design::kElliptic)
        return 4;
    return v.srational == design::kIrregular ? 5 : 0;
}

bool attenuations_give_mask(const PanelValues& v)
{
    if (!(std::isfinite(v.tamax) && v.tamax > 0)) {
        XREFUSE("Max passband attenuation must be a positive number\n");
        return false;
    }
    if (!(std::isfinite(v.tamin) && v.tamin > v.tamax)) {
        XREFUSE("Min stopband attenuation must be above the max passband attenuation\n");
        return false;
    }
    return true;
}

bool borders_usable(const PanelValues& v, const Borders& borders)
{
    const bool digital = v.sanadig > design::kContinuous;
    if (digital && !(std::isfinite(v.tsampling) && v.tsampling > 0)) {
        XREFUSE("Sampling frequency must be a positive number\n");
        return false;
    }
    const long double half = design::in_hertz(v.sHertz) ? v.tsampling / 2 : numeric::kPi * v.tsampling;
    for (long double f : borders) {
        if (!(std::isfinite(f) && f > 0)) {
            XREFUSE("Every border must be a positive number\n");
            return false;
        }
        if (digital && f >= half) {
            XREFUSE("Every border must be below half the sampling frequency\n");
            return false;
        }
    }
    return true;
}

// Low-pass: stopband above the passband; high-pass: below; band-pass: outside the
// passband; band-reject: inside the two passband borders.
bool stopband_beyond(const PanelValues& v, const Borders& p, const Borders& s)
{
    switch (v.stype) {
    case 1: return s[0] > p[0];
    case 2: return s[0] < p[0];
    case 3: return p[0] < p[1] && s[0] < p[0] && s[1] > p[1];
    case 4: return p[0] < s[0] && s[0] <= s[1] && s[1] < p[1];
    default: return false;
    }
}

// The prototype frequency (passband border at 1) of the nearest stopband border.
long double prototype_stopband(const PanelValues& v, Borders p, Borders s)
{
    const bool hertz = design::in_hertz(v.sHertz);
    for (auto* list : {&p, &s})
        for (long double& f : *list)
            f = warp_for(f, v.sanadig, v.tsampling, hertz);
    if (v.stype == design::kLowPass)
        return s[0] / p[0];
    if (v.stype == design::kHighPass)
        return p[0] / s[0];
    const long double centre = p[0] * p[1], width = p[1] - p[0];
    long double nearest = INFINITY;
    for (long double f : s) {
        const long double omega = std::fabs(f * f - centre) / (width * f);
        nearest = std::min(nearest, v.stype == design::kBandPass ? omega : 1 / omega);
    }
    return nearest;
}

}  // namespace

long double order_needed(int family, long double stopband, long double amax, long double amin)
{
    // This is 10^(amax/10) - 1; expm1 keeps the digits that the subtraction would lose for a small
    // ripple.
    const long double gp = std::expm1(0.1L * std::log(10.0L) * amax);
    const long double gs = std::expm1(0.1L * std::log(10.0L) * amin);
    switch (family) {
    // With gp = 1, gs = 99 and stopband 2 this gives 4.595 / 1.386 = 3.31, so order 4; the
    // Chebyshev formula below gives 2.27, so order 3.
    case 1: return std::log(gs / gp) / (2 * std::log(stopband));
    case 2:
    case 3: return std::acosh(std::sqrt(gs / gp)) / std::acosh(stopband);
    default: {
        // The complementary moduli are formed from factored differences, since 1 - k * k would
        // lose digits when k is close to 1.
        const long double k = 1 / stopband, kc = std::sqrt((1 - k) * (1 + k));
        const long double k1 = std::sqrt(gp / gs), k1c = std::sqrt((gs - gp) / gs);
        return EllipticK(k, kc) * EllipticK(k1c, k1) / (EllipticK(kc, k) * EllipticK(k1, k1c));
    }
    }
}

int MinimumOrder(const PanelValues& v)
{
    const int family = family_of(v);
    if (family == 0) {
        XREFUSE("No approximation chosen\n");
        return 0;
    }
    if (family == 5) {
        XREFUSE("An irregular filter has no minimum order: the order must be given\n");
        return 0;
    }
    const Borders p = passband_borders(v), s = stopband_borders(v);
    if (p.empty() || !attenuations_give_mask(v) || !borders_usable(v, p) || !borders_usable(v, s))
        return 0;
    if (!stopband_beyond(v, p, s)) {
        XREFUSE("The stopband borders must lie beyond the passband borders\n");
        return 0;
    }
    const long double needed = order_needed(family, prototype_stopband(v, p, s), v.tamax, v.tamin);
    const long double order = std::max(1.0L, std::ceil(needed - kOrderRounding));
    const int limit = design::highest_order(v.stype);
    if (!(order <= limit)) {
        XREFUSE("The mask needs order %.0Lf, above the limit of %d\n", order, limit);
        return 0;
    }
    return static_cast<int>(order);
}

}  // namespace approx
