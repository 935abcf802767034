#pragma once
// The real keyboard, reported as the PC BIOS does: a 16-bit key word, the scan code in the high
// byte and the code page 866 character in the low byte (0 for keys without a character).
#include <cstdint>
#include <optional>

namespace plat {

// Takes the next waiting key, or nothing when none is waiting; never blocks. Sources, in this
// order: the window's keys (those of the window that shows this program's screen, also when a
// program of the session started this one), then the key-feed file named by LAB_KEYBOARD (records
// of the input scripts' layout: scan code word, character word), read on from where the session has
// got to. In a window, an empty poll naps about a millisecond, so a loop that polls does not spin a
// core.
std::optional<std::uint16_t> poll_key();

// Takes the next key from the same sources, sleeping until one comes: the window's events (or, in
// a started program, the key the presenting program passes on) and the session's end wake it, and
// the window is looked after meanwhile; nothing else does, so a long wait costs next to no
// processor time. Nothing when no key can ever come (keys_exhausted()), also when the session
// closes during the wait (closed window, SIGINT, SIGTERM).
std::optional<std::uint16_t> wait_key();

// True when no key can ever come again: the window was closed (session_closing()), or no window is
// shown and the feed is spent or missing. A caller that waits for a key must then stop instead of
// waiting for ever.
bool keys_exhausted();

} // namespace plat
