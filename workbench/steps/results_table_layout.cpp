/*
 * Computes the geometry of the results table before any of it is drawn. Each text that can appear
 * is laid out as a box of its own, and the largest width per column and height per line are kept.
 * Running sums then turn these sizes into shared border positions, with the statistics needed
 * beforehand because their formatted values count towards the widths. The screen draws from the
 * finished layout, so a change in rows or statistics calls for a new one.
 */
#include "workbench/steps/results_table_layout.h"

#include <algorithm>
#include <span>

#include "kit/message_box.h"
#include "kit/metrics.h"
#include "workbench/steps/results_table_texts.h"

namespace processing {

namespace {

// The outer size of the smallest box around some rows, as the message boxes lay it out.
struct box_extent {
    std::int16_t width = 0;
    std::int16_t height = 0;

    void fit(const kit::marked_text& row) {
        // The box is placed at 0, 0 in layout mode, which only works out the corners in w; their
        // differences are the size.
        kit::window_record w = kit::window_record::at(0, 0, CELL_MARGIN, CELL_GAP);
        kit::message_box({&row, 1}, 1, kit::box_mode::layout, {}, w);
        width = std::max<std::int16_t>(width, static_cast<std::int16_t>(w.x2 - w.x1));
        height = std::max<std::int16_t>(height, static_cast<std::int16_t>(w.y2 - w.y1));
    }
};

// The bottom is also the next band's top, so neighbours share that border row: top 20 and height
// 18 give 20..38, and the next band starts at 38.
cell_band band_below(std::int16_t top, std::int16_t height) {
    return {top, static_cast<std::int16_t>(top + height)};
}

} // namespace

// The result refers into s, so s must outlive it; the fallback is static for the same reason.
const column_statistics& table_statistics(const results_statistics& s, results_table table) {
    static constexpr column_statistics none;
    if (table == results_table::displacement) return s.displacement;
    if (table == results_table::velocity) return s.velocity;
    return s.friction ? *s.friction : none;
}

results_table_layout lay_out_results_table(const_results_view tables, std::int16_t result_rows,
                                           const results_statistics& statistics,
                                           std::span<const result_column> columns,
                                           std::int16_t top) {
    results_table_layout layout;
    // At most three value columns: the arrays below hold four entries, the first taken by the row
    // numbers or labels.
    layout.value_columns = static_cast<int>(columns.size());

    // Widths by column (0 the row numbers) and by statistics cell (0 the labels); heights by line.
    std::array<box_extent, 4> column{};
    std::array<box_extent, 4> statistics_cell{};
    box_extent title_line, row_line, mean_line, error_line;
    auto fit = [](box_extent& across, box_extent& down, const kit::marked_text& row) {
        across.fit(row);
        down.fit(row);
    };

    fit(column[0], title_line, number_title());
    // Measuring up to the capacity keeps this column's width the same however many rows are
    // filled.
    for (int n = 1; n <= RESULT_CAPACITY; ++n)
        fit(column[0], row_line, number_cell(n));
    fit(statistics_cell[0], mean_line, mean_label());
    fit(statistics_cell[0], error_line, error_label());

    const int rows = used_row_count(result_rows);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const result_column& texts = columns[c];
        box_extent& across = column[c + 1];
        fit(across, title_line, texts.title);
        fit(across, row_line, row_cell(texts, {1, 0.0f, 0.0f}));
        // A row may be filled in one table and not in another; the unfilled cell is drawn empty
        // and its fields are not measured.
        for (const result_row& row : tables[texts.table].first(rows))
            if (row.used == 1) fit(across, row_line, row_cell(texts, row));
        const column_statistics& s = table_statistics(statistics, texts.table);
        for (float mean : {0.0f, s.mean})
            fit(statistics_cell[c + 1], mean_line, mean_cell(texts, mean));
        for (float rms : {0.0f, s.rms})
            fit(statistics_cell[c + 1], error_line, error_cell(texts, rms));
    }

    layout.column_x[0] = layout.statistics_x[0] = TABLE_LEFT;
    // Widths 40, 100 and 90 give borders at 5, 45, 145 and 235, the last being what right()
    // returns for two value columns.
    for (int c = 0; c <= layout.value_columns; ++c) {
        layout.column_x[c + 1] = static_cast<std::int16_t>(layout.column_x[c] + column[c].width);
        layout.statistics_x[c + 1] =
            static_cast<std::int16_t>(layout.statistics_x[c] + statistics_cell[c].width);
    }

    layout.titles = band_below(top, title_line.height);
    std::int16_t y = layout.titles.bottom;
    // All five slots get a band even when fewer rows exist, so the statistics lines stay put from
    // page to page.
    for (cell_band& band : layout.rows) {
        band = band_below(y, row_line.height);
        y = band.bottom;
    }
    layout.mean = band_below(y, mean_line.height);
    layout.error = band_below(layout.mean.bottom, error_line.height);

    // Centred across the screen, standing on its last row.
    layout.hints = {.x1 = 0,
                    .y1 = -1,
                    .y2 = kit::last_row,
                    .centre_x = 1,
                    .area_left = 0,
                    .area_right = plat::screen_width,
                    .margin = CELL_MARGIN,
                    .gap = CELL_GAP};
    const auto hints = key_hints();
    // This completes layout.hints in place; the screen later passes the same record to the drawing
    // call.
    kit::message_box(hints, 2, kit::box_mode::layout, {}, layout.hints);
    return layout;
}

} // namespace processing
