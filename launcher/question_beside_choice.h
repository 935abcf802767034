#pragma once
// The launcher's questions: a one-row box with the yes/no choice standing 5 pixels right of it and
// 1 pixel lower.
#include <cstdint>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/window_record.h"

namespace launcher {

// Shows the question in `box` (its background saved) with the choice preset to `answer` beside
// it, lets the user choose, and removes both. Returns 0 "Да", 1 "Нет", 2 Esc.
std::int16_t ask_beside_choice(const kit::marked_text& question, kit::window_record box,
                               const kit::box_colours& colours, std::int16_t answer);

} // namespace launcher
