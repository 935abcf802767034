/*
 * Draws the latest entries of the series as a table whose column positions are fixed before the
 * first row. A layout pass with zeros finds each column's edges; then every row starts with its
 * radius cell, whose bottom edge after drawing gives the height for empty cells and for the white
 * frame. The window records of the columns are reused from row to row, with their tops moved down,
 * so the radius cell has to be drawn before the others.
 */
#include "works/fluid/fluid_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "works/fluid/fluid_texts.h"

namespace lab {

namespace {

constexpr std::size_t SHOWN_ROWS = 8;
constexpr std::size_t CELLS = 5;

// The plane's table: blue boxes with light grey text, the symbols in white, empty cells blue,
// each row framed white; the radius of an experiment outside Stokes' law in light red.
constexpr kit::box_colours CELL_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 1, .restore = 7};
constexpr kit::box_colours MARKED_COLOURS{
    .fill = 1, .text = 12, .mark = 15, .border = 1, .restore = 7};
constexpr std::int16_t EMPTY_CELL = 1;
constexpr std::int16_t ROW_FRAME = 15;

// The radius cell ends in a blank subscript: it is then as high as the velocities' cells, and the
// row as high as its cells.
struct cell_text {
    const char* format;
    std::string_view specials;
};

// One format for each column, in column order. The first takes two doubles and a character, the
// others one double; the formats reach snprintf as plain pointers, so a changed format needs its
// call changed too.
constexpr std::array<cell_text, CELLS> TEXTS = {{{"r=%4.2f мм Re=%7.1e%c$"_cp.c_str(), " "},
                                                 {"v$=%8.2e", "1"},
                                                 {"v$=%8.2e", "2"},
                                                 {"F=%8.2e", ""},
                                                 {"#=%8.2e", "n"}}};

kit::marked_text value_cell(const cell_text& t, double value) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), t.format, value);
    return kit::make_row(text.data(), t.specials);
}

kit::marked_text radius_cell(const fluid_entry& e) {
    std::array<char, 100> text{};
    // A radius of 1.5 mm at Re = 2.3 prints as r=1.50 and Re=2.3e+00 with an asterisk; at Re up to
    // 1 a blank takes the asterisk's place, so the text keeps its length.
    std::snprintf(text.data(), text.size(), TEXTS[0].format, double(e.radius_mm),
                  double(e.reynolds), e.outside_stokes() ? '*' : ' ');
    return kit::make_row(text.data(), TEXTS[0].specials);
}

void draw_value(kit::window_record& column, std::int16_t row_top, std::int16_t row_bottom,
                const cell_text& t, const series_result& r) {
    // The column keeps its horizontal place from the layout pass; here its top is set to the
    // current row.
    column.y1 = row_top;
    // An empty cell has no text to give it a height, so it is painted by hand down to the row's
    // bottom.
    if (!r.typed) {
        plat::set_colour(EMPTY_CELL);
        plat::bar(column.x1, row_top, column.x2, row_bottom);
        return;
    }
    const kit::marked_text row = value_cell(t, r.mean);
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, CELL_COLOURS, column);
}

} // namespace

void show_fluid_table(const fluid_series& series, std::int16_t top) {
    static constexpr kit::marked_text title =
        kit::make_row("  Вы провели следующие эксперименты (v в м/с, F в Н, # в Па·с)  "_cp, "n");
    kit::window_record title_box = kit::window_record::centred_across(0, 640, top, 6, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, CELL_COLOURS, title_box);

    // The columns are laid out once, with zeros, each from the previous one's right edge.
    std::array<kit::window_record, CELLS> columns{};
    std::int16_t left = 5;
    for (std::size_t c = 0; c < CELLS; ++c) {
        columns[c] = kit::window_record::at(left, 0, 6, 2);
        // Zeros can stand for real values because the formats have fixed widths: 0.00e+00 and
        // 1.25e-02 both take eight characters.
        const kit::marked_text zeros = c == 0 ? radius_cell({}) : value_cell(TEXTS[c], 0.0);
        kit::message_box({&zeros, 1}, 1, kit::box_mode::layout, CELL_COLOURS, columns[c]);
        columns[c].centre_x = -2;
        left = columns[c].x2;
    }
    const std::int16_t row_right = columns[CELLS - 1].x2;

    std::int16_t row_top = title_box.y2;
    bool marked = false;
    for (const fluid_entry& e : series.last(SHOWN_ROWS)) {
        kit::window_record& first = columns[0];
        first.y1 = row_top;
        const kit::marked_text radius = radius_cell(e);
        kit::message_box({&radius, 1}, 1, kit::box_mode::draw,
                         e.outside_stokes() ? MARKED_COLOURS : CELL_COLOURS, first);
        // Read after the draw, since the box's bottom edge is known only then.
        const std::int16_t row_bottom = first.y2;
        draw_value(columns[1], row_top, row_bottom, TEXTS[1], e.velocity_by_displacement);
        draw_value(columns[2], row_top, row_bottom, TEXTS[2], e.velocity_by_velocity);
        draw_value(columns[3], row_top, row_bottom, TEXTS[3], e.drag_force);
        // There is one viscosity column for two fits: the displacement fit is preferred, the
        // velocity fit fills in when that was not typed, and with neither the cell stays empty.
        draw_value(columns[4], row_top, row_bottom, TEXTS[4],
                   e.viscosity_by_displacement.typed ? e.viscosity_by_displacement
                                                     : e.viscosity_by_velocity);
        // The frame comes last because the cells would paint over it. The next row starts one
        // pixel below it, so neighbouring frames do not share a line.
        plat::set_colour(ROW_FRAME);
        plat::rectangle(first.x1, row_top, row_right, row_bottom);
        row_top = static_cast<std::int16_t>(row_bottom + 1);
        marked = marked || e.outside_stokes();
    }
    // Without a marked row there is no asterisk to explain; otherwise row_top already stands below
    // the last row and places the note.
    if (!marked) return;
    const kit::marked_text note = kit::make_row(FLUID_OUTSIDE_STOKES);
    kit::window_record note_box =
        kit::window_record::centred_across(0, 640, static_cast<std::int16_t>(row_top + 5), 6, 4);
    kit::message_box({&note, 1}, 1, kit::box_mode::draw, CELL_COLOURS, note_box);
}

} // namespace lab
