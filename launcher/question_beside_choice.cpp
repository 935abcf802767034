/*
 * Asks a yes/no question by handing kit::ask_beside a single row, the caller's box and colours,
 * and the launcher's fixed colours and distances for the choice; its answer is returned unchanged.
 */
#include "launcher/question_beside_choice.h"

#include "kit/ask_beside.h"
#include "kit/lab_palette.h"

namespace launcher {

namespace {

// White on blue, the current answer on red.
constexpr kit::yes_no_colours choice_colours = kit::palette::choice;

} // namespace

std::int16_t ask_beside_choice(const kit::marked_text& question, kit::window_record box,
                               const kit::box_colours& colours, std::int16_t answer) {
    return kit::ask_beside({&question, 1}, box, {colours, choice_colours},
                           {.gap = 5, .drop = 1, .margin = 6, .inner_gap = 4}, answer);
}

} // namespace launcher
