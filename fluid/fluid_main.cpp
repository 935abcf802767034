#include <span>

#include "lab_program/lab_program.h"

namespace {

// fluid's works by the code the launcher hands off: a new work is one line here, in a
// std::array of lab::registered_work as ramp's.
constexpr std::span<const lab::registered_work> works;

} // namespace

int main(int argc, char** argv) {
    return lab_program::run({"fluid", works}, argc, argv);
}
