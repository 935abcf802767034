#pragma once
// The horizontal plane's introduction and its choices: the pair of surfaces and the block's mass.
#include <cstdint>
#include <optional>
#include <span>

#include "kit/marked_text.h"

namespace lab::horizontal_plane {

void show_introduction();

struct plane_choice {
    int surfaces = 0;  // index into SURFACE_MU
    int mass = 0;      // index into BLOCK_MASSES
    int entry_top = 0; // the row of the initial speed's entry, under the boxes of the choice
};

// The set-up screen with the surfaces menu and then the mass menu, each starting on its last
// choice; Esc in the mass menu goes back to the surfaces. The boxes of the choice are left under
// the title. Nothing when the surfaces menu is left: the work ends.
std::optional<plane_choice> choose_surfaces_and_mass(std::int16_t& surfaces, std::int16_t& mass);

// The error box's rows for an initial speed outside its range; none for one accepted.
std::span<const kit::marked_text> speed_refusal(float v0);

} // namespace lab::horizontal_plane
