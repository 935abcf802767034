#pragma once
// The entry every lab program shares: started by the launcher with the working directory (holding
// test.dat, the hand-off) and the font directory, it runs the work of the hand-off's code from the
// program's table of works.
#include <span>
#include <string_view>

#include "works/lab_works.h"

namespace lab_program {

struct program {
    std::string_view name; // in its usage, its messages ("ramp: ...") and its screenshots
    std::span<const lab::registered_work> works;
};

// The work of a hand-off code; null for a code no work of the table has.
const lab::registered_work* work_of_code(std::span<const lab::registered_work> works,
                                         std::int16_t code);

// The whole program; returns its exit status, or ends the process on the way through
// plat::end_program as every exit of a program does. A code the program has no work for runs
// nothing and ends with status 0, as the launcher does not look at the status.
int run(const program& p, int argc, char** argv);

} // namespace lab_program
