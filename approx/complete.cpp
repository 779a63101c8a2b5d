#include "approx/complete.h"

#include <cmath>

#include "approx/accuracy.h"
#include "approx/band_edges.h"
#include "approx/characteristic.h"
#include "approx/closed_form.h"
#include "approx/panel.h"
#include "approx/input_checks.h"
#include "approx/mask.h"
#include "approx/outcome.h"
#include "approx/synthesis.h"
#include "approx/transform.h"
#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/pi.h"
#include "numeric/roots.h"

namespace approx {

using design::Design;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

bool order_fits(const Design& d, const PanelValues& v)
{
    const int most = design::highest_order(v.stype);
    return v.torder <= most && d.n <= most;
}

// Runs the type step; returns the relative bandwidth of a band transformation.
long double transform_type(Design& d, const PanelValues& v)
{
    const bool hertz = design::in_hertz(v.sHertz);
    long double b = 0;
    auto band = [&](long double lower, long double upper) {
        const long double wl = warp_for(lower, d.anadig, d.sampling, hertz);
        const long double wh = warp_for(upper, d.anadig, d.sampling, hertz);
        const long double w0 = std::sqrt(wl * wh);
        d.normalization = w0;
        b = (wh - wl) / w0;
    };
    const Borders edges = passband_borders(v);
    switch (v.stype) {
    case design::kLowPass:
        d.normalization = warp_for(edges[0], d.anadig, d.sampling, hertz);
        break;
    case design::kHighPass:
        XPRINTF("Doing LP-HP transformation...\n");
        d.normalization = warp_for(edges[0], d.anadig, d.sampling, hertz);
        LowPassToHighPass(d);
        break;
    case design::kBandPass:
        XPRINTF("Doing LP-BP transformation...\n");
        band(edges[0], edges[1]);
        LowPassToBandPass(d, b);
        break;
    case design::kBandReject:
        XPRINTF("Doing LP-BR transformation...\n");
        band(edges[0], edges[1]);
        LowPassToBandReject(d, b);
        break;
    default:
        break;
    }
    return b;
}

void transform_domain(Design& d)
{
    if (d.anadig == design::kBilinear) {
        XPRINTF("Doing bilinear transformation...\n");
        BilinearTransformation(d);
    } else if (d.anadig == design::kLdi) {
        XPRINTF("Doing LDI transformation...\n");
        LDITransformation(d);
    }
}

// By descending imaginary part, the order the cascade pairs them in. Sorted as soon as
// the design's own roots are there, each root's conjugate lies at its mirror for the
// checks that read them in pairs; a list sorted already is passed over once.
void sort_root_lists(Design& d)
{
    const bool digital = d.anadig > design::kContinuous;
    numeric::SortRoots(d.tzeros, (digital ? d.Pz : d.Ps).degree, 2);
    numeric::SortRoots(d.poles, (digital ? d.Ez : d.Es).degree, 2);
    numeric::SortRoots(d.azeros, (digital ? d.Fz : d.Fs).degree, 2);
}

void prepare_cascade(Design& d)
{
    XPRINTF("Preparing cascade design...\n");
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    d.npoles = E.degree;
    d.nzeros = P.degree;
    sort_root_lists(d);
    d.nbiquads = static_cast<int16_t>((d.npoles + 1) / 2);
    // The cascade starts with nothing assigned and the overall gain spread evenly (the
    // root by logarithms: the extended pow costs as much as a low-order design).
    const long double gain = d.nbiquads > 1 ? std::exp(std::log(P.cte) / d.nbiquads) : d.nbiquads == 1 ? P.cte : 0;
    for (int i = 1; i <= d.nbiquads && i <= design::kMaxSections; ++i) {
        design::Section& s = d.biquad[i];
        s.pole[0] = s.pole[1] = 0;
        s.zero[0] = s.zero[1] = 0;
        s.gain = gain;
    }
}

// The numbers a completed design holds, and the mask it is measured against, are all
// finite; a NaN or an infinity anywhere makes the design not possible.
bool result_finite(const Design& d, const MaskReport& mask)
{
    if (!design_finite(d)) {
        XREFUSE("The design holds values that are not finite numbers\n");
        return false;
    }
    if (!mask.finite()) {
        XREFUSE("The mask cannot be measured: an attenuation of the design is not a finite number\n");
        return false;
    }
    return true;
}

}  // namespace

void leave_not_designed(Design& d)
{
    d.designed = 0;
    design::table().frequency_valid = 0;
    redraw_frequency();
}

namespace {

// In the window the response window is repainted once the record changed; a record of
// the caller's own is all that is written otherwise.
Outcome complete(Design& d, const PanelValues& v, bool window, MaskReport* measured)
{
    messages::Recording recording;
    if (!completion_inputs_usable(d, v)) {
        if (window)
            leave_not_designed(d);
        else
            d.designed = 0;
        return {Status::refused, recording.record().failures};
    }
    InicW(d.n, d.nx, d.wx);
    InicW(d.n, d.ny, d.wy);
    if (!d.designed)
        InitialApproximation(d);
    long double w0 = 0;
    const bool fits = order_fits(d, v);
    if (!fits)
        XREFUSE("Too high order\n");
    d.designed = fits && NormalizedLPApproximation(d, w0) ? 1 : 0;
    if (d.designed) {
        const long double b = transform_type(d, v);
        if (design::in_hertz(v.sHertz))
            d.normalization *= 2 * numeric::kPi;
        transform_domain(d);
        sort_root_lists(d);
        const bool digital = d.anadig > design::kContinuous;
        // The transformations leave X and Y as they are, so w0 still normalises them.
        const AccuracyReport accuracy = CheckAccuracy(d, v.stype, b, design::in_hertz(v.sHertz), w0);
        if (!ReportAccuracy(accuracy, digital)) {
            d.designed = 0;
        } else {
            const MaskReport mask = MeasureMask(d, v, w0, accuracy);
            ReportMask(mask);
            if (measured)
                *measured = mask;
            if (!result_finite(d, mask))
                d.designed = 0;
        }
    }
    prepare_cascade(d);
    XPRINTF("Design complete\n");
    if (window) {
        design::table().frequency_valid = 0;
        redraw_frequency();
    }
    if (!d.designed)
        XREFUSE("The specified design was not possible\n");
    if (!fits)
        return {Status::refused, recording.record().failures};
    return {d.designed ? Status::completed : Status::not_possible, recording.record().failures};
}

}  // namespace

Outcome complete_design(Design& d, const PanelValues& v) { return complete(d, v, true, nullptr); }

Outcome complete_detached(Design& d, const PanelValues& v, MaskReport* mask)
{
    return complete(d, v, false, mask);
}

Outcome CompleteDesign(Design& d) { return complete_design(d, panel()); }

}  // namespace approx
