#pragma once
// The beep on SDL audio, used by the window host. Declares no SDL types, so including
// it does not include SDL.
namespace platform::sdl_audio {

// Queues a square-wave tone and returns at once. The audio output is opened at the first
// tone, so a run that never beeps never touches it; when there is none, one "* " line on
// stderr says so and the beeps are silent.
void tone(int frequency_hz, int duration_ms);
void close();

}  // namespace platform::sdl_audio
