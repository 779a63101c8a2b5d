#pragma once
// Checks a finished design against its own specification from its roots and constant
// factors (the product form the response is drawn from): every pole strictly stable,
// the passband border attenuation equal to Amax and the attenuation at each extreme of
// the characteristic function equal to what its peak value implies.
#include <cmath>
#include <cstdint>

#include "design/design.h"

namespace approx {

// The largest deviation of an attenuation from its specified value an engineer accepts.
constexpr long double kAcceptedDeviationDb = 1e-3L;

struct AccuracyReport {
    bool finite = true;
    int16_t unstable_pole = 0;       // index of the first pole off the stable region, 0 if none
    long double pole_measure = 0;    // its real part, or its modulus for a digital design
    long double worst_db = 0;        // largest |attenuation - specified attenuation|
    long double worst_frequency = 0; // where it occurs, in the panel's frequency unit
    long double worst_attenuation = 0;
    long double worst_specified = 0;
    bool hertz = false;              // the unit of worst_frequency
    // The largest attenuation read at the passband border and the passband extremes: the
    // mask's passband is measured at these points too.
    long double passband_largest = -INFINITY;
};

// type is the filter type the design was transformed to, b its relative bandwidth
// (band-pass and band-reject); hertz tells the unit frequencies are reported in.
AccuracyReport CheckAccuracy(const design::Design& d, int16_t type, long double b, bool hertz);
// The same with the prototype's normalising frequency w0 already found.
AccuracyReport CheckAccuracy(const design::Design& d, int16_t type, long double b, bool hertz, long double w0);

// Prints the worst deviation; when the design is not acceptable adds one "* " line that
// says what is off and by how much, and returns false.
bool ReportAccuracy(const AccuracyReport& report, bool digital);

}  // namespace approx
