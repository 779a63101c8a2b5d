#pragma once
// The beep on SDL audio, used by the window host. Declares no SDL types, so including
// it does not include SDL.
namespace platform::sdl_audio {

// Opens the default audio output; false (with one "* " line on stderr) when there is
// none, and the beeps are then silent.
bool open();
// Queues a square-wave tone and returns at once.
void tone(int frequency_hz, int duration_ms);
void close();

}  // namespace platform::sdl_audio
