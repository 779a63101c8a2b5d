#pragma once
// The seeded pseudo-random generator the root finders restart from. Its sequence is our
// own and fixed, so a run is reproducible from its seed.
#include <cstdint>

namespace numeric {

constexpr int kRandomMax = 32767;

void seed_random(uint32_t seed);
// Integers 0..32767; the generator starts seeded with 1.
int random_integer();
// r * 10 / 32767 - 5 for the next integer r: uniform in [-5, 5].
long double random_restart_value();

}  // namespace numeric
