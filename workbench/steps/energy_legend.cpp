#include "workbench/steps/energy_legend.h"

#include <array>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "platform/raster/cp866.h"
#include "workbench/steps/interval_marks.h"
#include "workbench/steps/interval_readouts.h"

namespace processing {

namespace {

constexpr kit::box_colours LEGEND_COLOURS{
    .fill = 15, .text = 0, .mark = 13, .border = 15, .restore = 7};
constexpr std::int16_t LEGEND_MARGIN = 6;
constexpr std::int16_t LEGEND_GAP = 4;
// The marks stand this far inside the box, in the blanks that open every row.
constexpr std::int16_t MARK_INSET = 10;

constexpr kit::marked_text POTENTIAL_ROW =
    kit::make_row("    потенциальная энергия P=mg(H$+H$)/2"_cp, "12");
constexpr kit::marked_text TOTAL_ROW = kit::make_row("    полная энергия W=P+K"_cp);

// The kinetic energy by the work's formula, then the potential and the total energy, the
// mechanical energy's rows where the work names them not.
std::array<kit::marked_text, 3> legend_rows(const energy_legend_place& place) {
    const energy_formulas& energy = place.description.energy;
    return {energy.kinetic_legend(place.setup),
            energy.potential_legend ? *energy.potential_legend : POTENTIAL_ROW,
            energy.total_legend ? *energy.total_legend : TOTAL_ROW};
}

constexpr std::array<std::int16_t, 3> mark_colours = {KINETIC_MARK_COLOUR, POTENTIAL_MARK_COLOUR,
                                                      VALUE_MARK_COLOUR};

// An energy of one quantity has the one row of its formula, marked as the values are.
std::int16_t row_count(const energy_legend_place& place) {
    return energy_of_one_quantity(place.description) ? 1 : 3;
}

bool lowered(const kit::marked_text& row) {
    return row.text_view().find('$') != std::string_view::npos;
}

bool raised(const kit::marked_text& row) {
    return row.text_view().find_first_of("%^") != std::string_view::npos;
}

} // namespace

kit::window_record energy_legend_box(const energy_legend_place& place) {
    const std::int16_t top = place.readout_top;
    const std::int16_t bottom = interval_readout_bottom(top);
    kit::window_record box = kit::window_record::centred_across(
        place.experiment_panel.true_right(), 640, static_cast<std::int16_t>(2 * bottom - top + 11),
        LEGEND_MARGIN, LEGEND_GAP);
    const auto rows = legend_rows(place);
    kit::message_box(rows, row_count(place), kit::box_mode::layout, LEGEND_COLOURS, box);
    return box;
}

void draw_energy_legend(const energy_legend_place& place, const screen_layout& screen,
                        bool& drawn) {
    if (drawn) return;
    kit::window_record box = energy_legend_box(place);
    const auto rows = legend_rows(place);
    const std::int16_t n = row_count(place);
    kit::message_box(rows, n, kit::box_mode::draw, LEGEND_COLOURS, box);
    // Each mark sits on the middle of its row's line, which the box lays out as message_box does:
    // a superscript raises a row by half a line, a subscript lowers what follows.
    constexpr int half = kit::line_height / 2;
    int y = box.y1 + LEGEND_GAP + (raised(rows[0]) ? half : 0);
    for (int i = 0; i < n; ++i) {
        draw_interval_mark(screen, static_cast<std::int16_t>(box.x1 + MARK_INSET),
                           static_cast<std::int16_t>(y + half),
                           n == 1 ? VALUE_MARK_COLOUR : mark_colours[i]);
        y += LEGEND_GAP / 2 + (lowered(rows[i]) ? half : 0) + kit::line_height;
        if (i + 1 < n && raised(rows[i + 1])) y += half;
    }
    drawn = true;
}

void clear_energy_legend(const energy_legend_place& place, bool& drawn) {
    if (!drawn) return;
    kit::clear_window(energy_legend_box(place), LEGEND_COLOURS.restore);
    drawn = false;
}

} // namespace processing
