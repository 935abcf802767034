/*
 * Keeps one four-row text box and hands the same rows, window record and background to
 * kit::message_box for every operation. The constructor only fills in the texts and the placement.
 * draw has to come before remove, because it keeps the screen that remove puts back; between the
 * two, ask_for rewrites one word of the first row and redraws the box.
 */
#include "workbench/steps/interval_prompt.h"

#include <string_view>

#include "kit/lab_palette.h"
#include "kit/metrics.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr kit::box_colours PROMPT_COLOURS = kit::palette::readout;
// The hint line at the bottom of the screen is one text line high; the prompt stands above it.
constexpr std::int16_t BOTTOM_HINT_TOP = kit::screen_max_y - kit::line_height;
constexpr std::int16_t ABOVE_HINT = 10;

constexpr auto prompt_start = "Выберите "_cp; // where the word of the point starts
constexpr auto first_word = "первую"_cp;
constexpr auto second_word = "вторую"_cp;
// Equal lengths let ask_for write either word over the other without moving the rest of the row or
// leaving letters of the old word behind.
static_assert(first_word.size() == second_word.size());

} // namespace

// The kind is tested before purpose, so a work's own second row is used on the velocity graph
// only.
interval_prompt::interval_prompt(graph_kind kind, std::int16_t edge,
                                 const kit::marked_text* purpose)
    : rows_{kit::make_row("Выберите первую точку интервала"_cp),
            kind != graph_kind::velocity ? kit::make_row("для определения  энергии"_cp)
            : purpose                    ? *purpose
                      : kit::make_row("для определения  скорости"_cp),
            // The double arrow: the cursor moves left and right.
            kit::make_row("# - перемещение курсора"_cp, "<", "#                      "),
            kit::make_row("Enter - выбор точки, Esc - выход"_cp, {},
                          "Enter                Esc        ")},
      window_{.x1 = 0,
              .y1 = -1,
              .y2 = BOTTOM_HINT_TOP - ABOVE_HINT,
              .centre_x = 1,
              .area_left = edge,
              .area_right = 640,
              .margin = 6,
              .gap = 4} {}

void interval_prompt::draw() {
    kit::message_box(rows_, 4, kit::box_mode::keep, PROMPT_COLOURS, window_, background_);
}

void interval_prompt::ask_for(interval_point which) {
    const std::string_view word = which == interval_point::first ? first_word : second_word;
    // The word starts right after the nine characters of prompt_start, so its six letters fill
    // positions 9 to 14 of the row.
    for (std::size_t i = 0; i < word.size(); ++i)
        rows_[0].text[prompt_start.size() + i] = word[i];
    kit::message_box(rows_, 4, kit::box_mode::redraw, PROMPT_COLOURS, window_, background_);
}

void interval_prompt::remove() {
    kit::message_box(rows_, 4, kit::box_mode::remove, PROMPT_COLOURS, window_, background_);
}

} // namespace processing
