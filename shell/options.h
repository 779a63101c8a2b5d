#pragma once
// The command line of the interactive program.
#include <string>

namespace shell {

struct Options {
    std::string script;    // --script FILE: replay input events, headless unless window
    bool window = false;   // --window: show the desktop window while a script runs; without a
                           // script the window opens anyway
    bool no_mouse = false; // --no-mouse: start without a mouse driver
    int scale = 2;         // --scale N: whole magnification of the desktop window
};

constexpr const char* kUsage = "usage: vorin [--script FILE [--window]] [--no-mouse] [--scale N]";

// False, with one "* " line in error, for an argument the program does not know.
bool parse_options(int argc, const char* const* argv, Options& options, std::string& error);

}  // namespace shell
