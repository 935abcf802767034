#pragma once
// The collision's screens before its experiments: the introduction, the choice of the balls'
// material with its boxes, and the object header of an experiment.
#include <cstdint>
#include <optional>

#include "kit/marked_text.h"
#include "kit/window_record.h"

namespace lab {

// The introduction on a grey screen until a key; prompt is the work's prompt record.
void show_impact_introduction(kit::window_record& prompt);

// The material menu under the work's title, starting on `choice` (the previous one); leaves the
// chosen row in `choice`. For a material it draws the material and restitution boxes under the
// title and gives the bottom edge of the last; nothing when the student leaves the menu.
std::optional<std::int16_t> choose_impact_material(std::int16_t& choice);

// The header line of an experiment with ball 2's mass: the material and the masses marked.
kit::marked_text impact_header(std::int16_t material, float m2);

} // namespace lab
