#pragma once
// Whether a control of the Approximation window now states another filter than the one
// the current design was made from: Enter on an unchanged field or a click on the choice
// already selected must not throw a finished design (and its pairing) away.
#include "xview/xview.h"

namespace shell {

bool changes_design(const xview::xv_object* control);

// Clears the current design and repaints the plot where it lies, so that no curve of
// the design stays drawn.
void clear_design();

}  // namespace shell
