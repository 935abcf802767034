#include <algorithm>
#include <array>

#include "calculator/calculator.h"
#include "kit/keys.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/pointer_targets.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace calc {

namespace {

// A record for laying a row out alone: x1 = y1 = 0, no centring, no margin: its x2 is the row's
// width.
constexpr kit::window_record row_window() {
    return kit::window_record::at(0, 0, 0, 0);
}

// The rows' colours: light grey text straight on the black window; their own boxes do not show.
constexpr kit::box_colours row_colours{.fill = 0, .text = 7, .mark = 12, .border = 0, .restore = 7};

void draw_row(const kit::marked_text& row, kit::box_mode mode, kit::window_record& w) {
    kit::message_box(std::span(&row, 1), 1, mode, row_colours, w);
}

} // namespace

void open_calculator(calculator& c) {
    static constexpr kit::marked_text help = kit::make_row(
        "Используйте:0-9, +, -, /, *, ^, (, ),sin,cos,tan,exp,log   ESC -выход"_cp, "^"_cp);
    static constexpr kit::marked_text label = kit::make_row("Ввод:"_cp);

    const std::int16_t cx = c.calc_position_.x;
    const std::int16_t cy = c.calc_position_.y;
    const auto bottom = static_cast<std::int16_t>(cy + 3 * kit::line_height + 26);

    kit::window_record label_window = row_window();
    draw_row(label, kit::box_mode::layout, label_window);
    kit::window_record help_window = row_window();
    draw_row(help, kit::box_mode::layout, help_window);
    const auto right = static_cast<std::int16_t>(
        std::max<std::int16_t>(static_cast<std::int16_t>(65 * kit::symbol_width + label_window.x2),
                               help_window.x2) +
        cx + 12);

    // Opened again while shown, the window is redrawn over itself: the screen under it is kept.
    if (!c.calculator_shown_) c.calc_saved_background_ = plat::save_image(cx, cy, right, bottom);
    c.calculator_shown_ = true;

    plat::set_colour(0);
    plat::bar(cx, cy, right, bottom);
    plat::set_colour(9);
    plat::rectangle(cx, cy, right, bottom);
    plat::rectangle(cx + 1, cy + 1, right - 1, bottom - 1);

    help_window =
        kit::window_record::centred_across(cx, right, static_cast<std::int16_t>(cy + 4), 0, 0);
    draw_row(help, kit::box_mode::draw, help_window);

    label_window = kit::window_record::at(static_cast<std::int16_t>(cx + 6),
                                          static_cast<std::int16_t>(help_window.y2 + 4), 0, 0);
    draw_row(label, kit::box_mode::draw, label_window);

    c.calc_message_area_ = {.x = static_cast<std::int16_t>(cx + 6),
                            .y = static_cast<std::int16_t>(label_window.y2 + 4),
                            .right = static_cast<std::int16_t>(right - 6),
                            .bottom = static_cast<std::int16_t>(bottom - 2)};

    // As in an input field: a press on the window leaves the caret where the keys put it, a press
    // off it is the calculator's way out, Esc.
    const kit::pointer_area window{cx, cy, right, bottom};
    const plat::pointer_scope pointer(
        [&](const kit::pointer_action& action) {
            if (action.kind != kit::pointer_kind::press) return kit::common_pointer_keys(action);
            if (window.contains(action.x, action.y)) return std::vector<std::uint16_t>{};
            return std::vector<std::uint16_t>{
                kit::key_word(kit::keys::esc, kit::keys::esc_character)};
        },
        {});
    calc_line_editor(static_cast<std::int16_t>(label_window.x2 + 3), label_window.y1,
                     c.calc_message_area_);
}

} // namespace calc
