#pragma once
// A question in a box with the yes/no choice beside it, right of the box: shown, answered and
// taken away again, the screen under both put back.
#include <cstdint>
#include <span>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/window_record.h"
#include "kit/yes_no_choice.h"

namespace kit {

// Where the choice stands: `gap` pixels right of the question box, with its top `drop` pixels
// under the box's top or centred on the box's height; margin and gap are the choice window's.
struct choice_place {
    std::int16_t gap = 2;
    bool centred = false;
    std::int16_t drop = 0;
    std::int16_t margin = 10;
    std::int16_t inner_gap = 6;
};

struct question_colours {
    box_colours box;
    yes_no_colours choice;
};

// The rows in `box` (laid out by message_box), the choice preset to `answer` at `place`.
// Returns 0 "Да", 1 "Нет", 2 Esc.
std::int16_t ask_beside(std::span<const marked_text> rows, window_record box,
                        const question_colours& colours, choice_place place, std::int16_t answer);

} // namespace kit
