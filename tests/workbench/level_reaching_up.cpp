// Compiled as a file of the workbench's records (LAB_WORKBENCH_LEVEL 1) or of its steps (2): it
// must not build, the header it includes being of a level above its own.
#if LAB_WORKBENCH_LEVEL == 1
#include "workbench/steps/approximation.h"
#else
#include "workbench/menu_start.h"
#endif
