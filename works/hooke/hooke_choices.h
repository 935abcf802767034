#pragma once
// Hooke's law's introduction and its choices: the spring and the arrangement.
#include <cstdint>
#include <optional>
#include <span>

#include "kit/marked_text.h"

#include "works/hooke/hooke_model.h"

namespace lab::hooke {

void show_introduction();

struct spring_choice {
    int spring = 0; // index into SPRING_K
    arrangement kind = arrangement::single;
    float k_eff = 0;   // N/m
    int entry_top = 0; // the row of the weight's entry, under the boxes of the choice
};

// The set-up screen with the spring menu and then the arrangement menu, each starting on its last
// choice; Esc in the arrangement menu goes back to the springs. The boxes of the choice are left
// under the title. Nothing when the spring menu is left.
std::optional<spring_choice> choose_spring(std::int16_t& spring, std::int16_t& kind);

// The set-up screen of a choice made: the title and the boxes of the spring and its stiffness;
// sets entry_top.
void draw_spring_choice(spring_choice& c);

// The error box's rows for a weight the arrangement of stiffness k_eff refuses: the range with
// this arrangement's limit, or the stretch of eight weights; none for one accepted.
std::span<const kit::marked_text> weight_refusal(float mass, float k_eff);

} // namespace lab::hooke
