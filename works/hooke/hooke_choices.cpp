/*
 * Shows the introduction, lets the student pick a spring and a way of joining springs, and words
 * the refusal of an unsuitable weight. The two picks become a choice with its effective stiffness,
 * whose boxes are then drawn under the title. Drawing also fixes where the weight's entry begins,
 * so a choice has to be drawn before its entry_top is used.
 */
#include "works/hooke/hooke_choices.h"

#include <array>
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "works/introduction/introduction.h"

namespace lab::hooke {

namespace {

const kit::marked_text& title() {
    static const kit::marked_text row = kit::make_row(" ЗАКОН ГУКА "_cp);
    return row;
}

// The row chosen here also indexes SPRING_K, so the order and the stiffnesses in the texts must
// agree with that table.
constexpr std::array<std::string_view, 3> SPRING_ITEMS = {
    " пружина 1 (k = 10 Н/м)"_cp, " пружина 2 (k = 20 Н/м)"_cp, " пружина 3 (k = 40 Н/м)"_cp};
constexpr std::array<std::string_view, 3> ARRANGEMENT_ITEMS = {
    " одна пружина"_cp, " две последовательно"_cp, " две параллельно"_cp};

std::array<kit::marked_text, 3> rows(const std::array<std::string_view, 3>& texts) {
    std::array<kit::marked_text, 3> r{};
    for (std::size_t i = 0; i < 3; ++i)
        r[i] = kit::make_row(texts[i]);
    return r;
}

} // namespace

void show_introduction() {
    const std::array boxes = {kit::make_row("Объект для эксперимента - пружина"_cp),
                              kit::make_row("Жесткость пружин k = 10, 20, 40 Н/м"_cp)};
    lab::show_introduction(title(), boxes);
}

void draw_spring_choice(spring_choice& c) {
    const int title_bottom = draw_setup_title(title());
    // substr(1) drops the blank that pads each menu row, so that the names join cleanly into one
    // line.
    const std::string named =
        std::string("Пружина - "_cp) + std::string(SPRING_ITEMS[std::size_t(c.spring)].substr(1)) +
        ", " + std::string(ARRANGEMENT_ITEMS[static_cast<std::size_t>(c.kind)].substr(1));
    const int spring_bottom = draw_info_box(kit::make_row(named), title_bottom + 10);
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), "Жесткость системы k$$$ = %5.1f Н/м"_cp.c_str(),
                  static_cast<double>(c.k_eff));
    const int k_bottom = draw_info_box(kit::make_row(text.data(), "эфф"_cp), spring_bottom + 20);
    c.entry_top = k_bottom + 35;
}

std::optional<spring_choice> choose_spring(std::int16_t& spring, std::int16_t& kind) {
    const std::array spring_header = {kit::make_row("Выберите пружину"_cp), kit::make_row("")};
    const std::array kind_header = {kit::make_row("Выберите способ соединения"_cp)};
    const auto spring_rows = rows(SPRING_ITEMS);
    const auto kind_rows = rows(ARRANGEMENT_ITEMS);
    // Leaving the second menu starts a new pass, which redraws the title and the springs; leaving
    // the first ends the choice with nothing.
    for (;;) {
        draw_setup_title(title());
        const std::optional<int> chosen = choose(spring_header, spring_rows, spring);
        if (!chosen) return std::nullopt;
        const std::optional<int> joined = choose(kind_header, kind_rows, kind);
        if (!joined) continue;

        // The stiffness needs both picks and the drawing needs the stiffness, so the zeros are
        // filled in that order.
        spring_choice c{*chosen, static_cast<arrangement>(*joined), 0, 0};
        c.k_eff = effective_k(SPRING_K[std::size_t(c.spring)], c.kind);
        draw_spring_choice(c);
        return c;
    }
}

std::span<const kit::marked_text> weight_refusal(float mass, float k_eff) {
    // The rows are static because the caller gets only a span over them. The next refusal
    // overwrites the second row, so the text must be shown before another call.
    static std::array<kit::marked_text, 2> rows = {kit::make_row("Масса груза введена неверно"_cp),
                                                   kit::make_row("")};
    switch (check_weight(mass, k_eff)) {
    case weight_check::accepted:
        return {};
    case weight_check::overstretch:
        rows[1] = kit::make_row("(восемь грузов растянут пружину больше 0.3 м)"_cp);
        break;
    case weight_check::out_of_range: {
        std::array<char, 100> text{};
        // The upper bound depends on the arrangement: for k_eff = 10 N/m, eight weights reach 0.3
        // m at about 0.038 kg each, which is printed unless the general maximum is lower.
        std::snprintf(text.data(), text.size(), "(допустимо от 0.005 до %5.3f кг)"_cp.c_str(),
                      static_cast<double>(weight_limit(k_eff)));
        rows[1] = kit::make_row(text.data());
        break;
    }
    }
    return rows;
}

} // namespace lab::hooke
