#pragma once
// The classic C-library generator: x = x*214013 + 2531011 (mod 2^32), value (x >> 16) & 0x7FFF.
#include <cstdint>

namespace plat {

void seed_random(std::uint32_t seed);
// Seeds from the time of day, or from LAB_SEED=N for a reproducible run; a replayed session
// (LAB_REPLAY) takes the seed saved at its place in the file instead. The seed given is saved
// with the session's keys (LAB_SAVE_KEYS), so that a replay gets the same measured points.
void seed_random_from_time();
// 0..32767.
int next_random();

} // namespace plat
