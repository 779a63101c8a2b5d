#pragma once
// Carries a design from its approximation parameters to a finished filter:
// initial approximation, normalised low-pass synthesis, type and domain
// transformations, a check against the specification and the empty biquad cascade.
#include "approx/mask.h"
#include "approx/outcome.h"
#include "approx/panel.h"
#include "design/design.h"

namespace approx {

// d from the approximation window's values v (order, type and its band edges, unit).
// The outcome says whether d was completed (then d.designed is 1) and why not; the
// frequency-response window is repainted at the end.
Outcome complete_design(design::Design& d, const PanelValues& v);
// The same on a record of the caller's own, away from the window: nothing but d is
// written, so designs on several threads (each in its own numeric::WorkspaceScope) never
// meet. The mask report the completion measured goes to mask, when one is given.
Outcome complete_detached(design::Design& d, const PanelValues& v, MaskReport* mask = nullptr);
// complete_design with the values read through approx::panel().
Outcome CompleteDesign(design::Design& d);

// A refused specification: d is not valid, and the response window is repainted
// without it.
void leave_not_designed(design::Design& d);

}  // namespace approx
