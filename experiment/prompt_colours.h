#pragma once
// The colours of the prompts that wait for any key.
#include "kit/lab_palette.h"
#include "kit/message_box.h"

namespace lab {

inline constexpr kit::box_colours PROMPT_COLOURS = kit::palette::message;

} // namespace lab
