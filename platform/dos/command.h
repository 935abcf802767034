#pragma once
// The command interpreter: runs a command line and waits for it.
#include <optional>
#include <string_view>

namespace plat {

// Splits the line at blanks; the first word names the program as a DOS path (or a host path
// beginning with '/'), the others are its arguments as they stand. The program is started directly
// (posix_spawn, with an empty signal mask and every signal at its default action), never through a
// shell, so no character of a word can start another command. It gets this program's drives and
// current directories, the lock of this program's working directory (directory_lock.h) and, while
// the graphics mode is set, this program's screen; meanwhile a window goes on showing that screen
// and passing its keys on. The result is the program's exit status (128 + the signal's number
// when a signal ended it), or nothing, with nothing started, when the program does not exist or
// cannot be run. The program's file may be a link that leads out of its drive (a lab directory
// may link its programs from a build): starting a program opens nothing for the lab to read or
// write. A program that is not where the line names it is started from beside the running program
// when it is there (the installed lab's programs are not in the user's lab directory).
std::optional<int> run_command(std::string_view line);

} // namespace plat
