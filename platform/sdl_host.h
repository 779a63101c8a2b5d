#pragma once
// The desktop window: only the program links this.
namespace platform {

// Opens the resizable "Vorin" window showing the screen scaled by `scale` (a whole
// factor; 0 for the largest that fits the display), with SDL input and audio. False (with one "* " message on
// stderr) when SDL cannot open a window; the headless host then stays.
bool use_sdl_host(int scale);

}  // namespace platform
