#pragma once
// What a design step came to, returned along the path so that every caller decides by it:
// the window, `vorin design`, the library and the Python module alike.
#include <cstdint>
#include <string>
#include <vector>

#include "design/design.h"

namespace approx {

enum class Status : int8_t {
    completed,      // the design is whole and finite
    not_possible,   // the specification was usable, the design could not be made from it
    refused,        // a value of the specification was refused before anything was designed
    awaiting_peaks, // an irregular filter waits for its extremes in the irregular-filter window
};

struct Outcome {
    Status status = Status::completed;
    // The refusals written on the way (without their "* "), in order.
    std::vector<std::string> reasons;

    bool completed() const { return status == Status::completed; }
};

// True when every number a completed design holds (polynomials, constants, roots) is finite.
bool design_finite(const design::Design& d);

}  // namespace approx
