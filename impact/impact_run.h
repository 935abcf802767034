#pragma once
// The impact program: the collision of two balls, the work of hand-off code 4.

namespace impact {

// The whole program over the shared entry; see lab_program::run.
int run(int argc, char** argv);

} // namespace impact
