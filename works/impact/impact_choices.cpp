/*
 * Draws the collision's opening screens and builds the header line of an experiment. Boxes are
 * stacked by handing bottom edges down: centred_box returns the lower edge of the box it drew, and
 * the caller places the next one a fixed distance below. The chosen material travels as an index
 * into impact_materials, which is also its row in the menu. Texts are in code page 866, one byte a
 * character, and the column arithmetic of impact_header depends on that.
 */
#include "works/impact/impact_choices.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "works/course/work_screen.h"
#include "works/impact/impact_model.h"
#include "works/introduction/introduction.h"

namespace lab {

namespace {

constexpr kit::box_colours TITLE_COLOURS = kit::palette::title;
constexpr kit::box_colours INFO_COLOURS = kit::palette::info;
constexpr kit::list_menu_colours MENU_COLOURS = kit::palette::list_menu;

constexpr kit::marked_text TITLE = kit::make_row(" СТОЛКНОВЕНИЕ ШАРОВ"_cp);
constexpr std::array<kit::marked_text, 2> MENU_HEADER = {
    kit::make_row("Выберите материал шаров"_cp), kit::make_row("")};
// Row i must stay material i, because the row chosen in the menu is used directly as an index into
// impact_materials; a new material needs its row here too.
constexpr std::array<kit::marked_text, 3> MENU_ITEMS = {kit::make_row(impact_materials[0].name),
                                                        kit::make_row(impact_materials[1].name),
                                                        kit::make_row(impact_materials[2].name)};

// A one-row box centred across the screen with its top at y; its bottom edge.
int centred_box(const kit::marked_text& row, int y, std::int16_t margin, std::int16_t gap,
                const kit::box_colours& colours) {
    kit::window_record w =
        kit::window_record::centred_across(0, 640, static_cast<std::int16_t>(y), margin, gap);
    // The record goes through message_box before y2 is read, so the caller stacks the next box on
    // the edge of the drawn one.
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours, w);
    return w.y2;
}

// The material's word as the header and boxes show it: without the menu's leading blank.
std::string material_word(std::int16_t material) {
    return std::string(impact_materials[std::size_t(material)].name.substr(1));
}

} // namespace

void show_impact_introduction(kit::window_record& prompt) {
    clear_work_screen();
    int y = centred_box(TITLE, 30, 10, 7, TITLE_COLOURS);
    y = centred_box(kit::make_row("Объект для эксперимента - два шара в желобе"_cp), y + 20, 10, 7,
                    INFO_COLOURS);
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(),
                  "масса шара 1 m$ = %6.4f кг, скорость v$ = %4.2f м/с"_cp.c_str(),
                  double(IMPACT_M1), double(IMPACT_V1));
    // The string "11" supplies the index for the two $ signs in order: mass 1, then speed 1.
    centred_box(kit::make_row(text.data(), "11"), y + 20, 10, 7, INFO_COLOURS);
    wait_at_bottom(prompt);
    clear_work_screen();
}

std::optional<std::int16_t> choose_impact_material(std::int16_t& choice) {
    clear_work_screen();
    const int title_bottom = centred_box(TITLE, 30, 10, 7, TITLE_COLOURS);
    kit::window_record menu = kit::window_record::centred(0, 640, 0, 350, 6, 4);
    kit::list_menu(std::int16_t(MENU_ITEMS.size()), MENU_HEADER, 2, MENU_ITEMS, menu, MENU_COLOURS,
                   choice, kit::list_style::plain);
    // A row outside the menu means the student left it; the test also guards the indexing of
    // impact_materials below.
    if (choice < 0 || choice >= std::int16_t(MENU_ITEMS.size())) return std::nullopt;
    clear_work_screen();
    // The title is redrawn with the same arguments after the menu is wiped, so title_bottom
    // measured earlier still holds.
    centred_box(TITLE, 30, 10, 7, TITLE_COLOURS);
    const int material_bottom =
        centred_box(kit::make_row(std::string("Шары - "_cp.view()) + material_word(choice)),
                    title_bottom + 10, 6, 4, INFO_COLOURS);
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), "коэффициент восстановления e = %4.2f"_cp.c_str(),
                  double(impact_materials[std::size_t(choice)].restitution));
    return static_cast<std::int16_t>(
        centred_box(kit::make_row(text.data()), material_bottom + 20, 6, 4, INFO_COLOURS));
}

kit::marked_text impact_header(std::int16_t material, float m2) {
    const std::string word = material_word(material);
    // The word becomes part of a printf format, so a material's name must not contain a percent
    // sign.
    const std::string format = std::string(" Шары - "_cp.view()) + word +
                               std::string("  ( m$=%6.4f кг, m$=%6.4f кг, v$=%4.2f м/с)"_cp.view());
    std::array<char, 100> text{};
    const int length = std::snprintf(text.data(), text.size(), format.c_str(), double(IMPACT_M1),
                                     double(m2), double(IMPACT_V1));
    // The material's word and the symbols of the two masses and the speed in the mark colour.
    std::string mark(std::size_t(std::max(length, 0)), ' ');
    // The prefix " Шары - " is 8 characters long, so the word starts at column 8 of the text and
    // must start there in the mark as well. Changing the prefix means changing both this 8 and the
    // one in the loop.
    mark.replace(8, word.size(), word);
    for (std::size_t i = 8 + word.size(); i + 1 < mark.size(); ++i)
        if (text[i + 1] == '$') {
            // The mark copies a symbol and its $ at their own columns and stays blank elsewhere:
            // for "m$=" it holds "m$" and a blank.
            mark[i] = text[i];
            mark[i + 1] = '$';
        }
    return kit::make_row(text.data(), "121", mark);
}

} // namespace lab
