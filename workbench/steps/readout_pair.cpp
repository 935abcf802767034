/*
 * Shows two numbers side by side in boxes that share the strip between a panel's right edge and
 * the screen's right edge. The constructor places the boxes, show() in create mode draws them, and
 * later calls refresh the numbers. clear() wipes both and resets drawn_, so updates are ignored
 * until the next create.
 */
#include "workbench/steps/readout_pair.h"

#include "kit/lab_palette.h"
#include "kit/message_box.h"
#include "kit/metrics.h"

namespace processing {

namespace {

constexpr kit::box_colours READOUT_COLOURS = kit::palette::readout;
constexpr std::int16_t READOUT_MARGIN = 6;
constexpr std::int16_t READOUT_GAP = 4;

} // namespace

// The split is an integer half: with panel_right at 200 and a screen_max_x of 639, middle_ is 200
// + 439 / 2 = 419.
readout_pair::readout_pair(std::int16_t panel_right, std::int16_t top, const readout_label& left,
                           const readout_label& right, const char* number_format)
    : edge_(panel_right),
      middle_(static_cast<std::int16_t>(panel_right + (kit::screen_max_x - panel_right) / 2)),
      top_(top), format_(number_format), left_{left, {}, 0}, right_{right, {}, 0} {
    lay_out();
}

void readout_pair::lay_out() {
    left_.window =
        kit::window_record::centred_across(edge_, middle_, top_, READOUT_MARGIN, READOUT_GAP);
    right_.window = kit::window_record::centred_across(middle_, kit::screen_max_x, top_,
                                                       READOUT_MARGIN, READOUT_GAP);
}

void readout_pair::show(float left, float right, kit::readout_mode mode) {
    if (mode == kit::readout_mode::create) {
        // Each create starts from freshly computed windows, whatever earlier drawing left in them.
        lay_out();
        drawn_ = true;
    }
    if (!drawn_) return;
    kit::value_readout(left_.text.label, left_.text.unit, left_.window, format_, left,
                       READOUT_COLOURS, mode, left_.number_x);
    kit::value_readout(right_.text.label, right_.text.unit, right_.window, format_, right,
                       READOUT_COLOURS, mode, right_.number_x);
}

void readout_pair::clear() {
    if (!drawn_) return;
    kit::clear_window(left_.window, READOUT_COLOURS.restore);
    kit::clear_window(right_.window, READOUT_COLOURS.restore);
    drawn_ = false;
}

// Measures a box instead of showing one: the layout pass works out w, and its y2 is the answer.
// The margin and gap are those of the real boxes, so the result holds for them.
std::int16_t subscripted_readout_bottom(std::int16_t top) {
    static constexpr kit::marked_text label = kit::make_row("t$=", "1");
    kit::window_record w = kit::window_record::at(0, top, READOUT_MARGIN, READOUT_GAP);
    // Only the markers of a row decide its height.
    kit::message_box({&label, 1}, 1, kit::box_mode::layout, READOUT_COLOURS, w);
    return w.y2;
}

} // namespace processing
