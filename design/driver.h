#pragma once
// The "Design" button: copies the approximation panel into the current design, sets
// the order and the root counts of the family, epsilon and alpha, resets the default
// extremes of a design that is not valid, and completes the design, or for an
// irregular filter hands the extremes to the irregular-filter window.
#include "approx/outcome.h"
#include "approx/panel.h"
#include "design/design.h"

namespace design {

// The design d from the panel values, the irregular-filter window told through its
// hooks; the outcome says what came of it.
approx::Outcome apply_approximation(Design& d, const approx::PanelValues& values,
                                    const approx::IrregularPanelHooks& irregular);

// The first half of the button on a record of the caller's own, away from the window:
// the panel copied in, the family's root counts, epsilon and alpha, the default extremes
// of a design that is not valid. Refused when no family is chosen or the attenuations
// are unusable; otherwise completed, meaning prepared: approx::complete_detached goes on.
approx::Outcome prepare_detached(Design& d, const approx::PanelValues& values);

// An irregular filter is completed only once its extremes have been set.
bool awaits_peaks(const Design& d);

// The button's entry: acts on the design in use; the panel is read through approx::panel()
// and the irregular-filter window written through approx::irregular_panel(). Its
// outcome is also kept as the last outcome.
approx::Outcome ApplyApprox();

// What the last press of a design button (Design, Min, the irregular window's Complete)
// came to, for whoever pressed it without a return value: the batch designer.
const approx::Outcome& last_outcome();
void set_last_outcome(approx::Outcome outcome);

}  // namespace design
