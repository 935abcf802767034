#pragma once
// The user's lab directory: the drive C: of every session started by the mechlab command, laid
// out from the installed copy of the lab on first start and kept as the user left it afterwards.
#include <filesystem>
#include <string>

namespace mechlab {

// Where an installed lab keeps what a lab directory needs.
struct installation {
    std::filesystem::path programs; // the launcher, the lab programs and the window module
    std::filesystem::path data;     // the font and the compiled lesson scripts
};

// The installation that the running command belongs to: its programs and data lie at fixed
// places beside its own bin/ directory, so an installed tree may be moved as a whole.
installation installation_of_running_command();

// The default lab directory: $XDG_DATA_HOME/mechlab, or ~/.local/share/mechlab when that is unset
// or not an absolute path. Empty when neither it nor HOME can be known.
std::filesystem::path default_lab_directory();

// Makes the lab directory when it is missing and puts into it whatever of the font, the lesson
// scripts and the sessions directory it lacks: data only, no program. Nothing that is there
// already is replaced; only the link to an installed ramp that earlier versions made is removed.
// An empty result is success; otherwise it says what failed, for the user.
std::string lay_out_lab_directory(const std::filesystem::path& lab, const installation& from);

// A file name under the lab's sessions directory for the keys of a session starting now,
// session-DATE-TIME.txt, that no earlier session has taken.
std::filesystem::path new_session_file(const std::filesystem::path& lab);

} // namespace mechlab
