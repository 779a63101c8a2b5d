#include "numeric/random.h"

#include "numeric/workspace.h"

namespace numeric {

// The linear congruential generator given as the example of rand() in the C standard:
// state * 1103515245 + 12345 modulo 2^32, bits 16..30 returned.
int random_integer(Random& random)
{
    random.state = random.state * 1103515245u + 12345u;
    return static_cast<int>((random.state / 65536u) % 32768u);
}

long double random_restart_value(Random& random)
{
    const long double r = random_integer(random);
    return r * 10 / kRandomMax - 5;
}

void seed_random(uint32_t seed) { workspace().random.state = seed; }

int random_integer() { return random_integer(workspace().random); }

long double random_restart_value() { return random_restart_value(workspace().random); }

}  // namespace numeric
