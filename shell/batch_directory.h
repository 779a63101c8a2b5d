#pragma once
// The directory `--dir` names for the saved files.
#include <string>

namespace shell {

// Makes the directory, and any of its parents that are missing, when it does not exist;
// false, after one "* " line, when it cannot be made.
bool make_save_directory(const std::string& directory);

}  // namespace shell
