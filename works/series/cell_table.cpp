#include "works/series/cell_table.h"

#include <algorithm>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace lab {

namespace {

// Blue boxes with light grey text, the symbols in white; empty cells blue, each row framed white.
constexpr kit::box_colours CELL_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 1, .restore = 7};
constexpr std::int16_t EMPTY_CELL = 1;
constexpr std::int16_t ROW_FRAME = 15;

} // namespace

void show_cell_table(std::span<const std::array<table_cell, 4>> rows,
                     const std::array<table_cell, 4>& widest, std::int16_t top) {
    static constexpr kit::marked_text title =
        kit::make_row("            Вы провели следующие эксперименты             "_cp);
    kit::window_record title_box = kit::window_record::centred_across(0, 640, top, 6, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, CELL_COLOURS, title_box);

    // The widest cells at the plane's margin, narrower where four of them would pass the
    // screen's right edge.
    std::array<kit::window_record, 4> columns{};
    for (std::int16_t margin = 6; margin >= 1; --margin) {
        std::int16_t left = 5;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            columns[c] = kit::window_record::at(left, 0, margin, 2);
            const kit::marked_text cell = kit::make_row(widest[c].text, widest[c].specials);
            kit::message_box({&cell, 1}, 1, kit::box_mode::layout, CELL_COLOURS, columns[c]);
            columns[c].centre_x = -2;
            left = columns[c].x2;
        }
        if (columns.back().x2 <= kit::screen_max_x) break;
    }
    const std::int16_t row_right = columns.back().x2;

    std::int16_t row_top = title_box.y2;
    for (const std::array<table_cell, 4>& row : rows) {
        // The row is as high as its highest cell; a lower one is filled blue under its box.
        std::int16_t row_bottom = row_top;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!row[c].filled) continue;
            kit::window_record box = columns[c];
            box.y1 = row_top;
            const kit::marked_text cell = kit::make_row(row[c].text, row[c].specials);
            kit::message_box({&cell, 1}, 1, kit::box_mode::layout, CELL_COLOURS, box);
            row_bottom = std::max(row_bottom, box.y2);
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            kit::window_record& column = columns[c];
            column.y1 = row_top;
            plat::set_colour(EMPTY_CELL);
            plat::bar(column.x1, row_top, column.x2, row_bottom);
            if (!row[c].filled) continue;
            const kit::marked_text cell = kit::make_row(row[c].text, row[c].specials);
            kit::message_box({&cell, 1}, 1, kit::box_mode::draw, CELL_COLOURS, column);
        }
        plat::set_colour(ROW_FRAME);
        plat::rectangle(columns[0].x1, row_top, row_right, row_bottom);
        row_top = static_cast<std::int16_t>(row_bottom + 1);
    }
}

} // namespace lab
