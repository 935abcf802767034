#pragma once
// The key names of the kit and of everything above it: the platform's (the key translators stand
// below the kit and name the keys there), under kit::keys.
#include "platform/session/key_codes.h"

namespace kit {

namespace keys = plat::keys;

} // namespace kit
