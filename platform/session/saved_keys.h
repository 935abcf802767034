#pragma once
// The keys of a session saved as they are taken (LAB_SAVE_KEYS=FILE), in the text form of the
// input scripts (key_script_text.h), so that LAB_REPLAY=FILE gives the session back exactly. The
// session's first key (or seed) empties the file and writes its head, with the pause of a replay;
// every program appends the keys it takes, under a comment line naming the program and what it
// read them as ("# ramp, keys1.dat", "# launcher, real keyboard"); "# seed N" lines note each seed
// the random generator was given. The file is whole text after every key, so a crash or a closed
// window loses nothing already taken.
//
// A file that cannot be written is refused at the session's start; one that fails later is
// reported once on standard error, and the session goes on.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/session/key_script_text.h"

namespace plat {

// Who read a key: the program's input-script reader or its real-keyboard poll.
enum class key_reader { script, keyboard };

// Saves a key this program has just taken; `script_name` names the input script that a scripted
// read stands for (it need not exist: in keyboard mode and in a replay the key came from
// elsewhere).
void save_key(key_record key, key_reader reader, std::string_view script_name);

namespace detail {
// Called at the start of every program: opens the file. False, with a message, when the first
// program of the session cannot write it; a later program says so and goes on without saving.
bool begin_saved_keys(std::string& message);
// Notes the seed the random generator has just been given.
void save_seed(std::uint32_t seed);
} // namespace detail

} // namespace plat
