/*
 * Each request is counted before the host sounds it, so silent hosts count too.
 */
#include "platform/beep.h"

#include "platform/host.h"

namespace platform {

namespace {

long beeps = 0;

}  // namespace

void beep(int frequency_hz, int duration_ms)
{
    ++beeps;
    host().beep(frequency_hz, duration_ms);
}

long beep_count() { return beeps; }

}  // namespace platform
