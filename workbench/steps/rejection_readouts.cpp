/*
 * Shows the abscissa and the value of one point in two boxes that share the strip from the panel's
 * right edge to the screen's right edge. The constructor settles labels, units and windows once.
 * show() in create mode then opens the boxes for updates, and clear() closes them again.
 */
#include "workbench/steps/rejection_readouts.h"

#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr kit::box_colours READOUT_COLOURS = kit::palette::readout;
constexpr std::int16_t READOUT_MARGIN = 6;
constexpr std::int16_t READOUT_GAP = 4;
// Pads to ten characters: 0.01234 becomes "1.23e-02" with two spaces before it, and a minus sign
// takes one of those spaces, so the width of the number stays the same between updates.
constexpr const char* NUMBER_FORMAT = "%10.2e";

} // namespace

rejection_readouts::rejection_readouts(std::int16_t panel_right, std::int16_t top,
                                       bool energy_over_path, graph_kind kind,
                                       const interval_wording* wording) {
    const std::int16_t edge = panel_right;
    // One value serves as the right limit of the first box and the left limit of the second, so
    // they meet without overlapping areas.
    const auto middle = static_cast<std::int16_t>(edge + (kit::screen_max_x - edge) / 2);
    const bool energy = kind == graph_kind::energy;
    // Both conditions are needed: a velocity graph is labelled with time even when
    // energy_over_path is set.
    const bool by_path = energy && energy_over_path;
    // The units of time and velocity are written with a Latin c.
    abscissa_ = {.label = by_path ? kit::make_row("L=") : kit::make_row("t="),
                 .unit = by_path ? kit::make_row("м"_cp) : kit::make_row("c"),
                 .window = kit::window_record::centred_across(edge, middle, top, READOUT_MARGIN,
                                                              READOUT_GAP)};
    value_ = {.label = energy ? kit::make_row("E=") : kit::make_row("V="),
              .unit = energy ? kit::make_row("Дж"_cp) : kit::make_row("м/c"_cp),
              .window = kit::window_record::centred_across(middle, kit::screen_max_x, top,
                                                           READOUT_MARGIN, READOUT_GAP)};
    // The wording replaces only texts; the windows above do not depend on it.
    if (!wording) return;
    // On an energy graph the wording renames just the abscissa, and the value stays E in joules.
    if (energy) {
        abscissa_.label = wording->energy_abscissa;
        abscissa_.unit = wording->coordinate_unit;
    } else {
        abscissa_.label = wording->analysis_abscissa;
        abscissa_.unit = wording->abscissa_unit;
        value_.label = wording->analysis_value;
        value_.unit = wording->analysis_value_unit;
    }
}

void rejection_readouts::show(float abscissa, float value, kit::readout_mode mode) {
    if (mode == kit::readout_mode::create) drawn_ = true;
    // An update before the first create or after clear() draws nothing.
    if (!drawn_) return;
    kit::value_readout(abscissa_.label, abscissa_.unit, abscissa_.window, NUMBER_FORMAT, abscissa,
                       READOUT_COLOURS, mode, abscissa_.number_x);
    kit::value_readout(value_.label, value_.unit, value_.window, NUMBER_FORMAT, value,
                       READOUT_COLOURS, mode, value_.number_x);
}

void rejection_readouts::clear() {
    if (!drawn_) return;
    kit::clear_window(abscissa_.window, READOUT_COLOURS.restore);
    kit::clear_window(value_.window, READOUT_COLOURS.restore);
    drawn_ = false;
}

} // namespace processing
