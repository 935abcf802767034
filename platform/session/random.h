#pragma once
// The classic C-library generator: x = x*214013 + 2531011 (mod 2^32), value (x >> 16) & 0x7FFF.
#include <cstdint>

namespace plat {

void seed_random(std::uint32_t seed);
// Seeds for the next experiment series and returns the seed given. With LAB_SEED=N the session's
// first seeding takes N and each later one, in whichever program of the session, the next number
// of a sequence started from N (session_seed), so every series draws its own noise and a session
// still plays the same every time; without it the time of day seeds. A replayed session
// (LAB_REPLAY) takes the seed saved at its place in the file instead. The seed given is saved
// with the session's keys (LAB_SAVE_KEYS), so that a replay gets the same measured points.
std::uint32_t reseed_random();
// The seed of the session's seeding number `seeding` (0 the first) under LAB_SEED=first.
std::uint32_t session_seed(std::uint32_t first, std::uint32_t seeding);
// 0..32767.
int next_random();

} // namespace plat
