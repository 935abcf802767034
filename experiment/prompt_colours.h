#pragma once
// The colours of the prompts that wait for any key.
#include "kit/message_box.h"

namespace lab {

inline constexpr kit::box_colours PROMPT_COLOURS{
    .fill = 12, .text = 15, .mark = 12, .border = 15, .restore = 7};

} // namespace lab
