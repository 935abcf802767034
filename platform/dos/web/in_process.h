#pragma once
// The browser edition's programs: one process, so run_command() starts a program by calling its
// entry, as main() would be called, with fresh program state of its own.

namespace plat {

using program_entry = int (*)(int argc, char** argv);

// run_command() starts the program whose file is named `name` (the lab directory holds a file of
// that name in its place) by calling `entry`.
void add_in_process_program(const char* name, program_entry entry);

// Runs the session's first program: its status, whether it returns or ends through end_program().
int run_first_program(program_entry entry, int argc, char** argv);

} // namespace plat
