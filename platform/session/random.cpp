#include "platform/session/random.h"

#include <ctime>

#include "platform/session/replay.h"
#include "platform/session/saved_keys.h"
#include "platform/session/settings.h"

namespace plat {

namespace {
std::uint32_t state = 1;
}

void seed_random(std::uint32_t seed) {
    state = seed;
}

void seed_random_from_time() {
    const settings& s = current_settings();
    std::uint32_t seed = s.seed ? *s.seed : static_cast<std::uint32_t>(std::time(nullptr));
    if (auto saved = detail::replayed_seed()) seed = *saved;
    seed_random(seed);
    detail::save_seed(seed);
}

int next_random() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

} // namespace plat
