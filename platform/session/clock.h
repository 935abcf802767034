#pragma once
// The millisecond clock. LAB_CLOCK=real follows the monotonic clock; LAB_CLOCK=virtual (the default
// when headless) stands still except when a program waits, so that a scripted run replays at full
// speed and shows the same screens.
#include <cstdint>

namespace plat {

// Milliseconds since program start (signed 32-bit, as the callers compare it).
std::int32_t clock_ms();
// Returns when clock_ms() has reached the deadline: the real clock sleeps until it (no spinning),
// the virtual clock advances to it at once. A deadline already passed returns at once. A window
// stays responsive meanwhile.
void wait_until_ms(std::int32_t deadline);

} // namespace plat
