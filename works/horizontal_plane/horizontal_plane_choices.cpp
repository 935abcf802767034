/*
 * Holds the opening screens of the horizontal plane work and the check of the typed speed.
 * choose_surfaces_and_mass runs two menus, then replaces them with boxes naming the choice, and
 * returns the menu indices with the row where the next entry goes.
 */
#include "works/horizontal_plane/horizontal_plane_choices.h"

#include <array>
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/introduction/introduction.h"

namespace lab::horizontal_plane {

namespace {

// Built on the first call and shared by the introduction and the set-up screens.
const kit::marked_text& title() {
    static const kit::marked_text row =
        kit::make_row(" ДВИЖЕНИЕ ТЕЛА ПО ГОРИЗОНТАЛЬНОЙ ПЛОСКОСТИ "_cp);
    return row;
}

constexpr std::array<std::string_view, 3> SURFACE_ITEMS = {
    " дерево по дереву"_cp, " сталь по дереву"_cp, " пластмасса по дереву"_cp};
// In the order of BLOCK_MASSES, since the chosen row indexes that array.
constexpr std::array<std::string_view, 3> MASS_ITEMS = {" m = 0.1 кг"_cp, " m = 0.2 кг"_cp,
                                                        " m = 0.5 кг"_cp};

template <std::size_t N>
std::array<kit::marked_text, N> rows(const std::array<std::string_view, N>& texts) {
    std::array<kit::marked_text, N> r{};
    for (std::size_t i = 0; i < N; ++i)
        r[i] = kit::make_row(texts[i]);
    return r;
}

} // namespace

void show_introduction() {
    const std::array boxes = {kit::make_row("Объект для эксперимента - брусок"_cp),
                              kit::make_row("Начальная скорость V$ от 0.5 до 3.0 м/с"_cp, "0")};
    // The qualifier is needed: the bare name would find the function being defined here.
    lab::show_introduction(title(), boxes);
}

std::optional<plane_choice> choose_surfaces_and_mass(std::int16_t& surfaces, std::int16_t& mass) {
    const std::array surfaces_header = {kit::make_row("Выберите пару трущихся поверхностей"_cp),
                                        kit::make_row("")};
    const std::array mass_header = {kit::make_row("Выберите массу бруска"_cp)};
    const auto surface_rows = rows(SURFACE_ITEMS);
    const auto mass_rows = rows(MASS_ITEMS);
    for (;;) {
        const int title_bottom = draw_setup_title(title());
        const std::optional<int> pair = choose(surfaces_header, surface_rows, surfaces);
        if (!pair) return std::nullopt;
        const std::optional<int> weight = choose(mass_header, mass_rows, mass);
        // Leaving the mass menu goes back to the surfaces; only leaving the surface menu gives up
        // the choice.
        if (!weight) continue;

        draw_setup_title(title());
        // substr(1) drops the space that indents the item in its menu.
        const std::string named =
            std::string("Поверхности - "_cp) + std::string(SURFACE_ITEMS[*pair].substr(1));
        const int surfaces_bottom = draw_info_box(kit::make_row(named), title_bottom + 10);
        std::array<char, 100> text{};
        std::snprintf(text.data(), text.size(), "масса тела m = %6.4f кг"_cp.c_str(),
                      static_cast<double>(BLOCK_MASSES[std::size_t(*weight)]));
        // Each box is placed from the bottom of the one above: if the surfaces' box ends at row
        // 80, this one starts at 100, and if it ends at 130 the entry row is 165.
        const int mass_bottom = draw_info_box(kit::make_row(text.data()), surfaces_bottom + 20);
        return plane_choice{*pair, *weight, mass_bottom + 35};
    }
}

std::span<const kit::marked_text> speed_refusal(float v0) {
    // Static because the span returned only refers to the rows, which must outlive the call. An
    // empty span means the speed is accepted.
    static const std::array rows = {kit::make_row("Скорость введена неверно"_cp)};
    if (speed_accepted(v0)) return {};
    return rows;
}

} // namespace lab::horizontal_plane
