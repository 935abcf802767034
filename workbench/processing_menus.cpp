#include "workbench/processing_menus.h"

namespace processing {

// Not built yet: the velocity and energy menus return at once, leaving the workbench as it was.
std::int16_t velocity_menu(workbench&) {
    return 0;
}

std::int16_t energy_menu(workbench&) {
    return 0;
}

} // namespace processing
