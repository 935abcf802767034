/*
 * Stacks two pairs of readout boxes, one for each end of an interval, and fills them from the
 * experiment's measured arrays. Labels, units and positions are settled in the constructor; after
 * that show and clear only pick a pair, using the value of interval_point as its index. The
 * experiment is held by reference and read again at each show, so it must outlive this object.
 */
#include "workbench/steps/interval_readouts.h"

#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr const char* NUMBER_FORMAT = "%9.2e";

// The unit of time is written with a Latin c.
constexpr kit::marked_text seconds = kit::make_row("c");
constexpr kit::marked_text metres = kit::make_row("м"_cp);

// The labels of a point, first (0) or second (1): the time, then the height (free fall) or the
// distance along the path; a work's own wording names both.
readout_label abscissa_label(int point, const interval_wording* wording) {
    if (wording) return {wording->abscissa_labels[point], wording->abscissa_unit};
    return {kit::make_row("t$="_cp, point == 0 ? "1" : "2"), seconds};
}

// A work's own wording goes before the height flag. Without it, point 1 with height set gives H
// numbered 2, in metres.
readout_label coordinate_label(int point, bool height, const interval_wording* wording) {
    if (wording) return {wording->coordinate_labels[point], wording->coordinate_unit};
    const char* number = point == 0 ? "1" : "2";
    return {height ? kit::make_row("H$="_cp, number) : kit::make_row("L$="_cp, number), metres};
}

readout_pair pair_of(int point, bool height, const interval_wording* wording,
                     std::int16_t panel_right, std::int16_t top) {
    return {panel_right, top, abscissa_label(point, wording),
            coordinate_label(point, height, wording), NUMBER_FORMAT};
}

} // namespace

// The second pair hangs from the bottom edge of the first: if that edge is at 60, the second pair
// starts at 70 on the velocity graph and at 65 on the others.
interval_readouts::interval_readouts(const lab::experiment& experiment, bool coordinate_is_height,
                                     std::int16_t panel_right, std::int16_t top, graph_kind kind,
                                     const interval_wording* wording)
    : experiment_(experiment), pairs_{pair_of(0, coordinate_is_height, wording, panel_right, top),
                                      pair_of(1, coordinate_is_height, wording, panel_right,
                                              static_cast<std::int16_t>(
                                                  interval_readout_bottom(top) +
                                                  (kind == graph_kind::velocity ? 10 : 5)))} {}

// The index i is used unchecked on both arrays, so the caller must keep it within the measured
// points.
void interval_readouts::show(interval_point which, int i, kit::readout_mode mode) {
    pairs_[static_cast<std::size_t>(which)].show(experiment_.measured_time[i],
                                                 experiment_.measured_position[i], mode);
}

void interval_readouts::clear(interval_point which) {
    pairs_[static_cast<std::size_t>(which)].clear();
}

} // namespace processing
