#pragma once
// The web page: the screen on a canvas, input from the page's events, the beep through
// WebAudio, and every file the program writes offered as a download.
namespace platform {

void use_web_host();

}  // namespace platform
