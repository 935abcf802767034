#pragma once
// The life of a program on the platform.
#include <string_view>

namespace plat {

// Starts the platform for a program named `name` (shown in the window title and the screenshot
// names). Handles --help (prints the usage line and every setting, exits 0) and refuses a bad
// setting (message, exit status 2). Call first in main().
void start_program(std::string_view name, int argc, char** argv, std::string_view usage);

// Ends the program: writes the last screenshot, finishes the recording, restores the video mode
// if it is set, and exits with the status. Every exit of a program goes through here.
[[noreturn]] void end_program(int status);

// True once the user has closed the window or interrupted the session (SIGINT, SIGTERM): every
// program of the session then stops as at the end of its input script (the readers of scripted
// keys look here before each key, which also keeps the window presented and its events taken);
// keys_exhausted() is true and waits return at once, so nothing waits for a key that cannot come.
bool session_closing();

// The program's name as given to start_program().
std::string_view program_name();

} // namespace plat
