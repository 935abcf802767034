#pragma once
// The lab's colour sets, by what they colour: the boxes and choices that stand alike on every
// screen of both programs take their colours from here.
#include "kit/list_menu.h"
#include "kit/menu_bar.h"
#include "kit/message_box.h"
#include "kit/yes_no_choice.h"

namespace kit::palette {

// A box that waits for a key or says what went wrong: white on light red.
inline constexpr box_colours message = error_colours;
// A question with its yes/no choice: blue on white in a light blue frame.
inline constexpr box_colours question{.fill = 15, .text = 1, .mark = 1, .border = 9, .restore = 7};
// The yes/no choice: white on blue, the current answer on red.
inline constexpr yes_no_colours choice{
    .fill = 1, .highlight = 4, .text = 15, .key_letter = 15, .restore = 7};
// A work's title: light red on white in a light blue frame.
inline constexpr box_colours title{.fill = 15, .text = 12, .mark = 12, .border = 9, .restore = 7};
// What a work tells of its object: blue on white in a blue frame.
inline constexpr box_colours info{.fill = 15, .text = 1, .mark = 12, .border = 1, .restore = 7};
// The readouts and hints of the interval selection and the point rejection: light blue on white.
inline constexpr box_colours readout{.fill = 15, .text = 9, .mark = 12, .border = 15, .restore = 7};
// A field or a cell that holds a value: black on white in a light blue frame.
inline constexpr box_colours field{.fill = 15, .text = 0, .mark = 12, .border = 9, .restore = 7};

// A list menu: light blue rows on white, the current one on light cyan, the header white on blue.
inline constexpr list_menu_colours list_menu{.row_fill = 15,
                                             .row_text = 9,
                                             .highlight = 11,
                                             .row_mark = 12,
                                             .border = 9,
                                             .restore = 7,
                                             .exit_fill = 15,
                                             .exit_text = 0,
                                             .header_fill = 1,
                                             .header_text = 15};

// The workbench's menu bars: white labels on light blue, the current item on light red, the chosen
// one on red; the hint in black on green.
inline constexpr menu_bar_colours menu_bar{.bar_fill = 9,
                                           .highlight = 12,
                                           .label_text = 15,
                                           .key_letter = 10,
                                           .hint_fill = 2,
                                           .hint_text = 0,
                                           .chosen = 4,
                                           .restore = 7};

} // namespace kit::palette
