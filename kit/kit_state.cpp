/*
 * Hands out the kit's shared state from a function-local static that the first call constructs.
 */
#include "kit/kit_state.h"
#include "platform/session/program_local.h"

namespace kit {

kit_state& state() {
    static plat::program_local<kit_state> s;
    return s.get();
}

} // namespace kit
