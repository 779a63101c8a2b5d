#pragma once
// The seeded pseudo-random generator the root finders restart from. Its sequence is our
// own and fixed, so a run is reproducible from its seed.
#include <cstdint>

namespace numeric {

constexpr int kRandomMax = 32767;

// The generator's state; every workspace holds one (numeric/workspace.h), so a design's
// restarts never depend on another's.
struct Random {
    uint32_t state = 1;
};

// Integers 0..32767; a fresh generator is seeded with 1.
int random_integer(Random& random);
// r * 10 / 32767 - 5 for the next integer r: uniform in [-5, 5].
long double random_restart_value(Random& random);

// The same on the generator of the running call's workspace.
void seed_random(uint32_t seed);
int random_integer();
long double random_restart_value();

}  // namespace numeric
