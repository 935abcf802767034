#pragma once
// The real keyboard, reported as the PC BIOS does: a 16-bit key word, the scan code in the high byte
// and the code page 866 character in the low byte (0 for keys without a character).
#include <cstdint>
#include <optional>

namespace plat {

// Takes the next waiting key, or nothing when none is waiting; never blocks. Sources: the window's
// keys; headless, the key-feed file named by LAB_KEYBOARD. A headless run whose sources are spent
// while a key is awaited stops as on an exhausted input script (see keys_exhausted()).
std::optional<std::uint16_t> poll_key();

// True when no key can ever come again (headless and the feed is spent, or the window was closed):
// a caller that waits for a key must then stop instead of waiting for ever.
bool keys_exhausted();

} // namespace plat
