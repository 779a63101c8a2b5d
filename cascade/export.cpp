#include "cascade/export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cascade/auto_pairing.h"
#include "cascade/coefficients.h"
#include "cascade/export_peaks.h"
#include "cascade/placement.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace cascade {

using design::Design;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

int filled(const int16_t (&slot)[2]) { return (slot[0] != 0) + (slot[1] != 0); }

// Vorin's section is (b2 x^2 + b1 x + b0) / (a2 x^2 + a1 x + a0): in z^-1 the
// coefficients run the other way, from the section's degree down. The numerator starts
// after `delay` zero taps; a section with more zeros than poles has its missing poles at
// the origin.
void digital_layout(const design::Section& s, int delay, ExportSection& out)
{
    const int poles = filled(s.pole), zeros = filled(s.zero);
    const long double num[3] = {s.b0, s.b1, s.b2}, den[3] = {s.a0, s.a1, s.a2};
    out.order = std::max(poles, zeros + delay);
    for (int i = 0; i < 3; ++i) {
        out.b[i] = i >= delay && i - delay <= zeros ? num[zeros - (i - delay)] : 0;
        out.a[i] = i <= poles ? den[poles - i] / den[poles] : 0;
    }
}

// Each pole at the origin that a section with two zeros over one pole takes is one
// sample of delay too many; the sections with fewer zeros than poles give up as many of
// theirs, so the cascade stays exactly the design.
std::vector<int> numerator_delays(const Design& d)
{
    std::vector<int> delay(d.nbiquads + 1, 0);
    int excess = 0;
    for (int k = 1; k <= d.nbiquads; ++k) {
        const int difference = filled(d.biquad[k].pole) - filled(d.biquad[k].zero);
        delay[k] = std::max(0, difference);
        excess += std::max(0, -difference);
    }
    for (int k = 1; k <= d.nbiquads && excess > 0; ++k) {
        const int given = std::min(delay[k], excess);
        delay[k] -= given;
        excess -= given;
    }
    return delay;
}

// The roots of a continuous design are stored in s / normalisation; multiplying the
// section through by normalisation^m gives it in s with the denominator still monic.
void continuous_layout(const design::Section& s, long double normalization, ExportSection& out)
{
    const int m = filled(s.pole);
    const long double num[3] = {s.b0, s.b1, s.b2}, den[3] = {s.a0, s.a1, s.a2};
    out.order = m;
    for (int j = 0; j < 3; ++j) {
        // With two poles the x^2 terms keep their value, the x terms gain one factor of
        // normalization and the constants two, in numerator and denominator alike, so their ratio
        // is unchanged.
        const long double scale = std::pow(normalization, static_cast<long double>(m - j));
        out.b[2 - j] = num[j] * scale;
        out.a[2 - j] = den[j] * scale;
    }
}

bool any_slot_filled(const Design& d)
{
    for (int k = 1; k <= d.nbiquads; ++k)
        if (filled(d.biquad[k].pole) + filled(d.biquad[k].zero) > 0)
            return true;
    return false;
}

bool usable_pairing(Design& work)
{
    if (!pairing_complete(work)) {
        if (any_slot_filled(work))
            XPRINTF("The pairing leaves roots out: the cascade is exported with the automatic pairing\n");
        pair_automatically(work);
    }
    if (pairing_complete(work))
        return true;
    XREFUSE("The poles and zeros cannot be paired into sections: the cascade is not exported\n");
    return false;
}

}  // namespace

bool export_cascade(const Design& d, ExportedCascade& out)
{
    if (!d.designed) {
        XREFUSE("No filter designed: there is no cascade to export\n");
        return false;
    }
    Design work = d;
    if (!usable_pairing(work))
        return false;
    for (int k = 1; k <= work.nbiquads; ++k)
        work.biquad[k].gain = 1;
    compute_coefficients(work);
    SectionMagnitudes peak;
    dense_peaks(work, peak);
    out = ExportedCascade{};
    out.digital = d.anadig > design::kContinuous;
    const std::vector<int> delay = numerator_delays(work);
    long double before = 1;
    for (int k = 1; k <= work.nbiquads; ++k) {
        if (!(peak[k] > 0) || !std::isfinite(peak[k])) {
            XREFUSE("Section %d output has no finite peak: the cascade is not exported\n", k);
            return false;
        }
        design::Section s = work.biquad[k];
        s.gain = before / peak[k];
        before = peak[k];
        s.b2 *= s.gain;
        s.b1 *= s.gain;
        s.b0 *= s.gain;
        ExportSection e;
        if (out.digital)
            digital_layout(s, delay[k], e);
        else
            continuous_layout(s, d.normalization, e);
        out.sections.push_back(e);
    }
    const numeric::Polynomial& P = out.digital ? d.Pz : d.Ps;
    const numeric::Polynomial& E = out.digital ? d.Ez : d.Es;
    out.gain = P.cte / E.cte * before;
    return true;
}

ExportedCascade listed_cascade(const Design& d)
{
    ExportedCascade c;
    for (int k = 1; k <= d.nbiquads; ++k) {
        const design::Section& s = d.biquad[k];
        ExportSection e;
        digital_layout(s, std::max(0, filled(s.pole) - filled(s.zero)), e);
        c.sections.push_back(e);
    }
    return c;
}

design::Section own_layout(const ExportSection& e)
{
    design::Section s;
    if (e.order == 2) {
        s.b2 = e.b[0], s.b1 = e.b[1], s.b0 = e.b[2];
        s.a2 = 1, s.a1 = e.a[1], s.a0 = e.a[2];
    } else {
        s.b1 = e.b[0], s.b0 = e.b[1];
        s.a1 = 1, s.a0 = e.a[1];
    }
    return s;
}

ExportedCascade folded(ExportedCascade c)
{
    if (!c.sections.empty())
        for (long double& b : c.sections.front().b)
            b *= c.gain;
    c.gain = 1;
    return c;
}

}  // namespace cascade
