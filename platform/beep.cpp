#include "platform/beep.h"

#include "platform/host.h"
#include "platform/machine.h"

namespace platform {

void beep(int frequency_hz, int duration_ms)
{
    ++machine().beeps;
    host().beep(frequency_hz, duration_ms);
}

long beep_count() { return machine().beeps; }

}  // namespace platform
