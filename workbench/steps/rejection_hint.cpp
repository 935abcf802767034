/*
 * Holds a fixed five-row key hint and shows it in a window right of the given edge. draw() keeps
 * the screen under the window in background_, which remove() needs to put it back, so the two
 * calls belong in that order.
 */
#include "workbench/steps/rejection_hint.h"

#include "kit/lab_palette.h"
#include "kit/metrics.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr kit::box_colours HINT_COLOURS = kit::palette::readout;
constexpr std::int16_t ABOVE_LAST_ROW = 10;

} // namespace

// In the cursor row the three '#' signs stand for the three characters of "<^|", in order. In the
// Enter row the last string has the key names at the same columns as the text, so rewording that
// row means re-spacing it too.
rejection_hint::rejection_hint(std::int16_t edge)
    : rows_{kit::make_row("Выберите точку для отбрасывания"_cp),
            // The double arrow, the up and the down arrow: the keys that move the cursor.
            kit::make_row("# ##- перемещение курсора"_cp, "<^|", "# ##                     "),
            kit::make_row("Enter - выбор точки, Esc - выход"_cp, {},
                          "Enter                Esc        "),
            kit::make_row("F2 - изменить масштаб"_cp, {}, "F1                    "),
            kit::make_row("F3 - вернуть прежний масшаб"_cp, {}, "F2                         ")},
      window_{.x1 = 0,
              .y1 = -1,
              .y2 = kit::last_row - ABOVE_LAST_ROW,
              .centre_x = 1,
              .area_left = edge,
              .area_right = 640,
              .margin = 6,
              .gap = 4} {}

void rejection_hint::draw() {
    kit::message_box(rows_, 5, kit::box_mode::keep, HINT_COLOURS, window_, background_);
}

void rejection_hint::remove() {
    kit::message_box(rows_, 5, kit::box_mode::remove, HINT_COLOURS, window_, background_);
}

} // namespace processing
