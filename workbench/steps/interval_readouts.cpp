#include "workbench/steps/interval_readouts.h"

#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr const char* NUMBER_FORMAT = "%9.2e";

// The unit of time is written with a Latin c.
constexpr kit::marked_text seconds = kit::make_row("c");
constexpr kit::marked_text metres = kit::make_row("м"_cp);

// The labels of a point, first or second: the time, then the height (free fall) or the distance
// along the path.
readout_label time_label(const char* number) {
    return {kit::make_row("t$="_cp, number), seconds};
}
readout_label coordinate_label(bool height, const char* number) {
    return {height ? kit::make_row("H$="_cp, number) : kit::make_row("L$="_cp, number), metres};
}

readout_pair pair_of(const char* number, bool height, std::int16_t panel_right, std::int16_t top) {
    return {panel_right, top, time_label(number), coordinate_label(height, number), NUMBER_FORMAT};
}

} // namespace

interval_readouts::interval_readouts(const lab::experiment& experiment, bool coordinate_is_height,
                                     std::int16_t panel_right, std::int16_t top, graph_kind kind)
    : experiment_(experiment), pairs_{pair_of("1", coordinate_is_height, panel_right, top),
                                      pair_of("2", coordinate_is_height, panel_right,
                                              static_cast<std::int16_t>(
                                                  interval_readout_bottom(top) +
                                                  (kind == graph_kind::velocity ? 10 : 5)))} {}

void interval_readouts::show(interval_point which, int i, kit::readout_mode mode) {
    pairs_[static_cast<std::size_t>(which)].show(experiment_.measured_time[i],
                                                 experiment_.measured_position[i], mode);
}

void interval_readouts::clear(interval_point which) {
    pairs_[static_cast<std::size_t>(which)].clear();
}

} // namespace processing
