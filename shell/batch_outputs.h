#pragma once
// Whether two outputs of one run of `vorin design` are one file, which would leave only
// the one written last, each reported as saved.
#include <string>

#include "shell/batch_options.h"

namespace shell {

// One file under two names: the same inode, or the same place once symbolic links are
// followed.
bool same_file(const std::string& a, const std::string& b);

// The option that also writes path among the files named after the title ("--save",
// "--multipliers"), or null.
const char* title_file_option(const BatchOptions& options, const std::string& path);

}  // namespace shell
