#pragma once
// Replays a script of input events (the format is in SCRIPT.md) against the program.
#include <string_view>

namespace platform {

// Reads the script and installs it as the host's input, keeping the current host for
// the picture and the beep. When the script is used up and the program asks for input
// again, the run ends with exit status 0. False (with one "* " message on stderr) when
// the file cannot be read or holds a line that is not a command; nothing is installed.
bool use_script_host(const char* path);

// The same from a text in memory. When at_end is given it is called instead of ending
// the run, and the script then delivers nothing more.
bool use_script_text(std::string_view text, const char* name, void (*at_end)() = nullptr);

}  // namespace platform
