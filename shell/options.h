#pragma once
// The command line of the interactive program.
#include <string>

namespace shell {

struct Options {
    std::string script;    // --script FILE: replay input events, headless unless window
    bool scripted = false; // --script was given, even with an empty name, which is then refused
    bool window = false;   // --window: show the desktop window while a script runs; without a
                           // script the window opens anyway
    bool no_mouse = false; // --no-mouse: start without a mouse driver
    int scale = 0;         // --scale N: whole magnification of the desktop window; 0 the
                           // largest that fits the display
    bool help = false;     // --help: print the usage and stop
    bool version = false;  // --version: print the version and stop
    bool echo_messages = false; // not an argument: the messages also go to stdout, where
                                // the web page reads them
};

constexpr const char* kUsage =
    "usage: vorin [--script FILE [--window]] [--no-mouse] [--scale N]; vorin --help lists every way to run it";

// The usage of the three ways to run the program, for --help.
constexpr const char* kHelp =
    "usage: vorin [--no-mouse] [--scale N]\n"
    "         the interactive program in a desktop window\n"
    "       vorin --script FILE [--window] [--no-mouse] [--scale N]\n"
    "         replays the input events of FILE, headless unless --window is given\n"
    "       vorin design [options]\n"
    "         one design from the command line, no window (vorin design --help lists the options)\n"
    "       vorin --help | --version\n"
    "\n"
    "  --no-mouse   no mouse: the arrow keys move the pointer (PgUp/PgDn long/short steps,\n"
    "               Home single pixels), Enter is the left button, Space the right, Esc the middle;\n"
    "               Tab goes to the next control, F2 gives the arrows to the plot and back\n"
    "  --scale N    the window shows the 640x480 screen N times as large (1 to 8); by default\n"
    "               the largest whole scale that fits the display\n";

// False, with one "* " line in error, for an argument the program does not know.
bool parse_options(int argc, const char* const* argv, Options& options, std::string& error);

}  // namespace shell
