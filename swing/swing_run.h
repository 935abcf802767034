#pragma once
// swing: the lab program for the pendulum, started by the launcher with the working directory
// (holding test.dat) and the font directory.

namespace swing {

// The whole program; returns its exit status, or ends the process on the way through
// plat::end_program as every exit of a program does.
int run(int argc, char** argv);

} // namespace swing
