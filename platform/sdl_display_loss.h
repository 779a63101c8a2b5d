#pragma once
// What happens when the X server goes away under the window.

namespace platform {

// From now on a lost connection to the X display ends the program with one "* " line
// and status 1. Without it the X library's own way out runs the program's exit code,
// which talks to the lost display again and never ends.
void end_when_display_lost();

}  // namespace platform
