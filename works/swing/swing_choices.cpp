/*
 * Runs the pendulum's set-up screens and checks the thread's length. The boxes are stacked from
 * the top down, each placed from the bottom edge the one before returned, and the last edge gives
 * the row for the length's entry. Choosing an amplitude ends in the same drawing as returning to
 * an earlier choice, so both leave the same screen.
 */
#include "works/swing/swing_choices.h"

#include <array>
#include <cstdio>

#include "platform/raster/cp866.h"
#include "works/introduction/introduction.h"
#include "works/swing/swing_model.h"
#include "works/swing/swing_series.h"
#include "works/swing/swing_texts.h"

namespace swing {

namespace {

kit::marked_text mass_box() {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), MASS_FORMAT.c_str(), double(BALL_MASS));
    return kit::make_row(text.data());
}

} // namespace

void show_introduction() {
    const std::array boxes = {OBJECT, mass_box(), kit::make_row("Длина нити L от 0.1 до 2.0 м"_cp)};
    lab::show_introduction(TITLE, boxes);
}

amplitude_choice choose_amplitude(std::int16_t& selection) {
    lab::draw_setup_title(TITLE);
    // Leaving the menu without a choice gives no value, and the last selection stands in for it.
    const int chosen =
        lab::choose(AMPLITUDE_MENU_HEADER, AMPLITUDE_ITEMS, selection).value_or(selection);
    return {chosen, draw_choice(chosen)};
}

// The amplitude indexes the table unchecked, so it must be a valid row of AMPLITUDES_DEG. The "f"
// passed with the text is the special for its # marker.
int draw_choice(int amplitude) {
    const int title_bottom = lab::draw_setup_title(TITLE);
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), "Амплитуда колебаний # = %4.1f град"_cp.c_str(),
                  double(AMPLITUDES_DEG[std::size_t(amplitude)]));
    const int amplitude_bottom =
        lab::draw_info_box(kit::make_row(text.data(), "f"), title_bottom + 10);
    const int mass_bottom = lab::draw_info_box(mass_box(), amplitude_bottom + 20);
    return mass_bottom + 35;
}

std::span<const kit::marked_text> length_refusal(float length) {
    // An empty span means the length is accepted, so callers test for emptiness.
    if (length_accepted(length)) return {};
    return LENGTH_ERROR;
}

} // namespace swing
