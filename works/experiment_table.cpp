#include "works/experiment_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "kit/kit.h"
#include "platform/raster/screen.h"

namespace lab {

namespace {

constexpr int SHOWN_ROWS = 8;
constexpr int MAX_COLUMNS = 4;

// Blue boxes with light grey text, the symbols in white; empty cells blue, each row framed white.
constexpr kit::box_colours CELL_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 1, .restore = 7};
constexpr std::int16_t EMPTY_CELL = 1;
constexpr std::int16_t ROW_FRAME = 15;

struct cell_text {
    const char* format;
    std::string_view specials;
};

// By variant (0 rolling, 1 sliding): the angle (with the theory when rolling), the result of the
// displacement processing, that of the velocity processing and, when sliding, the friction force.
struct table_texts {
    int columns;
    std::array<cell_text, MAX_COLUMNS> cells;
};

constexpr table_texts rolling_texts{3,
                                    {{{" #=%5.2f град, a$$$$=%9.2e м/с%%,"_cp.c_str(), "fтеор2"_cp},
                                      {"a$= %9.2e м/с%%"_cp.c_str(), "12"},
                                      {"a$= %9.2e м/с%%"_cp.c_str(), "22"},
                                      {"", ""}}}};
// The sliding angle cell is given the theory too, and does not show it.
constexpr table_texts sliding_texts{4,
                                    {{{" $#=%5.2f%%град,"_cp.c_str(), " f"},
                                      {"##$=%9.2e%%", "mu1"},
                                      {"##$=%9.2e%%", "mu2"},
                                      {"F$$=%9.2e Н%%"_cp.c_str(), "тр "_cp}}}};

kit::marked_text cell(const cell_text& t, double a, double b = 0.0) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), t.format, a, b);
    return kit::make_row(text.data(), t.specials);
}

// One value cell of a row: its box, or an empty blue cell when the experiment stored nothing
// for it.
void draw_value(const cell_text& t, kit::window_record& column, std::int16_t row_top,
                std::int16_t row_bottom, bool has_value, float value) {
    column.y1 = row_top;
    if (!has_value) {
        plat::set_colour(EMPTY_CELL);
        plat::bar(column.x1, row_top, column.x2, row_bottom);
        return;
    }
    const kit::marked_text row = cell(t, value);
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, CELL_COLOURS, column);
}

} // namespace

void show_experiment_table(const experiment_series& s, std::int16_t variant, std::int16_t top) {
    static constexpr kit::marked_text title =
        kit::make_row("            Вы провели следующие эксперименты             "_cp);
    kit::window_record title_box = kit::window_record::centred_across(0, 640, top, 6, 4);
    kit::message_box({&title, 1}, 1, kit::box_mode::draw, CELL_COLOURS, title_box);

    const table_texts& texts = variant == 1 ? sliding_texts : rolling_texts;
    // The columns are laid out once, with zeros, and keep those places in every row.
    std::array<kit::window_record, MAX_COLUMNS> columns{};
    std::int16_t left = 5;
    for (int c = 0; c < texts.columns; ++c) {
        columns[c] = kit::window_record::at(left, 0, 6, 2);
        const kit::marked_text zeros = cell(texts.cells[c], 0.0, 0.0);
        kit::message_box({&zeros, 1}, 1, kit::box_mode::layout, CELL_COLOURS, columns[c]);
        left = columns[c].x2;
    }
    for (int c = 0; c < texts.columns; ++c)
        columns[c].centre_x = -2;
    const std::int16_t row_right = columns[texts.columns - 1].x2;

    const int count = std::clamp<int>(s.series_count, 0, SERIES_CAPACITY);
    std::int16_t row_top = title_box.y2;
    for (int i = std::max(count - SHOWN_ROWS, 0); i < count; ++i) {
        kit::window_record& angle = columns[0];
        angle.y1 = row_top;
        const kit::marked_text first =
            cell(texts.cells[0], s.entries[i].angle, s.entries[i].accel_theory);
        kit::message_box({&first, 1}, 1, kit::box_mode::draw, CELL_COLOURS, angle);
        const std::int16_t row_bottom = angle.y2;
        draw_value(texts.cells[1], columns[1], row_top, row_bottom, s.entries[i].has_disp,
                   s.entries[i].disp_mean);
        draw_value(texts.cells[2], columns[2], row_top, row_bottom, s.entries[i].has_vel,
                   s.entries[i].vel_mean);
        if (texts.columns == MAX_COLUMNS)
            draw_value(texts.cells[3], columns[3], row_top, row_bottom, s.entries[i].has_fric,
                       s.entries[i].fric_mean);
        plat::set_colour(ROW_FRAME);
        plat::rectangle(angle.x1, row_top, row_right, row_bottom);
        row_top = static_cast<std::int16_t>(row_bottom + 1);
    }
}

} // namespace lab
