#pragma once
// Included by every header of the workbench itself: a file of its records or steps
// (LAB_WORKBENCH_LEVEL 1 or 2, set by workbench/CMakeLists.txt) that includes one fails to
// compile.
#if defined(LAB_WORKBENCH_LEVEL) && LAB_WORKBENCH_LEVEL < 3
#error "a header of the workbench itself is above its steps and records"
#endif
