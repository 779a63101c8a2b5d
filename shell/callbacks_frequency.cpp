#include "design/table.h"
#include "shell/callbacks.h"
#include "shell/foreign.h"

namespace shell {

void InvalidateFrequency(xv_object*) { design::table().frequency_valid = 0; }

// The band edges are read from the limits windows when they are used, so applying them
// is only a repaint: nothing is copied and the design stays valid.
void ApplyParameters(xv_object*) { RedrawFrequency(); }
void ProcessfLP(xv_object*) { RedrawFrequency(); }
void ProcessfHP(xv_object*) { RedrawFrequency(); }
void ProcessfBP(xv_object*) { RedrawFrequency(); }
void Processfbr(xv_object*) { RedrawFrequency(); }

}  // namespace shell
