#include "workbench/steps/value_entry.h"

#include <algorithm>
#include <array>
#include <optional>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"
#include "workbench/records/results_rows.h"

namespace processing {

namespace {

// Where the number typed for an entry goes.
enum class destination { result_row, angle, theory_accel, series_value, nowhere };

constexpr kit::marked_text g_prompt = kit::make_row("Введите значение ускорения g(м/с%%):"_cp, "2");
constexpr kit::marked_text viscosity_prompt =
    kit::make_row("Введите значение вязкости #(Па·с):"_cp, "n");
constexpr kit::marked_text mu_prompt =
    kit::make_row("Введите значение коэффициента трения ##:"_cp, "mu");

struct value_prompt {
    kit::marked_text prompt;
    destination goes_to;
    // The second field, edited after the value (g, or the viscosity); null when there is none.
    const kit::marked_text* second;
    bool with_hint; // the calculator hint stands under the fields
    bool asks_g() const { return second != nullptr; }
};

// By entry_kind. The texts are shown as written, their misspellings included.
constexpr std::array<value_prompt, 20> prompts = {{
    {kit::make_row("Введите значение начальной скорости V$(м/с):"_cp, "0"), destination::result_row,
     &g_prompt, true},
    {kit::make_row("Введите значение ускорения a(м/с%%):"_cp, "2"), destination::result_row,
     nullptr, false},
    {kit::make_row("Введите значение коэффициента трения ##:"_cp, "mu"), destination::result_row,
     nullptr, true},
    {kit::make_row("Enter the lenght of inclined plane l:"), destination::nowhere, nullptr, false},
    {kit::make_row("Введите угол наклонной плоскости # (0-50 град):"_cp, "f"), destination::angle,
     nullptr, false},
    {kit::make_row("Введите теоретическое значение ускорения a$$$$(м/с%%):"_cp, "теор2"_cp),
     destination::theory_accel, nullptr, true},
    {kit::make_row("Введите теоретическое значение ускорения a$$$$(м/с%%)(без трения):"_cp,
                   "теор2"_cp),
     destination::theory_accel, nullptr, true},
    {kit::make_row("Введите значение силы трения (Н):"_cp), destination::result_row, nullptr,
     false},
    {kit::make_row("Введите значение установившейся скорости v$$$(м/с):"_cp, "уст"_cp),
     destination::result_row, &viscosity_prompt, true},
    {kit::make_row("Введите значение силы сопротивления F(Н):"_cp), destination::result_row,
     nullptr, true},
    {kit::make_row("Введите радиус шарика r (0.5-3.0 мм):"_cp), destination::angle, nullptr, false},
    {kit::make_row("Введите значение жесткости пружины k(Н/м):"_cp), destination::result_row,
     nullptr, true},
    {kit::make_row("Введите значение периода колебаний T(с):"_cp), destination::result_row,
     &g_prompt, true},
    {kit::make_row("Введите значение полной энергии W(Дж):"_cp), destination::result_row, nullptr,
     false},
    {kit::make_row("Введите значение скорости шара 1 до удара v$(м/с):"_cp, "1"),
     destination::result_row, nullptr, true},
    {kit::make_row("Введите значение скорости шара 1 после удара u$(м/с):"_cp, "1"),
     destination::result_row, nullptr, true},
    {kit::make_row("Введите значение скорости шара 2 после удара u$(м/с):"_cp, "2"),
     destination::result_row, nullptr, true},
    {kit::make_row("Введите массу шара 2 m$ (0.02-0.5 кг):"_cp, "2"), destination::angle, nullptr,
     false},
    {kit::make_row("Введите значение начальной скорости V$(м/с):"_cp, "0"), destination::result_row,
     &mu_prompt, true},
    {kit::make_row("Введите начальную скорость V$ (0.5-3.0 м/с):"_cp, "0"),
     destination::series_value, nullptr, false},
}};
constexpr kit::marked_text hint_row =
    kit::make_row("F10 - калькулятор"_cp, "", "F10              ");
constexpr kit::marked_text question_row = kit::make_row("Вы хотите иэменить значения?"_cp);

// Twelve characters of edit room.
constexpr const char* FORMAT = "%12.2e";

constexpr kit::box_colours FIELD_COLOURS = kit::palette::field;
// The g field's own border is its fill: it shows as the lower half of one box with the value.
constexpr kit::box_colours G_COLOURS{.fill = 15, .text = 0, .mark = 12, .border = 15, .restore = 7};
constexpr kit::box_colours HINT_COLOURS{
    .fill = 15, .text = 1, .mark = 12, .border = 9, .restore = 7};
constexpr kit::box_colours QUESTION_COLOURS = kit::palette::question;
constexpr kit::yes_no_colours CHOICE_COLOURS = kit::palette::choice;

constexpr std::int16_t FIELD_MARGIN = 6;
constexpr std::int16_t FIELD_GAP = 4;

// Where the dialog's parts stand; laid out before anything is drawn.
struct dialog_layout {
    kit::window_record value;
    kit::window_record g;
    std::optional<kit::window_record> hint;

