#pragma once
// The web page: the screen on a canvas, input from the page's events, the beep through
// WebAudio, and every file the program writes offered as a download.
namespace platform {

void use_web_host();

// Called at each of the program's idle waits, before the page gets its turn.
void set_web_idle_proc(void (*proc)());

}  // namespace platform
