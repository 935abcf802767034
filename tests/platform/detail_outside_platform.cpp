// Compiled as a library of its own, not as a part of the platform: it must not build.
#include "platform/session/detail/small_file.h"
