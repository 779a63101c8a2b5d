#pragma once
// Coefficients written by this program or by others, read back as a design of
// approximation "imported": the cascade export (.sos.csv, scipy's layout) and the
// polynomial files of "save design" (.ps/.es continuous, .pz/.ez digital). There is no
// specification behind them, only the transfer function: its roots and gain.
#include <string>

#include "design/design_file.h"

namespace design {

// True when the name ends in .sos.csv, .ps, .es, .pz or .ez.
bool names_coefficients(const std::string& path);

// Reads the file (for a polynomial, the pair beside it: X.ps with X.es) into file, whose
// panel values are left as they are. False, with the refusal naming the file and its line
// in reason, for a file that cannot be read or does not hold what its name says.
bool import_coefficients(const std::string& path, DesignFile& file, std::string& reason);

}  // namespace design
