#pragma once
// The desktop window is a module of its own (vorin-sdl.so beside the program), loaded
// when a window is opened, so that a run without a window never loads SDL and the
// fifty-odd libraries it brings.
namespace platform {

// Loads the window module and opens the resizable "Vorin" window showing the screen
// scaled by `scale` (0: the largest whole scale that fits the display). False (with one "* " message on stderr) when the module cannot be
// loaded or SDL cannot open a window; the headless host then stays.
bool use_window_host(int scale);

}  // namespace platform
