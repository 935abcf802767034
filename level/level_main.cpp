#include <array>

#include "lab_program/lab_program.h"
#include "works/hooke/hooke_work.h"

namespace {

// level's works by the code the launcher hands off: a new work is one line here.
constexpr std::array works = {
    lab::registered_work{3, "keys4.dat", "Закон Гука", lab::hooke::run_hooke},
};

} // namespace

int main(int argc, char** argv) {
    return lab_program::run({"level", works}, argc, argv);
}
