/*
 * Condenses an experiment's rows into one series entry, keeps a bounded list of entries and draws
 * the latest as a table. impact_entry computes statistics for every column, including the two
 * ratios that the table leaves out. The table fixes its column positions once from sample text and
 * then moves the same boxes down row by row, taking the row's height from the first cell.
 */
#include "works/impact/impact_series.h"

#include <algorithm>
#include <cstdio>

#include "kit/kit.h"
#include "platform/raster/screen.h"

namespace lab {

namespace {

constexpr int SHOWN_ROWS = 8;

// Blue boxes with light grey text, the symbols in white; empty cells blue, each row framed white,
// as the other works' tables.
constexpr kit::box_colours CELL_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 1, .restore = 7};
constexpr std::int16_t EMPTY_CELL = 1;
constexpr std::int16_t ROW_FRAME = 15;
constexpr std::int16_t CELL_MARGIN = 4;
constexpr std::int16_t CELL_GAP = 2;

// A number format and the characters that fill its $ places, in order.
struct cell_text {
    const char* format;
    std::string_view specials;
};

constexpr cell_text ratio_cell{" m$/m$=%5.2f", "21"};
// The order here is the order on screen. The minimum widths keep usual values as wide as the zeros
// the columns are laid out with; u1 has one place more, which leaves room for a minus sign.
constexpr std::array<std::pair<impact_column, cell_text>, REPORTED_COLUMNS> value_cells = {{
    {impact_column::v1, {"v$=%5.3f", "1"}},
    {impact_column::u1, {"u$=%6.3f", "1"}},
    {impact_column::u2, {"u$=%5.3f", "2"}},
    {impact_column::momentum_before, {"p=%6.4f", ""}},
    {impact_column::momentum_after, {"p'=%6.4f", ""}},
    {impact_column::energy_ratio, {"K'/K=%5.3f", ""}},
    {impact_column::restitution, {"e=%5.2f", ""}},
}};

kit::marked_text cell(const cell_text& t, double value) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), t.format, value);
    return kit::make_row(text.data(), t.specials);
}

} // namespace

impact_series_entry impact_entry(std::span<const impact_row> rows, impact_masses m) {
    impact_series_entry e;
    e.m2 = m.m2;
    // m1 must not be 0.
    e.k = m.m2 / m.m1;
    // Runs over the enum by number, so IMPACT_COLUMNS must equal the count of enumerators and
    // their values must stay consecutive from 0.
    for (int c = 0; c < IMPACT_COLUMNS; ++c)
        e.columns[std::size_t(c)] = column_statistics(rows, static_cast<impact_column>(c), m);
    return e;
}

void add_impact_entry(impact_series& series, const impact_series_entry& entry) {
    if (series.count == IMPACT_SERIES_CAPACITY) {
        // Entries 1 to 19 move to 0 to 18; the count drops to 19, so the new entry lands in the
        // freed last place.
        std::shift_left(series.entries.begin(), series.entries.end(), 1);
        --series.count;
    }
    series.entries[std::size_t(series.count++)] = entry;
}

void show_impact_table(const impact_series& s, std::int16_t top) {
    static constexpr kit::marked_text title =
        kit::make_row("            Вы провели следующие эксперименты             "_cp);
    kit::window_record title_box = kit::window_record::centred_across(0, 640, top, 6, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, CELL_COLOURS, title_box);

    // The columns are laid out once, with zeros, and keep those places in every row.
    std::array<kit::window_record, REPORTED_COLUMNS + 1> columns{};
    std::int16_t left = 5;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The top edge is 0 for now, as only the horizontal places matter in this pass; y1 is set
        // for each row later.
        columns[c] = kit::window_record::at(left, 0, CELL_MARGIN, CELL_GAP);
        const kit::marked_text zeros = cell(c == 0 ? ratio_cell : value_cells[c - 1].second, 0.0);
        kit::message_box({&zeros, 1}, 1, kit::box_mode::layout, CELL_COLOURS, columns[c]);
        // The next column starts on the right edge of this one, so a wider format pushes all later
        // columns to the right.
        left = columns[c].x2;
    }
    // Set only after the layout, when x1 and x2 hold the places to keep.
    for (kit::window_record& column : columns)
        column.centre_x = -2;
    const std::int16_t row_right = columns.back().x2;

    // Keeps the loop inside the array whatever count holds.
    const int count = std::clamp(s.count, 0, IMPACT_SERIES_CAPACITY);
    std::int16_t row_top = title_box.y2;
    // With 11 entries the rows are 3 to 10; with 5 the difference is negative and the table starts
    // at 0.
    for (int i = std::max(count - SHOWN_ROWS, 0); i < count; ++i) {
        const impact_series_entry& e = s.entries[std::size_t(i)];
        kit::window_record& ratio = columns[0];
        ratio.y1 = row_top;
        const kit::marked_text first = cell(ratio_cell, e.k);
        kit::message_box({&first, 1}, 1, kit::box_mode::draw, CELL_COLOURS, ratio);
        // The ratio cell is drawn first because it is present in every row and its bottom edge
        // sets the height for empty cells.
        const std::int16_t row_bottom = ratio.y2;
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const auto& [column, text] = value_cells[c - 1];
            const impact_statistics& st = e[column];
            kit::window_record& box = columns[c];
            box.y1 = row_top;
            if (st.count == 0) {
                plat::set_colour(EMPTY_CELL);
                // An empty cell has no text to size a box from, so its area is filled directly
                // between the column's edges.
                plat::bar(box.x1, row_top, box.x2, row_bottom);
                continue;
            }
            const kit::marked_text value = cell(text, st.mean);
            kit::message_box({&value, 1}, 1, kit::box_mode::draw, CELL_COLOURS, box);
        }
        plat::set_colour(ROW_FRAME);
        // Drawn after the cells, which would otherwise paint over the frame.
        plat::rectangle(ratio.x1, row_top, row_right, row_bottom);
        // One pixel lower, so that neighbouring frames do not share a line.
        row_top = static_cast<std::int16_t>(row_bottom + 1);
    }
}

} // namespace lab
