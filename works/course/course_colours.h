#pragma once
// The colours every work's course draws in, named once: its grey screen, its bottom bar and the
// box that refuses a value typed.
#include "kit/menu_bar.h"
#include "kit/message_box.h"

namespace lab::course_colours {

inline constexpr int background = 7;

// White labels on blue, the current item on light red, the chosen one on brown; the hint in black
// on white.
inline constexpr kit::menu_bar_colours bottom_bar{.bar_fill = 1,
                                                  .highlight = 12,
                                                  .label_text = 15,
                                                  .key_letter = 10,
                                                  .hint_fill = 15,
                                                  .hint_text = 0,
                                                  .chosen = 6,
                                                  .restore = 7};

// White on blue, as the entry it stands over.
inline constexpr kit::box_colours refusal{
    .fill = 1, .text = 15, .mark = 12, .border = 1, .restore = 7};

} // namespace lab::course_colours
