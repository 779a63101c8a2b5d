#pragma once
// Gain, phase and group delay of the completed designs along one shared grid of
// frequencies, kept in each design's curve buffers so that repaints never recompute.
#include <cstdint>

#include "design/design.h"
#include "plots/parameters.h"

namespace plots {

struct Response {
    long double gain = 0;    // dB
    long double phase = 0;   // degrees, in (-180, 180]
    long double delay = 0;   // seconds
};

// The buffers hold 400 points; below one segment there is no step to divide by.
int16_t segment_count(const FrequencyParameters& settings);

// The logarithmic scale needs both limits of one sign and non-zero: otherwise the
// "Frequency scale" setting is switched to linear, in settings and in the window.
void apply_scale_rule(FrequencyParameters& settings);

// The grid step a plot of these settings has: a ratio on the logarithmic scale, an
// increment on the linear one.
long double grid_step(const FrequencyParameters& settings);
// Sets the grid step and the point-to-column map (FrequencyView) for a plot spanning
// columns left..right.
void PrepareGrid(const FrequencyParameters& settings, int left, int right);
long double next_frequency(long double w, const FrequencyParameters& settings);

// The frequency in the design's own terms: rad/s, normalised for a continuous design.
long double design_frequency(const design::Design& d, long double w, const FrequencyParameters& settings);

// One design at grid frequency w, in product form from its roots.
Response EvaluateResponse(const design::Design& d, long double w, const FrequencyParameters& settings);

// Fills the buffers of every completed design beyond the last point held, unless the current design
// is not completed; then every point up to the segment count is valid.
void EvaluationPass(const FrequencyParameters& settings);

}  // namespace plots
