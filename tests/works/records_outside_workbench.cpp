// Compiled as a work's code: it must not build, the workbench's records being its own.
#include "workbench/workbench.h"

int measured_points(processing::workbench& bench) {
    return bench.experiment.point_count;
}
