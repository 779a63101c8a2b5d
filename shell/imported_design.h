#pragma once
// A design of approximation "imported": roots and a gain read back from coefficient files,
// completed as they are. No approximation is chosen for it, so "Design" cannot make it
// again, and the Approximation window says so.
#include "design/design_file.h"

namespace shell {

// The file's roots, gain and domain become the current design, completed: plotted,
// listed, paired and exported as any other.
void install_imported(const design::DesignFile& file);

// True when the current design is an imported one and the panel still chooses no
// approximation for it.
bool imported_in_use();

// The note beside the approximation choices: shown while none of them is chosen.
void show_whether_imported();

}  // namespace shell
