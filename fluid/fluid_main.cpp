/*
 * Program entry: passes the command line on and returns the result as exit code.
 */
#include "fluid/fluid_run.h"

int main(int argc, char** argv) {
    return fluid::run(argc, argv);
}
