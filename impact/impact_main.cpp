/*
 * Hands the command line to impact::run and returns its result as the exit status.
 */
#include "impact/impact_run.h"

int main(int argc, char** argv) {
    return impact::run(argc, argv);
}
