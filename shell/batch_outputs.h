#pragma once
// The files one run of `vorin design` writes, for the refusal of two that are one.
#include <string>

#include "shell/batch_options.h"

namespace shell {

// Two outputs that are one file would leave only the one written last, each reported as
// saved: names compared after symbolic links and as the same inode, the files of
// --save and --multipliers among them. Empty when every output is a file of its own;
// otherwise the refusal's text, "--a and --b name the same file NAME".
std::string output_named_twice(const BatchOptions& options);

}  // namespace shell
