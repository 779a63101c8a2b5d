#pragma once
// The current design's response on the frequency-response grid, as the window holds it.
#include <vector>

namespace shell {

struct ResponsePoint {
    long double frequency;   // in the unit of "Frequency unit "
    long double gain;        // dB
    long double phase;       // degrees
    long double delay;       // seconds
};

// Empty when the current design is not completed.
std::vector<ResponsePoint> response_points();

// Adds whole turns to each phase so that no step between neighbouring points exceeds
// half a turn.
void unwrap_phase(std::vector<ResponsePoint>& points);

}  // namespace shell
