/*
 * Serves two key hints with one box class: the two static functions compose the rows and the
 * bottom edge, and the private constructor copies them into a window centred between the panel's
 * edge and the right side of the screen. Nothing is drawn until draw, which also keeps the screen
 * underneath, so remove belongs after it. ask_for may be called in between to change the wording
 * of the interval prompt.
 */
#include "workbench/steps/key_hint_box.h"

#include <algorithm>
#include <string_view>

#include "kit/lab_palette.h"
#include "kit/metrics.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr kit::box_colours HINT_COLOURS = kit::palette::readout;
// The hint line at the bottom of the screen is one text line high; the prompt stands above it.
constexpr std::int16_t BOTTOM_HINT_TOP = kit::screen_max_y - kit::line_height;
constexpr std::int16_t ABOVE_HINT = 10;
constexpr std::int16_t ABOVE_LAST_ROW = 10;

constexpr auto prompt_start = "Выберите "_cp; // where the word of the point starts
constexpr auto first_word = "первую"_cp;
constexpr auto second_word = "вторую"_cp;
// ask_for overwrites one word with the other in place, which keeps the row intact only while both
// have the same length.
static_assert(first_word.size() == second_word.size());

} // namespace

// Rows beyond the five that rows_ can hold are dropped. With fewer, the rest stay empty and count_
// keeps them out of the box: the interval prompt fills four of the five.
key_hint_box::key_hint_box(std::span<const kit::marked_text> rows, std::int16_t edge,
                           std::int16_t bottom)
    : count_(static_cast<std::int16_t>(std::min(rows.size(), rows_.size()))), window_{
                                                                                  .x1 = 0,
                                                                                  .y1 = -1,
                                                                                  .y2 = bottom,
                                                                                  .centre_x = 1,
                                                                                  .area_left = edge,
                                                                                  .area_right = 640,
                                                                                  .margin = 6,
                                                                                  .gap = 4} {
    // The copy makes the box independent of the caller's rows, which are local arrays in both
    // static functions.
    std::copy_n(rows.begin(), count_, rows_.begin());
}

// The purpose row replaces only the velocity wording; for another kind the energy row is taken
// even when purpose is given.
key_hint_box key_hint_box::interval_prompt(graph_kind kind, std::int16_t edge,
                                           const kit::marked_text* purpose) {
    const std::array<kit::marked_text, 4> rows = {
        kit::make_row("Выберите первую точку интервала"_cp),
        kind != graph_kind::velocity ? kit::make_row("для определения  энергии"_cp)
        : purpose                    ? *purpose
                  : kit::make_row("для определения  скорости"_cp),
        // The double arrow: the cursor moves left and right.
        kit::make_row("# - перемещение курсора"_cp, "<", "#                      "),
        kit::make_row("Enter - выбор точки, Esc - выход"_cp, {},
                      "Enter                Esc        ")};
    return {rows, edge, BOTTOM_HINT_TOP - ABOVE_HINT};
}

key_hint_box key_hint_box::rejection_hint(std::int16_t edge) {
    const std::array<kit::marked_text, 5> rows = {
        kit::make_row("Выберите точку для отбрасывания"_cp),
        // The double arrow, the up and the down arrow: the keys that move the cursor.
        kit::make_row("# ##- перемещение курсора"_cp, "<^|", "# ##                     "),
        kit::make_row("Enter - выбор точки, Esc - выход"_cp, {},
                      "Enter                Esc        "),
        kit::make_row("F2 - изменить масштаб"_cp, {}, "F1                    "),
        kit::make_row("F3 - вернуть прежний масшаб"_cp, {}, "F2                         ")};
    // This bottom edge is measured from the last screen row, not from the top of the hint line as
    // for the interval prompt, so the box reaches lower.
    return {rows, edge, kit::last_row - ABOVE_LAST_ROW};
}

void key_hint_box::draw() {
    kit::message_box(rows_, count_, kit::box_mode::keep, HINT_COLOURS, window_, background_);
}

// Meant for a box made by interval_prompt: it writes into the first row at a fixed place, whatever
// that row says, and would spoil the text of the rejection hint.
void key_hint_box::ask_for(interval_point which) {
    const std::string_view word = which == interval_point::first ? first_word : second_word;
    // Six letters go to positions 9 to 14, right after the nine characters of prompt_start; the
    // rest of the row is untouched.
    for (std::size_t i = 0; i < word.size(); ++i)
        rows_[0].text[prompt_start.size() + i] = word[i];
    // Uses the same window and background as draw, so the box must already be on the screen.
    kit::message_box(rows_, count_, kit::box_mode::redraw, HINT_COLOURS, window_, background_);
}

void key_hint_box::remove() {
    kit::message_box(rows_, count_, kit::box_mode::remove, HINT_COLOURS, window_, background_);
}

} // namespace processing
