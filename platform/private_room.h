#pragma once
// Included by every header under a room's detail/ folder: those headers are the platform's own,
// seen by its tests and tools too, and another library that includes one fails to compile.
#ifndef LAB_PLATFORM_DETAIL
#error "a detail/ header is private to the platform library"
#endif
