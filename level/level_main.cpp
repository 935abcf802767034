/*
 * Starts the program level and exits with the status level::run returns.
 */
#include "level/level_run.h"

int main(int argc, char** argv) {
    return level::run(argc, argv);
}
