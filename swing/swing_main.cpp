/*
 * Process entry point: passes the command line unchanged to swing::run, whose result becomes the
 * exit status.
 */
#include "swing/swing_run.h"

int main(int argc, char** argv) {
    return swing::run(argc, argv);
}
