/*
 * Draws the table from the top down: a title box, a row of column names, then up to eight
 * experiments. Column widths are measured first, without drawing, and the resulting boxes are
 * reused for every row with a new top edge. Drawing a cell yields its bottom edge, which sizes the
 * blank cells and the row's frame, and the frame in turn sets the top of the next row. This order
 * has to be kept within a row.
 */
#include "works/swing/swing_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace swing {

namespace {

constexpr std::size_t SHOWN_ROWS = 8;
constexpr std::size_t CELLS = 7;

// As the plane's table: blue boxes with light grey text, the symbols in white; empty cells blue,
// each row framed white.
constexpr kit::box_colours CELL_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 1, .restore = 7};
constexpr std::int16_t EMPTY_CELL = 1;
constexpr std::int16_t ROW_FRAME = 15;

// The format must take exactly one double, since value_cell passes nothing else. Its %% prints as
// a single %, the same placeholder as in the name, which takes the blank special.
struct column_text {
    kit::marked_text name;
    const char* format;
};

// The blank special under each % gives every row the height of the one with the square.
const std::array<column_text, CELLS> columns_of_table = {{
    {kit::make_row(" N %", " "), " %2.0f %%"},
    {kit::make_row(" L, м %"_cp, " "), " %5.3f %%"},
    {kit::make_row(" #, град %"_cp, "f "), "  %4.1f   %%"},
    {kit::make_row(" T изм, с %"_cp, " "), "  %6.4f  %%"},
    {kit::make_row(" T мал, с %"_cp, " "), "  %6.4f  %%"},
    {kit::make_row(" T точн, с %"_cp, " "), "  %6.4f   %%"},
    {kit::make_row(" g, м/с% "_cp, "2"), " %6.3f  %%"},
}};

kit::marked_text value_cell(const column_text& c, double value) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), c.format, value);
    return kit::make_row(text.data(), " ");
}

// Only the top edge is set here; message_box leaves the bottom edge in cell.y2, which the caller
// reads.
void draw_cell(const kit::marked_text& row, kit::window_record& cell, std::int16_t top) {
    cell.y1 = top;
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, CELL_COLOURS, cell);
}

} // namespace

void show_swing_table(const swing_series& series, std::int16_t top) {
    static constexpr kit::marked_text title =
        kit::make_row("            Вы провели следующие эксперименты             "_cp);
    kit::window_record title_box = kit::window_record::centred_across(0, 640, top, 6, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, CELL_COLOURS, title_box);

    // Each column as wide as the wider of its name and a value, the row centred on the screen.
    std::array<kit::window_record, CELLS> cells{};
    std::array<std::int16_t, CELLS> widths{};
    int total = 0;
    for (std::size_t c = 0; c < CELLS; ++c) {
        kit::window_record name = kit::window_record::at(0, 0, 6, 2);
        kit::message_box({&columns_of_table[c].name, 1}, 1, kit::box_mode::layout, CELL_COLOURS,
                         name);
        kit::window_record value = kit::window_record::at(0, 0, 6, 2);
        // Zero can stand for any value because the formats pad to a fixed width: 0.0 and 60.0 both
        // take four places under %4.1f. A number too long for its format would not fit the
        // measured column.
        const kit::marked_text zeros = value_cell(columns_of_table[c], 0.0);
        kit::message_box({&zeros, 1}, 1, kit::box_mode::layout, CELL_COLOURS, value);
        widths[c] = std::max<std::int16_t>(name.x2 - name.x1, value.x2 - value.x1);
        total += widths[c];
    }
    // The columns are laid edge to edge, each starting at the x2 of the one before. A total of 600
    // gives a left margin of 20.
    auto left = static_cast<std::int16_t>((640 - total) / 2);
    for (std::size_t c = 0; c < CELLS; ++c) {
        // centre_x -2 keeps the column's edges in every row.
        cells[c] = kit::window_record::at(left, 0, 6, 2);
        cells[c].x2 = static_cast<std::int16_t>(left + widths[c]);
        cells[c].centre_x = -2;
        left = cells[c].x2;
    }
    const std::int16_t row_left = cells.front().x1;
    const std::int16_t row_right = cells.back().x2;

    auto row_top = static_cast<std::int16_t>(title_box.y2);
    // Frames the current row and moves row_top just below it, so it must be called after the row's
    // cells are drawn. The first row starts on the title box's bottom edge.
    auto framed = [&](std::int16_t bottom) {
        plat::set_colour(ROW_FRAME);
        plat::rectangle(row_left, row_top, row_right, bottom);
        row_top = static_cast<std::int16_t>(bottom + 1);
    };
    std::int16_t bottom = row_top;
    for (std::size_t c = 0; c < CELLS; ++c) {
        draw_cell(columns_of_table[c].name, cells[c], row_top);
        bottom = std::max(bottom, cells[c].y2);
    }
    framed(bottom);

    const auto shown = series.last(SHOWN_ROWS);
    // Numbers are positions in the kept series, counted from 1: with 10 entries and 8 shown, the
    // first row is number 3. When a full series drops its oldest entry, the remaining experiments
    // move down by one.
    const std::size_t first_number = series.entries().size() - shown.size() + 1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const series_entry& e = shown[i];
        const table_values theory = theory_of(e);
        const std::array<double, CELLS> values = {
            double(first_number + i), e.length, e.amplitude_deg, e.period.mean, theory.period_small,
            theory.period_exact,      e.g.mean};
        // Number, length, amplitude and theory are known for any entry; the two measured columns
        // depend on a typed value.
        const std::array<bool, CELLS> filled = {true, true, true,     e.period.typed,
                                                true, true, e.g.typed};
        for (std::size_t c = 0; c < CELLS; ++c) {
            if (filled[c]) {
                draw_cell(value_cell(columns_of_table[c], values[c]), cells[c], row_top);
                bottom = cells[c].y2;
            }
        }
        // Blank cells come in a second pass because they need the bottom edge found by drawing the
        // filled ones. The first three columns are filled in every row, so that edge belongs to
        // this row.
        for (std::size_t c = 0; c < CELLS; ++c) {
            if (filled[c]) continue;
            plat::set_colour(EMPTY_CELL);
            plat::bar(cells[c].x1, row_top, cells[c].x2, bottom);
        }
        framed(bottom);
    }
}

} // namespace swing
