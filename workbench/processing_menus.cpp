#include "workbench/processing_menus.h"

namespace processing {

// Not built yet: each menu returns at once, leaving the workbench as it was.
void approximation_menu(workbench&) {}

std::int16_t velocity_menu(workbench&) {
    return 0;
}

std::int16_t energy_menu(workbench&) {
    return 0;
}

} // namespace processing