    // The lowest of the fields the dialog shows: the question goes under it.
    const kit::window_record& lowest(bool asks_g) const { return asks_g ? g : value; }
};

dialog_layout lay_out(const value_prompt& p, std::int16_t top, std::int16_t left) {
    dialog_layout d;
    float unused = 0;
    std::int16_t unused_x = 0;
    const auto field_top = static_cast<std::int16_t>(top + 5);
    d.value = {.y1 = field_top,
               .centre_x = 1,
               .area_left = left,
               .area_right = kit::screen_max_x,
               .area_bottom = kit::last_row,
               .margin = FIELD_MARGIN,
               .gap = FIELD_GAP};
    kit::input_field(p.prompt, d.value, FORMAT, unused, FIELD_COLOURS, kit::field_mode::layout,
                     unused_x);
    // Centred over left..639, a field wider than that room reaches past the screen's right edge
    // and would not be drawn at all; it then hangs left of x 638 instead, so that the border of
    // the g rows, one pixel outside it, still shows.
    if (d.value.x2 > kit::screen_max_x - 1) {
        d.value = {.x1 = -1,
                   .y1 = field_top,
                   .x2 = static_cast<std::int16_t>(kit::screen_max_x - 1),
                   .margin = FIELD_MARGIN,
                   .gap = FIELD_GAP};
        kit::input_field(p.prompt, d.value, FORMAT, unused, FIELD_COLOURS, kit::field_mode::layout,
                         unused_x);
    }
    d.g = {.x1 = -1,
           .y1 = static_cast<std::int16_t>(d.value.y2 + 1),
           .x2 = static_cast<std::int16_t>(d.value.x2 - 1),
           .margin = FIELD_MARGIN,
           .gap = FIELD_GAP};
    kit::input_field(p.second ? *p.second : g_prompt, d.g, FORMAT, unused, FIELD_COLOURS,
                     kit::field_mode::layout, unused_x);
    if (p.with_hint) {
        const kit::window_record& above = d.lowest(p.asks_g());
        kit::window_record h = kit::window_record::centred_across(
            above.x1, above.x2, static_cast<std::int16_t>(above.y2 + 5), 4, 2);
        kit::message_box({&hint_row, 1}, 1, kit::box_mode::layout, HINT_COLOURS, h);
        d.hint = h;
    }
    return d;
}

// The screen under the fields and the hint, put back however the dialog ends.
class screen_under_dialog {
  public:
    explicit screen_under_dialog(const dialog_layout& d) {
        // One column left of the value field as well: the border drawn round the g rows lies
        // there.
        x_ = static_cast<std::int16_t>(d.value.x1 - 1);
        y_ = d.value.y1;
        auto right = static_cast<std::int16_t>(d.value.x2 + 1);
        auto bottom = static_cast<std::int16_t>(d.g.y2 + 1);
        if (d.hint) {
            right = std::max(right, d.hint->x2);
            bottom = std::max(bottom, d.hint->y2);
        }
        image_ = plat::save_image(x_, y_, right, bottom);
    }
    screen_under_dialog(const screen_under_dialog&) = delete;
    screen_under_dialog& operator=(const screen_under_dialog&) = delete;
    ~screen_under_dialog() { plat::put_image(x_, y_, image_, plat::put_op::copy); }

