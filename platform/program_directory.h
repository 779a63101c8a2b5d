#pragma once
#include <string>

namespace platform {

// The directory the running program was started from, without the last slash ("" for
// the root); false when it cannot be told. What the program ships is installed there.
bool program_directory(std::string& directory);

}  // namespace platform
