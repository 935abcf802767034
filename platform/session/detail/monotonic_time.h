#pragma once
// Deadlines on the monotonic clock, in nanoseconds, as the waits of the session share them.
#include "platform/private_room.h"
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plat::detail {

inline constexpr std::int64_t no_deadline = std::numeric_limits<std::int64_t>::max();

inline std::int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline timespec as_timespec(std::int64_t ns) {
    return {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

// The time left to a deadline as ppoll takes it, in `storage`; null for no deadline.
inline timespec* time_left(std::int64_t deadline_ns, timespec& storage) {
    if (deadline_ns == no_deadline) return nullptr;
    storage = as_timespec(std::max<std::int64_t>(0, deadline_ns - monotonic_ns()));
    return &storage;
}

} // namespace plat::detail
