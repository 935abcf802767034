#pragma once
// A saved session given back (LAB_REPLAY=FILE, a file written by LAB_SAVE_KEYS): every key that
// any program of the session reads, from its input script or from the real keyboard alike, is the
// next key of the file, read on across the programs from where the session has got to; the random
// generator gets the seeds saved in its "# seed N" lines; the file's pause word is the pause after
// every menu key.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/session/key_script_text.h"

namespace plat {

// True when the session replays a file (LAB_REPLAY).
bool replaying();
// The replayed file's pause word, sign-extended.
std::int32_t replay_pause_ms();
// The session's next key. Nothing once the file is spent or the session is closing: a spent file
// ends the session as a closed window does, so every program of it stops at its next key.
std::optional<key_record> next_replayed_key();
// Keys of the file taken so far by the programs of the session, and the keys the file holds.
std::uint32_t replayed_keys();
std::uint32_t replay_key_count();

namespace detail {
// True when the file can be replayed: readable, in the key-script text form, with seeds that are
// 32-bit numbers. Otherwise the message names the file and the fault.
bool check_replay_file(const std::string& path, std::string& message);
// The seed saved for the random generator at the session's place in the file (the last "# seed N"
// line before the next key), or nothing when none was saved up to there.
std::optional<std::uint32_t> replayed_seed();
} // namespace detail

} // namespace plat
