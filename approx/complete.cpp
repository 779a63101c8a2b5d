#include "approx/complete.h"

#include <cmath>

#include "approx/accuracy.h"
#include "approx/characteristic.h"
#include "approx/closed_form.h"
#include "approx/panel.h"
#include "approx/input_checks.h"
#include "approx/mask.h"
#include "approx/synthesis.h"
#include "approx/transform.h"
#include "messages/messages.h"
#include "numeric/pi.h"
#include "numeric/roots.h"
#include "numeric/status.h"

namespace approx {

using design::Design;
using messages::XPRINTF;

namespace {

bool order_fits(const Design& d, const PanelValues& v)
{
    // A band-pass or band-reject filter doubles the degree, and 40 is the most a
    // polynomial holds.
    const int most = v.stype > 2 ? 20 : 40;
    return v.torder <= most && d.n <= most;
}

// Runs the type step; returns the relative bandwidth of a band transformation.
long double transform_type(Design& d, const PanelValues& v)
{
    const bool hertz = v.sHertz != 2;
    long double b = 0;
    auto band = [&](long double lower, long double upper) {
        const long double wl = warp_for(lower, d.anadig, d.sampling, hertz);
        const long double wh = warp_for(upper, d.anadig, d.sampling, hertz);
        const long double w0 = std::sqrt(wl * wh);
        d.normalization = w0;
        b = (wh - wl) / w0;
    };
    switch (v.stype) {
    case design::kLowPass:
        d.normalization = warp_for(v.tlpf1, d.anadig, d.sampling, hertz);
        break;
    case design::kHighPass:
        XPRINTF("Doing LP-HP transformation...\n");
        d.normalization = warp_for(v.thpf2, d.anadig, d.sampling, hertz);
        LowPassToHighPass(d);
        break;
    case design::kBandPass:
        XPRINTF("Doing LP-BP transformation...\n");
        band(v.tbpf2, v.tbpf3);
        LowPassToBandPass(d, b);
        break;
    case design::kBandReject:
        XPRINTF("Doing LP-BR transformation...\n");
        band(v.tbrf1, v.tbrf4);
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

void prepare_cascade(Design& d)
{
    XPRINTF("Preparing cascade design...\n");
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const numeric::Polynomial& F = digital ? d.Fz : d.Fs;
    d.npoles = E.degree;
    d.nzeros = P.degree;
    numeric::SortRoots(d.tzeros, d.nzeros, 2);
    numeric::SortRoots(d.poles, d.npoles, 2);
    numeric::SortRoots(d.azeros, F.degree, 2);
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

}  // namespace

void leave_not_designed(Design& d)
{
    d.designed = 0;
    design::frequency_valid = 0;
    redraw_frequency();
}

void complete_design(Design& d, const PanelValues& v)
{
    if (!completion_inputs_usable(d, v)) {
        leave_not_designed(d);
        return;
    }
    InicW(d.n, d.nx, d.wx);
    InicW(d.n, d.ny, d.wy);
    if (!d.designed)
        InitialApproximation(d);
    long double w0 = 0;
    if (!order_fits(d, v)) {
        XPRINTF("* Too high order\n");
        numeric::error = 1;
    } else {
        NormalizedLPApproximation(d, w0);
    }
    d.designed = numeric::error == 0 ? 1 : 0;
    if (d.designed) {
        const long double b = transform_type(d, v);
        if (v.sHertz != 2)
            d.normalization *= 2 * numeric::kPi;
        transform_domain(d);
        const bool digital = d.anadig > design::kContinuous;
        // The transformations leave X and Y as they are, so w0 still normalises them.
        const AccuracyReport accuracy = CheckAccuracy(d, v.stype, b, v.sHertz != 2, w0);
        if (!ReportAccuracy(accuracy, digital))
            d.designed = 0;
        else
            ReportMask(MeasureMask(d, v, w0, accuracy));
    }
    prepare_cascade(d);
    XPRINTF("Design complete\n");
    design::frequency_valid = 0;
    redraw_frequency();
    if (!d.designed)
        XPRINTF("* The specified design was not possible\n");
}

void CompleteDesign(Design& d) { complete_design(d, panel()); }

}  // namespace approx
