#pragma once
// A finished design against its mask: the largest attenuation in the passband against
// Amax, and the attenuation at each stopband border of the limits window against Amin.
// An irregular filter is held to its own peak values instead.
#include <vector>

#include "approx/accuracy.h"
#include "approx/band_edges.h"
#include "approx/panel.h"
#include "design/design.h"

namespace approx {

struct MaskBorder {
    long double frequency = 0;   // in the panel's frequency unit
    long double reached = 0;     // attenuation there, dB
    bool beyond_half_sampling = false;   // a digital design has no response there
};

struct MaskReport {
    long double passband_reached = 0;   // the largest attenuation in the passband, dB
    long double passband_max = 0;
    std::vector<MaskBorder> stopband;   // borders the design's domain reaches
    long double stopband_min = 0;
    bool hertz = false;

    bool passband_met() const;
    bool border_met(const MaskBorder& border) const;
    bool met() const;
    // Every attenuation measured is a number: a report that reads NaN or infinity says nothing.
    bool finite() const;
};

// d must be completed, from v.
MaskReport MeasureMask(const design::Design& d, const PanelValues& v);
// The same with the prototype's normalising frequency w0 already found.
MaskReport MeasureMask(const design::Design& d, const PanelValues& v, long double w0);
// The same reusing the passband attenuations the accuracy check read at w0.
MaskReport MeasureMask(const design::Design& d, const PanelValues& v, long double w0, const AccuracyReport& accuracy);

// The "Mask:" line, then one "* " line for each place the design falls short; true
// when the mask is met.
bool ReportMask(const MaskReport& report);

}  // namespace approx
