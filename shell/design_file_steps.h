#pragma once
// Design files on the program's panels: what the panels and the current design hold,
// taken as a design file, and a file's values set into them the way a user would.
#include <string>

#include "design/design_file.h"
#include "shell/batch_options.h"

namespace shell {

// The panels as they stand and the current design as it is.
design::DesignFile capture_design_file();

// The values of the file that are also options of the command line, into options; the
// file itself goes beside them for the rest.
void options_from_design_file(const design::DesignFile& file, BatchOptions& options);

// After "Design": the extremes of the file for an irregular filter, where the options
// set none of their own. The counts, the values entered, and afterwards the exact values
// given back to the design (the window's fields hold doubles).
struct IrregularEntries {
    int nx = -1, ny = -1;
    std::vector<double> fx, fy, ax, ay;
};
IrregularEntries irregular_entries(const BatchOptions& options);
void keep_exact_extremes(const BatchOptions& options);

// The pairing the file holds, put into the completed design's sections; false when the
// file has none or it does not fit the design (with a "* " line then).
bool restore_pairing(const BatchOptions& options);

// When the design was completed from the file's own specification, compares it with the
// roots saved in it: one line says they agree, or one "* " line by how much they differ.
// False when they differ.
bool check_against_file(const design::DesignFile& file, const char* name);

// Writes the design file of the panels and the current design.
bool save_design_file_at(const char* path);

}  // namespace shell
