#include "impact/impact_run.h"

#include <array>

#include "lab_program/lab_program.h"
#include "works/impact/impact_work.h"

namespace impact {

namespace {

// impact's works by the code the launcher hands off: a new work is one line here.
constexpr std::array works = {
    lab::registered_work{4, "keys5.dat", "Столкновение шаров", lab::run_impact_work},
};

} // namespace

int run(int argc, char** argv) {
    return lab_program::run({"impact", works}, argc, argv);
}

} // namespace impact
