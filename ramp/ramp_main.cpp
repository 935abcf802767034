/*
 * Hands the command line to ramp::run and returns its status.
 */
#include "ramp/ramp_run.h"

int main(int argc, char** argv) {
    return ramp::run(argc, argv);
}
