#include "cascade/export.h"

#include <cmath>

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
// coefficients run the other way, from the denominator's degree down.
bool digital_layout(const design::Section& s, int k, ExportSection& out)
{
    const int m = filled(s.pole);
    if (filled(s.zero) > m) {
        XREFUSE("Section %d has more zeros than poles: a digital cascade cannot realise it\n", k);
        return false;
    }
    const long double num[3] = {s.b0, s.b1, s.b2}, den[3] = {s.a0, s.a1, s.a2};
    out.order = m;
    for (int i = 0; i < 3; ++i) {
        out.b[i] = i <= m ? num[m - i] : 0;
        out.a[i] = i <= m ? den[m - i] / den[m] : 0;
    }
    return true;
}

// The roots of a continuous design are stored in s / normalisation; multiplying the
// section through by normalisation^m gives it in s with the denominator still monic.
void continuous_layout(const design::Section& s, long double normalization, ExportSection& out)
{
    const int m = filled(s.pole);
    const long double num[3] = {s.b0, s.b1, s.b2}, den[3] = {s.a0, s.a1, s.a2};
    out.order = m;
    for (int j = 0; j < 3; ++j) {
        const long double scale = std::pow(normalization, static_cast<long double>(m - j));
        out.b[2 - j] = num[j] * scale;
        out.a[2 - j] = den[j] * scale;
    }
}

bool usable_pairing(Design& work)
{
    if (!pairing_complete(work))
        pair_automatically(work);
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
        if (out.digital && !digital_layout(s, k, e))
            return false;
        if (!out.digital)
            continuous_layout(s, d.normalization, e);
        out.sections.push_back(e);
    }
    const numeric::Polynomial& P = out.digital ? d.Pz : d.Ps;
    const numeric::Polynomial& E = out.digital ? d.Ez : d.Es;
    out.gain = P.cte / E.cte * before;
    return true;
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
