#pragma once
// The program level: the horizontal plane (code 2) over the entry every lab program shares.

namespace level {

// The whole program, as ramp::run; returns its exit status.
int run(int argc, char** argv);

} // namespace level
