#include "platform/session/random.h"

#include <ctime>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/program_local.h"
#include "platform/session/replay.h"
#include "platform/session/saved_keys.h"
#include "platform/session/settings.h"

namespace plat {

namespace {
// A program that never seeds draws from 1.
std::uint32_t& random_state() {
    static program_local<std::uint32_t> programs([] { return std::uint32_t{1}; });
    return programs.get();
}

// The finaliser of MurmurHash3: neighbouring inputs give unrelated outputs, so the seeds of a
// session do not start the classic generator on overlapping stretches of its sequence.
std::uint32_t mixed(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}
} // namespace

void seed_random(std::uint32_t seed) {
    random_state() = seed;
}

std::uint32_t session_seed(std::uint32_t first, std::uint32_t seeding) {
    if (seeding == 0) return first;
    return mixed(first + seeding * 0x9E3779B9u);
}

std::uint32_t reseed_random() {
    const settings& s = current_settings();
    // The count lives in the screen block that the programs of a session share.
    const std::uint32_t seeding = detail::screen_block().seedings++;
    std::uint32_t seed =
        s.seed ? session_seed(*s.seed, seeding) : static_cast<std::uint32_t>(std::time(nullptr));
    if (auto saved = detail::replayed_seed()) seed = *saved;
    seed_random(seed);
    detail::save_seed(seed);
    return seed;
}

int next_random() {
    random_state() = random_state() * 214013u + 2531011u;
    return static_cast<int>((random_state() >> 16) & 0x7FFF);
}

} // namespace plat
