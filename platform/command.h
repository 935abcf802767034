#pragma once
// The command interpreter: runs a command line and waits for it.
#include <optional>
#include <string_view>

namespace plat {

// Splits the line at blanks; the first word names the program as a DOS path, the others are its
// arguments as they stand. The program is started directly, never through a shell, and shares this
// program's screen. The result is its exit status, or nothing (and nothing started) when the
// program cannot be run.
std::optional<int> run_command(std::string_view line);

} // namespace plat
