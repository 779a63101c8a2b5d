#include "approx/input_checks.h"

#include <cmath>

#include "approx/band_edges.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/pi.h"

namespace approx {

using design::Design;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

bool positive_finite(long double value, const char* name)
{
    if (!std::isfinite(value)) {
        XREFUSE("%s must be a finite number\n", name);
        return false;
    }
    if (value <= 0) {
        XREFUSE("%s must be positive\n", name);
        return false;
    }
    return true;
}

bool uses_amin(const Design& d) { return d.polynomial != design::kButterworth; }

bool peaks_finite(const numeric::PointList& peaks, int count)
{
    for (int i = 1; i <= count; ++i) {
        if (!std::isfinite(peaks[i])) {
            XREFUSE("Peak values of the characteristic function must be finite numbers\n");
            return false;
        }
    }
    return true;
}

// The prewarping folds at half the sampling frequency: tan has its pole there and sin
// turns back, so a border at or beyond it has no digital image.
bool below_half_sampling(const Design& d, const PanelValues& v, long double border, const char* name)
{
    if (d.anadig <= design::kContinuous)
        return true;
    long double half_turn = border / d.sampling / 2;
    if (design::in_hertz(v.sHertz))
        half_turn *= 2 * numeric::kPi;
    if (half_turn < numeric::kPi / 2)
        return true;
    XREFUSE("%s must be below half the sampling frequency\n", name);
    return false;
}

bool border_usable(const Design& d, const PanelValues& v, long double border, const char* name)
{
    return positive_finite(border, name) && below_half_sampling(d, v, border, name);
}

bool borders_usable(const Design& d, const PanelValues& v, long double lower, long double upper)
{
    if (!border_usable(d, v, lower, "Lower passband border") || !border_usable(d, v, upper, "Upper passband border"))
        return false;
    if (lower < upper)
        return true;
    XREFUSE("Lower passband border must be below the upper passband border\n");
    return false;
}

}  // namespace

bool attenuations_usable(const Design& d)
{
    if (!positive_finite(d.Amax, "Max passband attenuation"))
        return false;
    if (!uses_amin(d))
        return true;
    if (!std::isfinite(d.Amin)) {
        XREFUSE("Min stopband attenuation must be a finite number\n");
        return false;
    }
    if (d.Amin <= d.Amax) {
        XREFUSE("Min stopband attenuation must be above the max passband attenuation\n");
        return false;
    }
    return true;
}

bool completion_inputs_usable(const Design& d, const PanelValues& v)
{
    // "Complete design" can be pressed on a record "Design" never prepared.
    if (d.n < 1 || d.n > numeric::kMaxDegree) {
        XREFUSE("The approximation is not prepared: press Design first\n");
        return false;
    }
    if (d.anadig > design::kContinuous && !positive_finite(d.sampling, "Sampling frequency"))
        return false;
    if (!positive_finite(d.epsilon, "Ripple factor epsilon") || !positive_finite(d.alpha, "Selectivity factor alpha"))
        return false;
    if (!peaks_finite(d.fx, (d.n - d.nx) / 2) || !peaks_finite(d.fy, (d.n - d.ny) / 2))
        return false;
    const Borders edges = passband_borders(v);
    if (edges.size() == 1)
        return border_usable(d, v, edges[0], "Passband border");
    if (edges.size() == 2)
        return borders_usable(d, v, edges[0], edges[1]);
    return true;
}

}  // namespace approx
