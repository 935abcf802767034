#pragma once
// The processing sub-menus of the workbench, one graph each.
#include <cstdint>

namespace processing {

class workbench;

// The measured displacement graph.
void approximation_menu(workbench& bench);
// The velocity and energy graphs; the workbench has drawn their panel. Both return 0.
std::int16_t velocity_menu(workbench& bench);
std::int16_t energy_menu(workbench& bench);

} // namespace processing
