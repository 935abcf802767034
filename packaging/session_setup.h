#pragma once
// What the mechlab command sets up for a session beside its lab directory: the replay of a saved
// session and the data export. Each sets the launcher's environment; an empty result is success,
// otherwise it says what failed, for the user.
#include <filesystem>
#include <string>

namespace mechlab {

// The session replays the keys and seeds saved in `saved` (a session played by hand saves them
// under the lab's sessions/): nothing comes from the keyboard and no keys are saved.
std::string set_up_replay(const std::filesystem::path& saved);

// The session's data is exported into LAB/export/, unless LAB_EXPORT names another place.
std::string set_up_export(const std::filesystem::path& lab);

} // namespace mechlab
