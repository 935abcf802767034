/*
 * Passes the command line to launcher::run and returns its result as the exit status.
 */
#include "launcher/launcher_run.h"

int main(int argc, char** argv) {
    return launcher::run(argc, argv);
}
