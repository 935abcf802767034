#include "platform/session/clock.h"

#include <errno.h>
#include <time.h>

#include <algorithm>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

std::int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct clock_state {
    std::int64_t start_ns = monotonic_ns();
    std::int32_t virtual_ms = 0;
};

clock_state& state() {
    static clock_state s;
    return s;
}

bool is_virtual() {
    return current_settings().clock == clock_kind::virtual_clock;
}

// A window is presented this often while a program sleeps.
constexpr std::int64_t frame_ns = 16'000'000;

} // namespace

namespace detail {
void start_clock() {
    state();
}
} // namespace detail

std::int32_t clock_ms() {
    if (is_virtual()) return state().virtual_ms;
    return static_cast<std::int32_t>((monotonic_ns() - state().start_ns) / 1000000);
}

void wait_until_ms(std::int32_t deadline) {
    detail::pump_display();
    // A closed window ends the session: nothing is worth waiting for any more.
    if (detail::closing()) return;
    if (is_virtual()) {
        state().virtual_ms = std::max(state().virtual_ms, deadline);
        return;
    }
    const std::int64_t target = state().start_ns + std::int64_t(deadline) * 1000000;
    for (;;) {
        std::int64_t now = monotonic_ns();
        if (now >= target) return;
        std::int64_t until = std::min(target, now + frame_ns);
        timespec ts{static_cast<time_t>(until / 1000000000), static_cast<long>(until % 1000000000)};
        int result;
        do {
            result = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
        } while (result == EINTR);
        detail::pump_display();
        if (detail::closing()) return;
    }
}

} // namespace plat
