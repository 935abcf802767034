/*
 * Keeps the column of name boxes beside the experiment panel that shows which curve colour belongs
 * to which law. The layout pass stores rectangles in the legend's slots, entering a law draws into
 * the next of them, and erasing paints them over but keeps the rectangles, so one layout serves
 * many rounds of filling and erasing. Two fields carry the state between calls: law_in_legend
 * marks the menu rows already handled, and law_legend_last is the last slot used, with -1 meaning
 * none in both.
 */
#include "workbench/steps/law_legend.h"

#include <algorithm>

#include "kit/message_box.h"
#include "kit/metrics.h"
#include "plotter/line_in_colour.h"
#include "workbench/steps/law_texts.h"

namespace processing {

namespace {

constexpr kit::box_colours SLOT_COLOURS{
    .fill = 15, .text = 0, .mark = 9, .border = 9, .restore = 7};
constexpr std::int16_t SLOT_MARGIN = 6;
constexpr std::int16_t SLOT_GAP = 4;
constexpr std::int16_t BACKGROUND = 7;

bool laid_out(const kit::window_record& slot) {
    return slot.x2 > slot.x1 && slot.y2 > slot.y1;
}

} // namespace

void lay_out_law_legend(law_legend& legend, const plotter::panel_frame& experiment_panel) {
    const kit::marked_text widest = kit::make_row(law_name(WIDEST_LAW_NAME));
    kit::window_record measure = kit::window_record::centred_across(
        experiment_panel.true_right(), kit::screen_max_x, 0, SLOT_MARGIN, SLOT_GAP);
    // The layout call fills in the corners of measure; the common height and x range of the slots
    // are read from them.
    kit::message_box({&widest, 1}, 1, kit::box_mode::layout, SLOT_COLOURS, measure);
    const auto height = static_cast<std::int16_t>(measure.y2 - measure.y1);
    const auto slot_count = static_cast<std::int16_t>(legend.slots.size());
    // The slots share their borders; the last one's bottom stands 10 px above the last row.
    const auto column_top = static_cast<std::int16_t>(kit::last_row - 10 - slot_count * height);
    for (std::int16_t i = 0; i < slot_count; ++i) {
        const auto top = static_cast<std::int16_t>(column_top + i * height);
        // centre_x -2 keeps the width of the widest name for every slot.
        legend.slots[static_cast<std::size_t>(i)] = {.x1 = measure.x1,
                                                     .y1 = top,
                                                     .x2 = measure.x2,
                                                     .y2 = static_cast<std::int16_t>(top + height),
                                                     .centre_x = -2,
                                                     .margin = SLOT_MARGIN,
                                                     .gap = SLOT_GAP};
    }
}

void enter_law_in_legend(law_legend& legend, int row, const law_record& law, int laws_offered) {
    std::int16_t& entry = legend.law_in_legend[static_cast<std::size_t>(row)];
    // The row is marked before the test for room, so a law that found the legend full is not tried
    // again until the legend is erased.
    if (entry != -1) return;
    entry = 0;
    const int room = std::min(laws_offered, static_cast<int>(legend.slots.size()));
    // The next slot would be law_legend_last + 1: with three laws offered, slots 0..2 can be
    // filled, and at 2 the test 3 >= 3 stops a fourth.
    if (legend.law_legend_last + 1 >= room) return;
    ++legend.law_legend_last;
    kit::window_record& slot = legend.slots[static_cast<std::size_t>(legend.law_legend_last)];
    const kit::marked_text name = kit::make_row(law.name);
    kit::message_box({&name, 1}, 1, kit::box_mode::draw, SLOT_COLOURS, slot);
    const auto middle = static_cast<std::int16_t>(slot.y1 + (slot.y2 - slot.y1) / 2);
    plotter::draw_line_in_colour(slot.x2, middle,
                                 static_cast<std::int16_t>(slot.x2 + LEGEND_LINE_LENGTH), middle,
                                 law.colour);
}

void erase_law_legend(law_legend& legend) {
    legend.law_legend_last = -1;
    legend.law_in_legend.fill(-1);
    for (const kit::window_record& slot : legend.slots) {
        if (!laid_out(slot)) continue;
        // The copy is stretched over the colour line; the slot itself keeps its width for the next
        // drawing.
        kit::window_record with_line = slot;
        with_line.x2 = static_cast<std::int16_t>(slot.x2 + LEGEND_LINE_LENGTH);
        kit::clear_window(with_line, BACKGROUND);
    }
}

} // namespace processing
