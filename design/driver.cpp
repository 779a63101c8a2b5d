#include "design/driver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "approx/characteristic.h"
#include "approx/complete.h"
#include "approx/panel.h"
#include "approx/input_checks.h"
#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace design {

using messages::XPRINTF;
using messages::XREFUSE;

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
        XREFUSE("No approximation chosen\n");
        return false;
    }
    return true;
}

// 10^(db/10) - 1 without the cancellation of a small attenuation, and without the
// extended pow, which costs as much as a whole low-order design.
long double power_ratio_minus_one(long double db)
{
    constexpr long double kLn10 = 2.302585092994045684017991454684364208L;
    return std::expm1(0.1L * db * kLn10);
}

void compute_factors(Design& d)
{
    d.epsilon = std::sqrt(power_ratio_minus_one(d.Amax));
    XPRINTF("epsilon: %10.6Lf\n", d.epsilon);
    d.alpha = std::sqrt(std::sqrt(power_ratio_minus_one(d.Amin)) / d.epsilon);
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

// False, with the reason written, when the values are refused.
bool prepare(Design& d, const approx::PanelValues& values, const approx::IrregularPanelHooks& irregular)
{
    copy_panel(d, values);
    if (!select_family(d) || !approx::attenuations_usable(d))
        return false;
    compute_factors(d);
    if (!d.designed)
        reset_extremes(d, irregular);
    return true;
}

}  // namespace

bool awaits_peaks(const Design& d)
{
    return d.rational == kIrregular && d.polynomial == kNoPolynomial && d.inverse == kNoInverse;
}

approx::Outcome prepare_detached(Design& d, const approx::PanelValues& values)
{
    messages::Recording recording;
    if (!prepare(d, values, {})) {
        d.designed = 0;
        return {approx::Status::refused, recording.record().failures};
    }
    return {};
}

approx::Outcome apply_approximation(Design& d, const approx::PanelValues& values,
                                    const approx::IrregularPanelHooks& irregular)
{
    messages::Recording recording;
    if (!prepare(d, values, irregular)) {
        approx::leave_not_designed(d);
        return {approx::Status::refused, recording.record().failures};
    }
    if (awaits_peaks(d)) {
        if (irregular.open_editor)
            irregular.open_editor();
        return {approx::Status::awaiting_peaks, {}};
    }
    approx::Outcome outcome = approx::complete_design(d, values);
    outcome.reasons = recording.record().failures;
    return outcome;
}

approx::Outcome ApplyApprox()
{
    Table& t = table();
    t.last = apply_approximation(t.filter[t.inuse], approx::panel(), approx::irregular_panel());
    return t.last;
}

const approx::Outcome& last_outcome() { return table().last; }

void set_last_outcome(approx::Outcome outcome) { table().last = std::move(outcome); }

}  // namespace design
