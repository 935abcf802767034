#pragma once
// The classic C-library generator: x = x*214013 + 2531011 (mod 2^32), value (x >> 16) & 0x7FFF.
#include <cstdint>

namespace plat {

void seed_random(std::uint32_t seed);
// Seeds from the time of day, or from LAB_SEED=N for a reproducible run.
void seed_random_from_time();
// 0..32767.
int next_random();

} // namespace plat
