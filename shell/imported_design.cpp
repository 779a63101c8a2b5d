#include "shell/imported_design.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "approx/panel.h"
#include "design/table.h"
#include "messages/messages.h"
#include "numeric/polynomial.h"
#include "numeric/roots.h"
#include "numeric/workspace.h"
#include "shell/layout.h"

namespace shell {

namespace {

void set_unit(numeric::Polynomial& p)
{
    p = numeric::Polynomial{};
    p.cte = 1;
    p.a[0] = 1;
}

// The roots into the list and their monic polynomial, times k, into p.
void take_roots(const std::vector<design::FileRoot>& roots, numeric::RootList& list, numeric::Polynomial& p,
                long double k)
{
    const int16_t n = static_cast<int16_t>(roots.size());
    for (int i = 1; i <= n; ++i) {
        list.re[i] = roots[static_cast<std::size_t>(i) - 1].re;
        list.im[i] = roots[static_cast<std::size_t>(i) - 1].im;
    }
    // Sorted as completion sorts: a conjugate at the mirrored place, as the pairing expects.
    numeric::SortRoots(list, n, 2);
    numeric::Workspace& w = numeric::workspace();
    for (int i = 1; i <= n; ++i) {
        w.zt.re[i] = list.re[i];
        w.zt.im[i] = list.im[i];
    }
    numeric::BuildPolynomial(n, k);
    numeric::store_register(p, w.x);
}

// The gain spread evenly over the sections as completion spreads it; its sign goes to
// the first.
void spread_gain(design::Design& d, long double gain)
{
    const long double each = d.nbiquads > 0 ? std::pow(std::fabs(gain), 1.0L / d.nbiquads) : 0;
    for (int i = 1; i <= d.nbiquads && i <= design::kMaxSections; ++i) {
        design::Section& s = d.biquad[i];
        s = design::Section{};
        s.gain = i == 1 && gain < 0 ? -each : each;
    }
}

}  // namespace

void install_imported(const design::DesignFile& f)
{
    design::Design& d = design::current();
    const Panels& fields = panels();
    // Coefficients do not say which map made a digital design: the panel's choice, if digital.
    const bool digital = f.anadig > design::kContinuous;
    int16_t domain = design::kContinuous;
    if (digital)
        domain = fields.sanadig->value > design::kContinuous ? fields.sanadig->value : int16_t{design::kBilinear};
    d.polynomial = d.inverse = d.rational = 0;
    d.type = fields.stype->value;
    d.order = static_cast<int16_t>(f.poles.size());
    d.anadig = domain;
    d.sampling = fields.tsampling->real_value;
    std::snprintf(d.title, sizeof d.title, "%s", fields.ttitle->text_value);
    for (numeric::Polynomial* p : {&d.Es, &d.Ps, &d.Fs, &d.Ez, &d.Pz, &d.Fz})
        set_unit(*p);
    take_roots(f.poles, d.poles, digital ? d.Ez : d.Es, 1);
    take_roots(f.zeros, d.tzeros, digital ? d.Pz : d.Ps, f.gain);
    d.normalization = digital ? 1 : f.normalization;
    d.npoles = static_cast<int16_t>(f.poles.size());
    d.nzeros = static_cast<int16_t>(f.zeros.size());
    d.nbiquads = static_cast<int16_t>((d.npoles + 1) / 2);
    spread_gain(d, f.gain);
    d.designed = 1;
    d.biquadsdesigned = 0;
    for (xv_object* choice : {fields.spolynomial, fields.sinverse, fields.srational})
        choice->value = 0;
    fields.sanadig->value = domain;
    fields.torder->int_value = d.order;
    std::snprintf(fields.torder->text_value, sizeof fields.torder->text_value, "%d", d.order);
    messages::XPRINTF("Imported design: %d poles, %d zeros\n", d.npoles, d.nzeros);
    show_whether_imported();
    design::table().frequency_valid = 0;
    approx::redraw_frequency();
}

bool imported_in_use()
{
    const Panels& p = panels();
    const design::Design& d = design::current();
    return d.designed && d.polynomial == 0 && d.inverse == 0 && d.rational == 0 && p.spolynomial->value == 0 &&
           p.sinverse->value == 0 && p.srational->value == 0;
}

void show_whether_imported()
{
    const Panels& p = panels();
    const bool none = p.spolynomial->value == 0 && p.sinverse->value == 0 && p.srational->value == 0;
    std::snprintf(p.mimported->label, sizeof p.mimported->label, "%s", none ? "imported: no redesign" : "");
}

}  // namespace shell
