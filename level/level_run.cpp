#include "level/level_run.h"

#include <array>

#include "lab_program/lab_program.h"
#include "works/hooke/hooke_work.h"
#include "works/horizontal_plane/horizontal_plane_work.h"

namespace level {

namespace {

// level's works by the code the launcher hands off: a new work is one line here.
constexpr std::array works = {
    lab::registered_work{2, "keys3.dat", "Движение тела по горизонтальной плоскости",
                         lab::horizontal_plane::run_horizontal_plane},
    lab::registered_work{3, "keys4.dat", "Закон Гука", lab::hooke::run_hooke},
};

} // namespace

int run(int argc, char** argv) {
    return lab_program::run({"level", works}, argc, argv);
}

} // namespace level