  private:
    std::int16_t x_ = 0;
    std::int16_t y_ = 0;
    plat::saved_image image_;
};

// The g rows in white across the value field's width, framed one pixel outside, so that the g
// field drawn into them and the value field above look like one box.
void frame_g_rows(const dialog_layout& d) {
    plat::set_colour(FIELD_COLOURS.fill);
    plat::bar(d.value.x1, d.g.y1, d.value.x2, d.g.y2);
    plat::set_colour(FIELD_COLOURS.border);
    plat::rectangle(d.value.x1 - 1, d.g.y1 - 1, d.value.x2 + 1, d.g.y2 + 1);
}

// The question under `below`, from x `left` on, with "Да" / "Нет" beside it (preset to "Нет");
// both are taken away again. True for "Да".
bool wants_to_change(const kit::window_record& below, std::int16_t left) {
    return kit::ask_beside(
               {&question_row, 1},
               kit::window_record::at(left, static_cast<std::int16_t>(below.y2 + 5), 6, 4),
               {QUESTION_COLOURS, CHOICE_COLOURS}, {.gap = 5, .drop = 1}, 1) == 0;
}

void store(const value_prompt& p, results_tables& results, work_records& work, results_table slot,
           float value, float g) {
    switch (p.goes_to) {
    case destination::result_row:
        switch (slot) {
        case results_table::displacement:
        case results_table::velocity:
        case results_table::friction:
            results
                .view()[slot][static_cast<std::size_t>(store_result(
                    results.view(), results.result_rows, results.result_recorded, slot, value, g))]
                .experiment = work.experiments_run;
            return;
        }
        // A table that is none of the three gets its row opened but nothing written into it.
        allocate_result_row(results.view(), results.result_rows, results.result_recorded);
        return;
    case destination::angle:
        work.angle_entered = value;
        return;
    case destination::theory_accel:
        work.accel_theory = value;
        return;
    case destination::series_value:
        work.series_value = value;
        return;
    case destination::nowhere:
        return;
    }
}

} // namespace

void enter_value(results_tables& results, work_records& work, std::int16_t top, std::int16_t left,
                 results_table slot, entry_kind kind) {
    const auto code = static_cast<std::size_t>(kind);
    if (code >= prompts.size()) return;
    const value_prompt& p = prompts[code];
    const dialog_layout d = lay_out(p, top, left);
    kit::window_record value_window = d.value;
    kit::window_record g_window = d.g;
    float value = 0;
    float g = 0;
    std::int16_t value_x = 0;
    std::int16_t g_x = 0;

    const screen_under_dialog kept(d);
    if (d.hint) {
        kit::window_record h = *d.hint;
        kit::message_box({&hint_row, 1}, 1, kit::box_mode::draw, HINT_COLOURS, h);
    }
    if (kit::input_field(p.prompt, value_window, FORMAT, value, FIELD_COLOURS,
                         kit::field_mode::draw, value_x) != 0)
        return;
    if (p.asks_g()) {
        frame_g_rows(d);
        if (kit::input_field(*p.second, g_window, FORMAT, g, G_COLOURS, kit::field_mode::draw,
                             g_x) != 0)
            return;
    }
    // Esc while editing again keeps what was typed before and stores it.
    while (wants_to_change(d.lowest(p.asks_g()), d.value.x1)) {
        if (kit::input_field(p.prompt, value_window, FORMAT, value, FIELD_COLOURS,
                             kit::field_mode::again, value_x) != 0)
            break;
        if (p.asks_g() && kit::input_field(*p.second, g_window, FORMAT, g, G_COLOURS,
                                           kit::field_mode::again, g_x) != 0)
            break;
    }
    store(p, results, work, slot, value, g);
}

} // namespace processing
