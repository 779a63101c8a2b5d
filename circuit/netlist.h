#pragma once
// The two files of a circuit: the element table a builder reads, and the netlist
// ngspice runs as it is.
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "design/text_file.h"

namespace circuit {

// The frequencies of the plot, in hertz, for the netlist's .ac line.
struct Sweep {
    long double fmin = 0, fmax = 0;
    int segments = 1;
    bool logarithmic = true;
};

// One line per element: name, kind, nodes, value, and the snapped value when snapped
// holds one for each element.
design::TextFile element_table(const Circuit& c, const std::string& what, const std::vector<long double>& snapped);

// Vin at "in" (AC, its voltage making V(out) the design's response), the elements,
// amplifiers as VCVS, and an .ac line over the sweep.
design::TextFile spice_netlist(const Circuit& c, const std::string& what, const Sweep& sweep);

}  // namespace circuit
