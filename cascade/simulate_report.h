#pragma once
// The "Fixed point:" block: what the target's arithmetic makes of the design, measured
// on its bit-true simulation.
#include <vector>

#include "approx/panel.h"
#include "cascade/simulate_target.h"
#include "design/design.h"

namespace cascade {

// The words of the line that says the simulated filter misses the mask.
inline constexpr const char* kSimulationMissWording = " simulation misses the mask the design meets";

// The gain (not dB, the output gain included) the simulation measures with stepped
// sines at each angle (radians a sample).
std::vector<long double> simulated_gains(const TargetCascade& t, const std::vector<long double>& angles);

// Prints the block for d, designed from v; false, after one "* " line, when the
// simulated filter misses the mask where the design meets it.
bool report_simulation(const design::Design& d, const approx::PanelValues& v, const ExportedCascade& exact,
                       const TargetCascade& t);

}  // namespace cascade
