#include "workbench/steps/results_tables.h"

#include <algorithm>
#include <vector>

#include "kit/ask_beside.h"
#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/pointer_targets.h"
#include "platform/raster/screen.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/results_rows.h"
#include "workbench/steps/results_table_layout.h"
#include "workbench/steps/results_table_texts.h"

namespace processing {

namespace {

constexpr std::int16_t SCREEN_COLOUR = 7;
constexpr kit::box_colours CELL_COLOURS = kit::palette::field;
// The text of a cell is drawn in a box without a border of its own: the cell's border is drawn
// around the whole line, which may be higher than the text needs.
constexpr kit::box_colours CELL_TEXT_COLOURS{
    .fill = 15, .text = 0, .mark = 12, .border = 15, .restore = 7};
constexpr std::int16_t SELECTED_FRAME = 12;

constexpr kit::box_colours QUESTION_COLOURS = kit::palette::question;
constexpr kit::yes_no_colours CHOICE_COLOURS = kit::palette::choice;

// x1..x2 over the band, filled, with its text (none for an empty cell) and its border.
void draw_cell(std::int16_t x1, std::int16_t x2, cell_band band, const kit::marked_text* text) {
    plat::set_colour(CELL_COLOURS.fill);
    plat::bar(x1, band.top, x2, band.bottom);
    if (text) {
        kit::window_record w{.x1 = x1,
                             .x2 = x2,
                             .centre_x = -2,
                             .centre_y = 1,
                             .area_top = band.top,
                             .area_bottom = band.bottom,
                             .margin = CELL_MARGIN,
                             .gap = CELL_GAP};
        kit::message_box({text, 1}, 1, kit::box_mode::draw, CELL_TEXT_COLOURS, w);
    }
    plat::set_colour(CELL_COLOURS.border);
    plat::rectangle(x1, band.top, x2, band.bottom);
}

void draw_cell(std::int16_t x1, std::int16_t x2, cell_band band, const kit::marked_text& text) {
    draw_cell(x1, x2, band, &text);
}

// The deletion question centred on the screen, the yes/no choice beside it at the same top,
// preset to "Нет"; both are gone afterwards. True for "Да".
bool confirm_deletion() {
    const kit::marked_text question = deletion_question();
    return kit::ask_beside({&question, 1}, kit::window_record::centred(0, 640, 0, 350, 10, 6),
                           {QUESTION_COLOURS, CHOICE_COLOURS}, {.gap = 2}, 1) == 0;
}

// One showing of the tables: the page, the selected row and what the cells are drawn from.
class results_screen {
  public:
    results_screen(results_tables& results, std::int16_t top, const work_description& work)
        : results_(results), top_(top), columns_(work.result_columns) {}

    // The whole table from its first page, laid out afresh for the rows there are now.
    void draw_from_first_page() {
        statistics_ = results_statistics_of(results_.view(), results_.result_rows, columns_);
        layout_ = lay_out_results_table(results_.view(), results_.result_rows, statistics_,
                                        columns_, top_);
        first_row_ = 0;
        slot_ = 0;
        plat::set_colour(SCREEN_COLOUR);
        plat::bar(0, top_, kit::last_column, kit::last_row);
        draw_titles();
        draw_page();
        const auto hints = key_hints();
        kit::message_box(hints, 2, kit::box_mode::draw, CELL_COLOURS, layout_.hints);
    }

    void move_selection(int step) {
        const int last = std::min(rows() - first_row_ - 1, PAGE_ROWS - 1);
        if (last < 0) return;
        frame_selected(false);
        slot_ += step;
        if (slot_ < 0) slot_ = last;
        if (slot_ > last) slot_ = 0;
        frame_selected(true);
    }

    void page_back() {
        if (first_row_ < PAGE_ROWS) return;
        first_row_ -= PAGE_ROWS;
        slot_ = 0;
        draw_page();
    }

    void page_forward() {
        if (first_row_ + PAGE_ROWS >= rows()) return;
        first_row_ += PAGE_ROWS;
        slot_ = 0;
        draw_page();
    }

    void offer_deletion() {
        if (rows() < 1 || !confirm_deletion()) return;
        delete_result_row(results_.view(), results_.result_rows, results_.result_recorded,
                          first_row_ + slot_);
        draw_from_first_page();
    }

    // The page's filled rows, where a press selects the row.
    std::vector<kit::pointer_area> row_areas() const {
        std::vector<kit::pointer_area> areas;
        const int shown = std::min(rows() - first_row_, PAGE_ROWS);
        for (int s = 0; s < shown; ++s)
            areas.push_back({layout_.column_x[0], layout_.rows[std::size_t(s)].top, layout_.right(),
                             layout_.rows[std::size_t(s)].bottom});
        return areas;
    }

    // The arrows from the selected row to slot `s` of the page.
    std::vector<std::uint16_t> keys_to(int s) const {
        return kit::moves_to(slot_, s, kit::keys::up, kit::keys::down, false);
    }

  private:
    int rows() const { return used_row_count(results_.result_rows); }

    std::span<const result_column> columns() const { return columns_; }

