#include "works/course/course_bar.h"

#include "experiment/prompt_colours.h"
#include "kit/ask_beside.h"
#include "kit/lab_palette.h"
#include "kit/menu_bar.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "platform/raster/screen.h"
#include "works/course/course_colours.h"

namespace lab {

namespace {

// As many as a bar may have labels.
constexpr auto NO_KEY_LETTERS = [] {
    std::array<std::int16_t, 15> none{};
    none.fill(-1);
    return none;
}();

// The bar with its hint line stands on the last row, centred across the screen.
constexpr kit::window_record BAR_WINDOW{
    .y1 = -1, .y2 = 349, .centre_x = 1, .area_left = 0, .area_right = 640, .margin = 10, .gap = 2};

void show_no_plots() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили ни одного"_cp),
        kit::make_row("результата для построения зависимости"_cp), kit::make_row(""),
        kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::message_box(rows, 4, kit::box_mode::wait, PROMPT_COLOURS, w);
}

bool confirm_leaving() {
    static constexpr kit::marked_text question =
        kit::make_row("Вы действительно закончили выполнение работы?"_cp);
    // Right of the question, centred on its height.
    return kit::ask_beside({&question, 1}, kit::window_record::centred(0, 639, 0, 350, 6, 4),
                           {kit::palette::question, kit::palette::choice},
                           {.gap = 2, .centred = true}, 1) == 0;
}

} // namespace

std::optional<std::int16_t> course_bar::run(const course_menu& menu, bool has_series,
                                            const std::function<void()>& plot) {
    const auto items = static_cast<std::int16_t>(menu.labels.size());
    const auto plots = static_cast<std::int16_t>(items - 2);
    const auto exit = static_cast<std::int16_t>(items - 1);
    kit::menu_bar_state bar(false);
    auto draw = [&](kit::bar_phase phase) {
        kit::menu_bar(bar, items, menu.labels, menu.hints, NO_KEY_LETTERS, exit, choice_, phase,
                      course_colours::bottom_bar, window_);
    };
    window_ = BAR_WINDOW;
    draw(kit::bar_phase::layout);
    // The hint line as it was before the bar: a choice leaves its hint shown, and the bar, running
    // again, would draw the next hint over what is left of it.
    const auto hint_top =
        static_cast<std::int16_t>(window_.y1 + window_.gap + kit::line_height + 1);
    const plat::saved_image under_hint =
        plat::save_image(0, hint_top, kit::screen_max_x, window_.y2);
    draw(kit::bar_phase::draw);
    for (bool chosen_before = false;; chosen_before = true) {
        if (chosen_before) plat::put_image(0, hint_top, under_hint);
        draw(kit::bar_phase::run);
        if (choice_ >= 0 && choice_ < plots) return choice_;
        if (choice_ == plots) {
            if (has_series)
                plot();
            else
                show_no_plots();
        } else if (!has_series || confirm_leaving()) {
            return std::nullopt;
        }
    }
}

} // namespace lab
