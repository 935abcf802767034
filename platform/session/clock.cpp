/*
 * Tells the time in milliseconds and waits for deadlines, either on the monotonic clock or on a
 * counter that moves only in wait_until_ms. Both readings come from one per-program state, which
 * start_clock touches so that it exists from then on.
 */
#include "platform/session/clock.h"

#include <algorithm>

#include "platform/session/detail/monotonic_time.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/program_local.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

struct clock_state {
    std::int64_t start_ns = detail::monotonic_ns();
    std::int32_t virtual_ms = 0;
};

clock_state& state() {
    static program_local<clock_state> s;
    return s.get();
}

bool is_virtual() {
    return current_settings().clock == clock_kind::virtual_clock;
}

} // namespace

namespace detail {
void start_clock() {
    state();
}
} // namespace detail

std::int32_t clock_ms() {
    if (is_virtual()) return state().virtual_ms;
    return static_cast<std::int32_t>((detail::monotonic_ns() - state().start_ns) / 1000000);
}

void wait_until_ms(std::int32_t deadline) {
    // Pumped first, so that a close request it takes in is seen by the check below.
    detail::pump_display();
    // A closed window ends the session: nothing is worth waiting for any more.
    if (detail::closing()) return;
    if (is_virtual()) {
        // Never backwards: at 500, a deadline of 300 leaves 500.
        state().virtual_ms = std::max(state().virtual_ms, deadline);
        detail::virtual_wait_done();
        return;
    }
    // Widened before multiplying, since 3000 ms in nanoseconds already overflows 32 bits.
    detail::sleep_until(state().start_ns + std::int64_t(deadline) * 1000000);
}

} // namespace plat
