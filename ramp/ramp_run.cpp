#include "ramp/ramp_run.h"

#include <array>

#include "lab_program/lab_program.h"
#include "works/free_fall/free_fall.h"
#include "works/inclined_plane.h"

namespace ramp {

namespace {

// ramp's works by the code the launcher hands off: a new work is one line here.
constexpr std::array works = {
    lab::registered_work{0, "keys1.dat", "Свободное падение тела", lab::run_free_fall},
    lab::registered_work{1, "keys2.dat", "Движение тела по наклонной плоскости",
                         lab::run_inclined_plane},
};

} // namespace

int run(int argc, char** argv) {
    return lab_program::run({"ramp", works}, argc, argv);
}

} // namespace ramp
