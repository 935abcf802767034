#include "fluid/fluid_run.h"

#include <array>

#include "lab_program/lab_program.h"
#include "works/fluid/fluid_work.h"

namespace fluid {

namespace {

// fluid's works by the code the launcher hands off: a new work is one line here.
constexpr std::array works = {
    lab::registered_work{5, "keys6.dat", "Движение тела в вязкой жидкости", lab::run_fluid},
};

} // namespace

int run(int argc, char** argv) {
    return lab_program::run({"fluid", works}, argc, argv);
}

} // namespace fluid
