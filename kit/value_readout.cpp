/*
 * Shows one number between a label and a unit in a box, and afterwards repaints just the number.
 * Creation measures the whole row, lays the label out alone to find where the number starts, and
 * leaves the box edges in window and that start in number_x. Update and removal read these back,
 * so the caller has to keep them unchanged between calls.
 */
#include "kit/value_readout.h"

#include <string>

#include "kit/number_format.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

void draw_number(std::int16_t x, std::int16_t y, const char* format, float value,
                 std::int16_t colour) {
    plat::move_to(x, y);
    plat::set_colour(colour);
    draw_plain_text(format_number(format, value));
}

} // namespace

void value_readout(const marked_text& label, const marked_text& unit, window_record& window,
                   const char* format, float value, const box_colours& colours, readout_mode mode,
                   std::int16_t& number_x) {
    if (mode == readout_mode::create) {
        const std::string number_format = std::string(format) + " ";
        marked_text measure;
        set_field(measure.text, format_number(std::string(label.text_view()) + number_format +
                                                  std::string(unit.text_view()),
                                              0.0));
        set_field(measure.specials,
                  std::string(label.specials_view()) + std::string(unit.specials_view()));
        message_box({&measure, 1}, 1, box_mode::layout, colours, window);

        // Laid out with no margin at the x where the row's text begins, the label has its right
        // edge where the number must start.
        window_record label_window = window_record::at(
            static_cast<std::int16_t>(window.x1 + window.margin), window.y1, 0, window.gap);
        message_box({&label, 1}, 1, box_mode::layout, colours, label_window);
        number_x = label_window.x2;

        // Only the placeholder number is marked, and drawn in the fill colour, so it does not show.
        set_field(measure.mark,
                  format_number(std::string(label.text_view().size(), ' ') + number_format +
                                    std::string(unit.text_view().size(), ' '),
                                0.0));
        box_colours unmarked = colours;
        unmarked.mark = colours.fill;
        message_box({&measure, 1}, 1, box_mode::draw, unmarked, window);
        draw_number(number_x, static_cast<std::int16_t>(window.y1 + window.gap), format, value,
                    colours.mark);
    } else if (mode == readout_mode::update) {
        plat::set_colour(colours.fill);
        // The width cleared is that of a formatted zero, so the format needs a fixed width:
        // "%9.2e" gives nine characters for 0.0 and for -0.0015 alike. The bar stays a pixel
        // inside top and bottom to spare the border.
        plat::bar(number_x, window.y1 + 1, number_x + text_width(format_number(format, 0.0)) + 2,
                  window.y2 - 1);
        draw_number(number_x, static_cast<std::int16_t>(window.y1 + window.gap), format, value,
                    colours.mark);
    } else if (mode == readout_mode::remove) {
        clear_window(window, colours.restore);
    }
}

} // namespace kit
