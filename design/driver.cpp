/*
 * Turns the panel values into a design. The values are copied into the record, the family fixes
 * the degrees n, nx and ny, and the attenuations give epsilon and alpha. The path then splits: an
 * irregular filter goes to its editor, and the others go straight to complete_design. The steps
 * share the record and must keep this order, as each reads what an earlier one stored.
 */
#include "design/driver.h"

#include <cmath>
#include <cstdio>

#include "approx/characteristic.h"
#include "approx/complete.h"
#include "approx/panel.h"
#include "approx/input_checks.h"
#include "design/design.h"
#include "messages/messages.h"

namespace design {

using messages::XPRINTF;

namespace {

void copy_panel(Design& d, const approx::PanelValues& v)
{
    d.type = v.stype;
    d.polynomial = v.spolynomial;
    d.inverse = v.sinverse;
    d.rational = v.srational;
    d.order = v.torder;
    d.anadig = v.sanadig;
    d.sampling = v.tsampling;
    d.Amax = v.tamax;
    d.Amin = v.tamin;
    std::snprintf(d.title, sizeof d.title, "%s", v.ttitle);
}

// Sets n, nx and ny by the family and prints its name; false when no family is chosen.
bool select_family(Design& d)
{
    const int16_t order = d.order;
    const int16_t odd = order & 1;
    auto set = [&](const char* message, int16_t nx, int16_t ny) {
        XPRINTF("%s", message);
        d.n = order;
        d.nx = nx;
        d.ny = ny;
    };
    // The first match wins: a polynomial choice hides an inverse one, and both hide a rational
    // one.
    if (d.polynomial == kButterworth)
        set("Butterworth filter\n", order, order);
    else if (d.polynomial == kChebyshev)
        set("Chebyshev filter\n", odd, order);
    else if (d.inverse == kInverseChebyshev)
        set("Inverse Chebyshev filter\n", order, odd);
    else if (d.rational == kElliptic)
        set("Elliptic filter\n", odd, odd);
    else if (d.rational == kIrregular && !d.designed)
        set("Irregular filter\n", odd, odd);
    else if (d.rational == kIrregular)
        set("Irregular filter\n", d.nx, d.ny);
    else {
        XPRINTF("* No approximation chosen\n");
        return false;
    }
    return true;
}

// With Amax = 1 and Amin = 40, epsilon is about 0.5088 and alpha about 14.02. Epsilon comes first
// because alpha divides by it.
void compute_factors(Design& d)
{
    d.epsilon = std::sqrt(std::pow(10.0L, 0.1L * d.Amax) - 1);
    XPRINTF("epsilon: %10.6Lf\n", d.epsilon);
    d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * d.Amin) - 1) / d.epsilon);
    // A Butterworth design ignores Amin: alpha only moves the frequency its
    // normalisation cancels, so any positive value gives the same filter.
    if (d.polynomial == kButterworth && !(std::isfinite(d.alpha) && d.alpha > 0))
        d.alpha = 1;
    XPRINTF("alpha:   %10.6Lf\n", d.alpha);
}

// Needs n, nx and ny from select_family. Order 5 with nx = 1 passes (5 - 1) / 2 = 2 as the
// matching limit.
void reset_extremes(Design& d, const approx::IrregularPanelHooks& irregular)
{
    approx::FDefault(d.n, d.nx, d.fx);
    approx::FDefault(d.n, d.ny, d.fy);
    if (irregular.set_limits)
        irregular.set_limits({d.nx, d.n, d.ny, d.n, static_cast<int16_t>((d.n - d.nx) / 2),
                          static_cast<int16_t>((d.n - d.ny) / 2)});
}

}  // namespace

void apply_approximation(Design& d, const approx::PanelValues& values, const approx::IrregularPanelHooks& irregular)
{
    copy_panel(d, values);
    // The panel values have already replaced the record's own, so a refusal goes through
    // leave_not_designed instead of just returning.
    if (!select_family(d) || !approx::attenuations_usable(d)) {
        approx::leave_not_designed(d);
        return;
    }
    compute_factors(d);
    if (!d.designed)
        reset_extremes(d, irregular);
    // Testing rational alone would not do: select_family may have taken a polynomial or inverse
    // family while rational still says irregular, and that design has to be completed below.
    if (d.rational == kIrregular && d.polynomial == kNoPolynomial && d.inverse == kNoInverse) {
        if (irregular.open_editor)
            irregular.open_editor();
        return;
    }
    approx::complete_design(d, values);
}

void ApplyApprox() { apply_approximation(filter[inuse], approx::panel(), approx::irregular_panel()); }

}  // namespace design
