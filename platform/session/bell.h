#pragma once
// The bell that answers a key which means nothing where it is pressed.
#include <cstdint>

namespace plat {

// Rings the bell. While a program of the session shows a window, a tone of about 50 ms near 880
// Hz plays through the audio device, when one opens; headless there is no sound. Nothing is
// written to the terminal either way.
void beep();

// The bells this program has rung, and how many of them sounded a tone.
std::int32_t bells_rung();
std::int32_t bells_sounded();

namespace detail {
// Starts both counts again (fresh_machine()).
void reset_bells();
} // namespace detail

} // namespace plat
