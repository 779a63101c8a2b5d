#pragma once
// The refusal beep: a tone on the host's speaker, silent where there is none.
namespace platform {

void beep(int frequency_hz, int duration_ms);
// Beeps since start, so tests can see a refusal that makes no other mark.
long beep_count();

}  // namespace platform
