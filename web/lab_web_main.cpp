// The browser edition: the launcher and ramp in one module; the launcher's hand-off calls ramp's
// entry in the same process.
#include "launcher/launcher_run.h"
#include "platform/dos/web/in_process.h"
#include "ramp/ramp_run.h"

int main(int argc, char** argv) {
    plat::add_in_process_program("ramp", ramp::run);
    return plat::run_first_program(launcher::run, argc, argv);
}
