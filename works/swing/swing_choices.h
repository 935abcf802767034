#pragma once
// The pendulum's introduction and its choice of the amplitude, and the refusal of a length.
#include <cstdint>
#include <span>

#include "kit/marked_text.h"

namespace swing {

void show_introduction();

struct amplitude_choice {
    int amplitude = 0; // index into AMPLITUDES_DEG
    int entry_top = 0; // the row of the length's entry, under the boxes of the choice
};

// The set-up screen with the amplitude menu, starting on its last choice; its exit row or Esc
// keeps that choice. The boxes of the choice are left under the title.
amplitude_choice choose_amplitude(std::int16_t& selection);
// The set-up screen of an amplitude chosen before: the title and the boxes of the choice; returns
// the row of the length's entry.
int draw_choice(int amplitude);

// The error box's rows for a length outside 0.1 .. 2.0 m; none for one accepted.
std::span<const kit::marked_text> length_refusal(float length);

} // namespace swing
