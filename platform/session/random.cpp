/*
 * Draws numbers from a 32-bit state that each program has for itself. Seeding replaces that state,
 * and a seed chosen from the time or the settings is also saved for a replay.
 */
#include "platform/session/random.h"

#include <ctime>

#include "platform/session/program_local.h"
#include "platform/session/replay.h"
#include "platform/session/saved_keys.h"
#include "platform/session/settings.h"

namespace plat {

namespace {
// A program that never seeds draws from 1.
std::uint32_t& state() {
    static program_local<std::uint32_t> programs([] { return std::uint32_t{1}; });
    return programs.get();
}
} // namespace

void seed_random(std::uint32_t seed) {
    state() = seed;
}

void seed_random_from_time() {
    const settings& s = current_settings();
    std::uint32_t seed = s.seed ? *s.seed : static_cast<std::uint32_t>(std::time(nullptr));
    if (auto saved = detail::replayed_seed()) seed = *saved;
    seed_random(seed);
    detail::save_seed(seed);
}

// Unsigned arithmetic wraps modulo 2^32. From state 1 the next state is 2745024, which gives 41.
int next_random() {
    state() = state() * 214013u + 2531011u;
    return static_cast<int>((state() >> 16) & 0x7FFF);
}

} // namespace plat
