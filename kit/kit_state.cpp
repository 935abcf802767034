#include "kit/kit_state.h"

namespace kit {

kit_state& state() {
    static kit_state s;
    return s;
}

} // namespace kit
