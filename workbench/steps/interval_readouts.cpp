#include "workbench/steps/interval_readouts.h"

#include "kit/lab_palette.h"
#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr kit::box_colours READOUT_COLOURS = kit::palette::readout;
constexpr std::int16_t READOUT_MARGIN = 6;
constexpr std::int16_t READOUT_GAP = 4;
constexpr const char* NUMBER_FORMAT = "%9.2e";

// The labels of the two points, by point: the time, then the height (free fall) or the distance
// down the slope (plane).
constexpr std::array<kit::marked_text, 2> time_labels = {kit::make_row("t$="_cp, "1"),
                                                         kit::make_row("t$="_cp, "2")};
constexpr std::array<kit::marked_text, 2> height_labels = {kit::make_row("H$="_cp, "1"),
                                                           kit::make_row("H$="_cp, "2")};
constexpr std::array<kit::marked_text, 2> distance_labels = {kit::make_row("L$="_cp, "1"),
                                                             kit::make_row("L$="_cp, "2")};
// The unit of time is written with a Latin c.
constexpr kit::marked_text seconds = kit::make_row("c");
constexpr kit::marked_text metres = kit::make_row("м"_cp);

} // namespace

std::int16_t interval_readout_bottom(std::int16_t top) {
    kit::window_record w = kit::window_record::at(0, top, READOUT_MARGIN, READOUT_GAP);
    // Every label has a subscript, and only the markers of a row decide its height.
    kit::message_box({&time_labels[0], 1}, 1, kit::box_mode::layout, READOUT_COLOURS, w);
    return w.y2;
}

interval_readouts::interval_readouts(const lab::experiment& experiment, bool coordinate_is_height,
                                     std::int16_t panel_right, std::int16_t top, graph_kind kind,
                                     const interval_wording* wording)
    : wording_(wording), experiment_(experiment), height_(coordinate_is_height), edge_(panel_right),
      middle_(static_cast<std::int16_t>(edge_ + (kit::screen_max_x - edge_) / 2)),
      below_gap_(kind == graph_kind::velocity ? 10 : 5), top_(top) {}

void interval_readouts::show(interval_point which, int i, kit::readout_mode mode) {
    const int n = static_cast<int>(which);
    pair& p = pairs_[n];
    if (mode == kit::readout_mode::create) {
        const std::int16_t top =
            which == interval_point::first
                ? top_
                : static_cast<std::int16_t>(interval_readout_bottom(top_) + below_gap_);
        p.time.window =
            kit::window_record::centred_across(edge_, middle_, top, READOUT_MARGIN, READOUT_GAP);
        p.coordinate.window = kit::window_record::centred_across(middle_, kit::screen_max_x, top,
                                                                 READOUT_MARGIN, READOUT_GAP);
        p.drawn = true;
    }
    const kit::marked_text& coordinate_label = wording_  ? wording_->coordinate_labels[n]
                                               : height_ ? height_labels[n]
                                                         : distance_labels[n];
    kit::value_readout(wording_ ? wording_->abscissa_labels[n] : time_labels[n],
                       wording_ ? wording_->abscissa_unit : seconds, p.time.window, NUMBER_FORMAT,
                       experiment_.measured_time[i], READOUT_COLOURS, mode, p.time.number_x);
    kit::value_readout(coordinate_label, wording_ ? wording_->coordinate_unit : metres,
                       p.coordinate.window, NUMBER_FORMAT, experiment_.measured_position[i],
                       READOUT_COLOURS, mode, p.coordinate.number_x);
}

void interval_readouts::clear(interval_point which) {
    pair& p = pairs_[static_cast<int>(which)];
    if (!p.drawn) return;
    kit::clear_window(p.time.window, READOUT_COLOURS.restore);
    kit::clear_window(p.coordinate.window, READOUT_COLOURS.restore);
    p.drawn = false;
}

} // namespace processing
