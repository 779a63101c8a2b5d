#pragma once
// "circuit": the current design's LC ladder in the Messages window, and in two files
// beside the design's own.
#include <cstdint>

namespace circuit {

// Lists the ladder of design index (source and load 50 ohm, a shunt arm first) and saves
// the design's files with "%s.ckt" (the element table) and "%s.cir" (the netlist over
// the plotted range) from its title, all in one save set. A design that has no ladder
// gets its "* " line and nothing is saved.
void CircuitCommand(int16_t index);

}  // namespace circuit
