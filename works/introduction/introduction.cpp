/*
 * Builds the screens that come before a work's experiments and collects the student's choices
 * there. Control stays in these functions until a key, a menu choice or an acceptable value
 * arrives. Boxes are stacked by their bottom edges: a drawing function returns the y2 of its
 * window record, and the caller derives the next box's top from it. Menu rows and refusal texts
 * come from the caller, so nothing here depends on a particular work.
 */
#include "works/introduction/introduction.h"

#include "experiment/prompt_colours.h"
#include "kit/input_script.h"
#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "works/course/checked_entry.h"
#include "works/course/course_colours.h"
#include "works/course/work_screen.h"

namespace lab {

namespace {

constexpr int BACKGROUND = course_colours::background;
constexpr kit::box_colours TITLE_COLOURS = kit::palette::title;
constexpr kit::box_colours TEXT_COLOURS = kit::palette::info;
constexpr kit::list_menu_colours MENU_COLOURS = kit::palette::list_menu;

constexpr kit::box_colours ERROR_COLOURS = course_colours::refusal;

// A one-row box centred over the screen width with its top at y; returns its bottom edge.
int centred_box(const kit::marked_text& row, int y, const kit::box_colours& colours) {
    kit::window_record w =
        kit::window_record::centred_across(0, 640, static_cast<std::int16_t>(y), 10, 7);
    // Drawing also completes the record, so y2 holds the bottom edge only after this call.
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours, w);
    return w.y2;
}

} // namespace

void show_introduction(const kit::marked_text& title, std::span<const kit::marked_text> boxes) {
    clear_work_screen();
    int y = centred_box(title, 30, TITLE_COLOURS);
    for (const kit::marked_text& row : boxes)
        y = centred_box(row, y + 20, TEXT_COLOURS);
    kit::window_record prompt = kit::window_record::centred_across(0, 640, -1, 6, 4);
    wait_at_bottom(prompt);
    clear_work_screen();
}

void wait_at_bottom(kit::window_record& prompt) {
    // With the top at -1 the box is placed from its bottom edge, y2. The record belongs to the
    // caller and may carry an earlier layout, so these fields are set on every call.
    prompt.y1 = -1;
    prompt.area_left = 0;
    prompt.y2 = 345;
    const kit::marked_text press = kit::make_row("Нажмите любую клавишу..."_cp);
    kit::message_box({&press, 1}, 1, kit::box_mode::wait, PROMPT_COLOURS, prompt);
}

int draw_setup_title(const kit::marked_text& title) {
    clear_work_screen();
    return centred_box(title, 30, TITLE_COLOURS);
}

int draw_info_box(const kit::marked_text& row, int y) {
    kit::window_record w =
        kit::window_record::centred_across(0, 640, static_cast<std::int16_t>(y), 6, 4);
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, TEXT_COLOURS, w);
    return w.y2;
}

int show_accepted_box(const kit::marked_text& row, int y) {
    const int bottom = draw_info_box(row, y);
    kit::wait_ms(ACCEPTED_SHOWN_MS);
    return bottom;
}

// There is no limit on attempts: only a value for which refusal returns no rows gets out, so a
// kept value that is itself refused is asked for again.
float ask_series_value(int entry_top, const std::function<float()>& enter,
                       const std::function<std::span<const kit::marked_text>(float)>& refusal) {
    float value = enter();
    kit::window_record box{};
    bool shown = false;
    for (auto rows = refusal(value); !rows.empty(); rows = refusal(value)) {
        const auto count = static_cast<std::int16_t>(rows.size());
        // The old box stays visible while the student retypes. It is cleared before box is
        // overwritten, since the next reason may have fewer rows and would leave part of it
        // showing.
        if (shown) kit::clear_window(box, BACKGROUND);
        box = refusal_box(entry_top);
        kit::message_box(rows, count, kit::box_mode::draw, ERROR_COLOURS, box);
        shown = true;
        value = enter();
    }
    if (shown) kit::clear_window(box, BACKGROUND);
    return value;
}

std::optional<int> choose(std::span<const kit::marked_text> header,
                          std::span<const kit::marked_text> items, std::int16_t& selection) {
    const auto count = static_cast<std::int16_t>(items.size());
    // A remembered row may not exist in this menu: 5 with three items opens at row 0.
    std::int16_t row = selection >= 0 && selection < count ? selection : 0;
    kit::window_record menu = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::list_menu(count, header, static_cast<std::int16_t>(header.size()), items, menu,
                   MENU_COLOURS, row, kit::list_style::plain);
    // This test comes before selection is written, so leaving the menu cannot disturb the
    // remembered row; an empty list also ends here.
    if (row < 0 || row >= count) return std::nullopt;
    selection = row;
    return row;
}

} // namespace lab
