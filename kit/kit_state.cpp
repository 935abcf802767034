#include "kit/kit_state.h"

#include "kit/kit.h"

namespace kit {

kit_state& state() {
    static kit_state s;
    return s;
}

std::int16_t& marker_size() {
    return state().marker_size;
}
std::int16_t& marker_shape() {
    return state().marker_shape;
}

} // namespace kit