    void draw_titles() {
        const auto& x = layout_.column_x;
        draw_cell(x[0], x[1], layout_.titles, number_title());
        for (std::size_t c = 0; c < columns().size(); ++c)
            draw_cell(x[c + 1], x[c + 2], layout_.titles, columns()[c].title);
    }

    void draw_page() {
        const auto& x = layout_.column_x;
        for (int s = 0; s < PAGE_ROWS; ++s) {
            const int r = first_row_ + s;
            const cell_band band = layout_.rows[s];
            const bool filled = r < rows();
            if (filled)
                draw_cell(x[0], x[1], band, number_cell(r + 1));
            else
                draw_cell(x[0], x[1], band, nullptr);
            for (std::size_t c = 0; c < columns().size(); ++c) {
                const result_column& texts = columns()[c];
                const result_row* row = filled ? &results_.view()[texts.table][r] : nullptr;
                if (row && row->used == 1)
                    draw_cell(x[c + 1], x[c + 2], band, row_cell(texts, *row));
                else
                    draw_cell(x[c + 1], x[c + 2], band, nullptr);
            }
        }
        draw_statistics();
        // With no rows left there is nothing to select.
        if (rows() > 0) frame_selected(true);
    }

    void draw_statistics() {
        const auto& x = layout_.statistics_x;
        draw_cell(x[0], x[1], layout_.mean, mean_label());
        draw_cell(x[0], x[1], layout_.error, error_label());
        for (std::size_t c = 0; c < columns().size(); ++c) {
            const result_column& texts = columns()[c];
            const column_statistics& s = table_statistics(statistics_, texts.table);
            if (s.count > 0) {
                draw_cell(x[c + 1], x[c + 2], layout_.mean, mean_cell(texts, s.mean));
                draw_cell(x[c + 1], x[c + 2], layout_.error, error_cell(texts, s.rms));
            } else {
                draw_cell(x[c + 1], x[c + 2], layout_.mean, nullptr);
                draw_cell(x[c + 1], x[c + 2], layout_.error, nullptr);
            }
        }
    }

    // Twice round the selected row, on its border and one pixel inside; taken off, the inside
    // is the cells' fill again and every cell of the row gets its own border back.
    void frame_selected(bool on) {
        const cell_band band = layout_.rows[slot_];
        const std::int16_t left = layout_.column_x[0];
        const std::int16_t right = layout_.right();
        plat::set_colour(on ? SELECTED_FRAME : CELL_COLOURS.fill);
        plat::rectangle(left + 1, band.top + 1, right - 1, band.bottom - 1);
        if (on) {
            plat::set_colour(SELECTED_FRAME);
            plat::rectangle(left, band.top, right, band.bottom);
            return;
        }
        plat::set_colour(CELL_COLOURS.border);
        for (int c = 0; c <= layout_.value_columns; ++c)
            plat::rectangle(layout_.column_x[c], band.top, layout_.column_x[c + 1], band.bottom);
    }

    results_tables& results_;
    std::int16_t top_;
    std::span<const result_column> columns_;
    results_statistics statistics_;
    results_table_layout layout_;
    int first_row_ = 0; // 0 or 5
    int slot_ = 0;      // the selected row of the page
};

} // namespace

void show_results(results_tables& results, const kit::window_record& workbench_bar,
                  const work_description& work) {
    plat::set_drawing_page(0);
    const plat::saved_image strip = plat::save_image(0, 0, workbench_bar.x2, workbench_bar.y2);
    plat::set_drawing_page(1);
    plat::set_colour(SCREEN_COLOUR);
    plat::bar(0, 0, kit::last_column, kit::last_row);
    plat::put_image(0, 0, strip);

    results_screen screen(results, static_cast<std::int16_t>(workbench_bar.y2 + 1), work);
    screen.draw_from_first_page();
    plat::set_displayed_page(1);

    // A press on a row is the arrows to it; the wheel turns the pages.
    std::vector<kit::pointer_area> rows = screen.row_areas();
    plat::pointer_scope pointer(
        [&](const kit::pointer_action& action) {
            if (action.kind != kit::pointer_kind::press)
                return kit::common_pointer_keys(action, true);
            const int row = kit::area_at(rows, action.x, action.y);
            return row < 0 ? std::vector<std::uint16_t>{} : screen.keys_to(row);
        },
        rows);
    while (true) {
        if (std::vector<kit::pointer_area> now = screen.row_areas(); now != rows) {
            rows = std::move(now);
            pointer.set_areas(rows);
        }
        std::int16_t scan = 0;
        std::int16_t character = 0;
        kit::read_script_key(scan, character);
        if (scan == kit::keys::up)
            screen.move_selection(-1);
        else if (scan == kit::keys::down)
            screen.move_selection(1);
        else if (scan == kit::keys::page_up)
            screen.page_back();
        else if (scan == kit::keys::page_down)
            screen.page_forward();
        else if (character == kit::keys::enter_character)
            screen.offer_deletion();
        else if (character == kit::keys::esc_character)
            break;
    }
    plat::set_displayed_page(0);
    plat::set_drawing_page(0);
}

} // namespace processing
