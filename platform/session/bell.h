#pragma once
// The bell that answers a key which means nothing where it is pressed.
#include <cstdint>

namespace plat {

// Rings the bell. While a program of the session shows a window, that program plays a tone of
// about 50 ms near 880 Hz through the audio device, when one opens; headless there is no sound.
// Nothing is written to the terminal either way.
void beep();

// The bells this program has rung (fresh_machine() starts the count again).
std::int32_t bells_rung();
// The tones this program's window has played, for the bells of any program of the session.
std::int32_t bells_sounded();

namespace detail {
void reset_bells();
} // namespace detail

} // namespace plat
