#include "approx/mask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "approx/accuracy.h"
#include "approx/design_points.h"
#include "approx/transform.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/pi.h"

namespace approx {

using design::Design;
using messages::XPRINTF;
using messages::XSHORTFALL;

namespace {

bool irregular(const Design& d)
{
    return d.rational == design::kIrregular && d.polynomial == design::kNoPolynomial &&
           d.inverse == design::kNoInverse;
}

// The relative bandwidth the band transformations used.
long double bandwidth(const Design& d, const PanelValues& v)
{
    if (v.stype < 3)
        return 0;
    const bool hertz = design::in_hertz(v.sHertz);
    const bool pass = v.stype == design::kBandPass;
    const long double lower = pass ? v.tbpf2 : v.tbrf1, upper = pass ? v.tbpf3 : v.tbrf4;
    const long double wl = warp_for(lower, d.anadig, d.sampling, hertz);
    const long double wh = warp_for(upper, d.anadig, d.sampling, hertz);
    return (wh - wl) / std::sqrt(wl * wh);
}

// The attenuation of a passband is largest at the border or at an extreme of the
// characteristic function: between two of its roots |X/Y| has one maximum, and the
// optimisation placed an extreme there. Reading those points, and no grid, gives the
// exact largest value, which a grid would miss by a little on every ripple.
long double largest_at(const Design& d, long double omega, int16_t type, long double b, long double largest)
{
    for (long double w : prototype_images(omega, type, b)) {
        DesignPoint point;
        if (place(d, w, point))
            largest = std::max(largest, attenuation_at(d, point));
    }
    return largest;
}

long double passband_attenuation(const Design& d, const PanelValues& v, long double w0)
{
    const long double b = bandwidth(d, v);
    long double largest = largest_at(d, 0, v.stype, b, -INFINITY);
    largest = largest_at(d, 1, v.stype, b, largest);
    for (int i = 1; i <= (d.n - d.nx) / 2; ++i)
        if (std::isfinite(w0) && w0 > 0 && d.wx[i] / w0 <= 1)
            largest = largest_at(d, d.wx[i] / w0, v.stype, b, largest);
    return largest;
}

long double passband_limit(const Design& d)
{
    long double most = d.Amax;
    if (irregular(d))
        for (int i = 1; i <= (d.n - d.nx) / 2; ++i)
            most = std::max(most, decibels(d.epsilon * d.fx[i]));
    return most;
}

// An irregular filter's stopband is what its peaks make it; a zero peak is a double
// transmission zero and sets no minimum.
long double stopband_limit(const Design& d)
{
    if (!irregular(d))
        return d.Amin;
    long double least = INFINITY;
    for (int j = 1; j <= (d.n - d.ny) / 2; ++j)
        if (d.fy[j] != 0)
            least = std::min(least, decibels(d.epsilon * d.alpha * d.alpha / d.fy[j]));
    return std::isinf(least) ? d.Amin : least;
}

std::string frequency_text(long double f, bool hertz)
{
    char text[64];
    std::snprintf(text, sizeof text, "%Lg %s", f, hertz ? "Hz" : "rad/s");
    return text;
}

}  // namespace

bool MaskReport::passband_met() const { return !(passband_reached > passband_max + kAcceptedDeviationDb); }

// A border a digital design cannot reach is not met: nothing can be said of the mask
// there, and a design is never said to meet what was not checked.
bool MaskReport::border_met(const MaskBorder& border) const
{
    return !border.beyond_half_sampling && !(border.reached < stopband_min - kAcceptedDeviationDb);
}

bool MaskReport::met() const
{
    return passband_met() && std::all_of(stopband.begin(), stopband.end(), [&](const MaskBorder& b) {
               return border_met(b);
           });
}

bool MaskReport::finite() const
{
    return std::isfinite(passband_reached) && std::all_of(stopband.begin(), stopband.end(), [](const MaskBorder& b) {
               return b.beyond_half_sampling || std::isfinite(b.reached);
           });
}

MaskReport MeasureMask(const Design& d, const PanelValues& v)
{
    return MeasureMask(d, v, normalising_frequency(d));
}

namespace {

MaskReport measured(const Design& d, const PanelValues& v, long double passband_reached)
{
    MaskReport report;
    report.hertz = design::in_hertz(v.sHertz);
    report.passband_reached = passband_reached;
    report.passband_max = passband_limit(d);
    report.stopband_min = stopband_limit(d);
    if (!std::isfinite(report.stopband_min))
        return report;
    for (long double f : stopband_borders(v)) {
        const long double radians = report.hertz ? 2 * numeric::kPi * f : f;
        DesignPoint point;
        if (!std::isfinite(f) || f <= 0)
            continue;
        if (place_physical(d, radians, point))
            report.stopband.push_back({f, attenuation_at(d, point)});
        else
            report.stopband.push_back({f, 0, true});
    }
    return report;
}

}  // namespace

MaskReport MeasureMask(const Design& d, const PanelValues& v, long double w0)
{
    return measured(d, v, passband_attenuation(d, v, w0));
}

// Only the band centre, or zero frequency, is read anew.
MaskReport MeasureMask(const Design& d, const PanelValues& v, long double w0, const AccuracyReport& accuracy)
{
    if (!(std::isfinite(w0) && w0 > 0))
        return MeasureMask(d, v, w0);
    return measured(d, v, largest_at(d, 0, v.stype, bandwidth(d, v), accuracy.passband_largest));
}

namespace {

void print_mask_line(const MaskReport& report)
{
    char text[256];
    std::snprintf(text, sizeof text, "Mask: passband %.4Lg dB (max %Lg)", report.passband_reached,
                  report.passband_max);
    std::string line = text;
    for (const MaskBorder& border : report.stopband) {
        const std::string where = frequency_text(border.frequency, report.hertz);
        if (border.beyond_half_sampling)
            std::snprintf(text, sizeof text, ", stopband border %s: beyond half the sampling frequency",
                          where.c_str());
        else
            std::snprintf(text, sizeof text, ", stopband border %s: %.2Lf dB (min %Lg)", where.c_str(),
                          border.reached, report.stopband_min);
        line += text;
    }
    XPRINTF("%s\n", line.c_str());
}

}  // namespace

bool ReportMask(const MaskReport& report)
{
    if (messages::messages_wanted())
        print_mask_line(report);
    if (!report.passband_met())
        XSHORTFALL("Mask not met in the passband: %.4Lg dB above the max\n",
                report.passband_reached - report.passband_max);
    // The border's frequency only for a line that is read: as an argument its text would
    // be built even while messages are discarded.
    const bool wanted = messages::messages_wanted();
    auto where = [&](const MaskBorder& border) {
        return wanted ? frequency_text(border.frequency, report.hertz) : std::string();
    };
    for (const MaskBorder& border : report.stopband) {
        if (border.beyond_half_sampling)
            XSHORTFALL("Mask not checked at the stopband border %s: it lies at or beyond half the sampling "
                    "frequency\n",
                    where(border).c_str());
        else if (!report.border_met(border))
            XSHORTFALL("Mask not met at the stopband border %s: %.2Lf dB short\n",
                    where(border).c_str(), report.stopband_min - border.reached);
    }
    return report.met();
}

}  // namespace approx
