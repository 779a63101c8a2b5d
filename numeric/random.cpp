#include "numeric/random.h"

#include "numeric/workspace.h"

namespace numeric {

// The linear congruential generator given as the example of rand() in the C standard:
// state * 1103515245 + 12345 modulo 2^32, bits 16..30 returned. The state is the running
// call's (its workspace's), so a design's restarts never depend on another's.
void seed_random(uint32_t seed) { workspace().random_state = seed; }

int random_integer()
{
    uint32_t& state = workspace().random_state;
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state / 65536u) % 32768u);
}

long double random_restart_value()
{
    const long double r = random_integer();
    return r * 10 / kRandomMax - 5;
}

}  // namespace numeric
