#pragma once
// Included by every header of steps/: a file of the records' level (LAB_WORKBENCH_LEVEL 1, set by
// workbench/CMakeLists.txt) that includes one fails to compile.
#if defined(LAB_WORKBENCH_LEVEL) && LAB_WORKBENCH_LEVEL < 2
#error "a steps/ header is above the workbench's records"
#endif
