// The browser edition: the launcher and the lab programs in one module; the launcher's hand-off
// calls the program's entry in the same process.
#include "fluid/fluid_run.h"
#include "impact/impact_run.h"
#include "launcher/launcher_run.h"
#include "level/level_run.h"
#include "platform/dos/web/in_process.h"
#include "ramp/ramp_run.h"
#include "swing/swing_run.h"

int main(int argc, char** argv) {
    plat::add_in_process_program("ramp", ramp::run);
    plat::add_in_process_program("level", level::run);
    plat::add_in_process_program("impact", impact::run);
    plat::add_in_process_program("fluid", fluid::run);
    plat::add_in_process_program("swing", swing::run);
    return plat::run_first_program(launcher::run, argc, argv);
}
