#include "swing/swing_run.h"

#include <array>

#include "lab_program/lab_program.h"
#include "works/swing/swing_work.h"

namespace swing {

namespace {

// swing's works by the code the launcher hands off: a new work is one line here.
constexpr std::array works = {
    lab::registered_work{6, "keys7.dat", "Колебания математического маятника", run_swing},
};

} // namespace

int run(int argc, char** argv) {
    return lab_program::run({"swing", works}, argc, argv);
}

} // namespace swing
