#pragma once
// The launcher: title, working directory, the menu of the laboratory works and the hand-off.

namespace launcher {

// The whole program; returns its exit status, or ends the process on the way through
// plat::end_program as every exit of a program does.
int run(int argc, char** argv);

} // namespace launcher
