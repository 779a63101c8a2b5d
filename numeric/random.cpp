#include "numeric/random.h"

namespace numeric {

namespace {
// The linear congruential generator given as the example of rand() in the C standard:
// state * 1103515245 + 12345 modulo 2^32, bits 16..30 returned.
// Each thread draws its own sequence, so a design's restarts never depend on another's.
thread_local uint32_t state = 1;
}  // namespace

void seed_random(uint32_t seed) { state = seed; }

int random_integer()
{
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state / 65536u) % 32768u);
}

long double random_restart_value()
{
    const long double r = random_integer();
    return r * 10 / kRandomMax - 5;
}

}  // namespace numeric
