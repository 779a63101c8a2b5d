#pragma once
// "export cascade": the current design's cascade for other tools, beside its own files.
#include "design/design.h"

namespace cascade {

// Writes "%s.sos.csv", "%s.m" and, for a digital design, "%s.h" (CMSIS-DSP df2T,
// float32) from the title, one message line per file.
void ExportCascade(design::Design* d);

}  // namespace cascade
