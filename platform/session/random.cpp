#include "platform/session/random.h"

#include <ctime>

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
    seed_random(s.seed ? *s.seed : static_cast<std::uint32_t>(std::time(nullptr)));
}

int next_random() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

} // namespace plat
