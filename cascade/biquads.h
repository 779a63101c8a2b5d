#pragma once
// What the cascade's windows and files remember between events: the pole number being
// typed in the pairing table, the format the multipliers are rounded to, and the terminal
// the shell connects for the help. It lives with the plots' views (plots::views().biquads).
#include <cstdint>

#include "cascade/number_format.h"
#include "xview/xview.h"

namespace cascade {

// A pole number being typed: it is checked against the other sections only when the
// next event that is neither a digit nor a press ends it. The pointer may leave the
// canvas meanwhile and another design become the current one: an entry ends only in the
// design it was typed in.
struct PoleEntry {
    bool pending = false;
    int16_t value = 0;
    int row = 0, slot = 0;
    int16_t in_design = 0;
};

struct Biquads {
    PoleEntry entry;
    // Exact (the default) leaves the multipliers as computed.
    NumberFormat multiplier_format;
    struct Connections {
        xview::xv_object* help_terminal = nullptr;   // nullptr: the help only prints
    } connections;
};

}  // namespace cascade
