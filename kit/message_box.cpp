/*
 * Shows rows of marked text in a bordered box and takes the box away again. A call that shows a
 * box measures the rows, has the window record placed, and only then saves the screen and paints,
 * so a box that finds no place changes nothing on the screen. The record ties the calls together:
 * removal fills and restores at the edges that placement left in it. The saved image belongs to
 * the caller's background object, or to the call alone in the shorter overload.
 */
#include "kit/message_box.h"

#include <algorithm>
#include <vector>

#include "kit/any_key_press.h"
#include "kit/box_layout.h"
#include "kit/input_script.h"
#include "kit/metrics.h"

namespace kit {

namespace {

bool has(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

} // namespace

void box_background::save(const window_record& box) {
    image_ = plat::save_image(box.x1, box.y1, box.x2, box.y2);
}

void box_background::put_back(const window_record& box) {
    plat::put_image(box.x1, box.y1, image_);
    image_ = {};
}

void message_box(std::span<const marked_text> rows, std::int16_t count, box_mode mode,
                 const box_colours& colours, window_record& window, box_background& background) {
    if (mode == box_mode::remove) {
        clear_window(window, colours.restore);
        if (!background.empty()) background.put_back(window);
        return;
    }
    if (mode != box_mode::draw && mode != box_mode::wait && mode != box_mode::keep &&
        mode != box_mode::layout && mode != box_mode::redraw)
        return;

    // A negative count becomes 0, and a count beyond the span is cut to its size, so rows[i] stays
    // in range.
    const std::size_t n = std::min<std::size_t>(std::max<std::int16_t>(count, 0), rows.size());
    constexpr std::int16_t half_line = line_height / 2;
    std::vector<std::int16_t> widths(n);
    std::int16_t widest = 0;
    // The cast keeps n - 1 signed when there are no rows. With gap 10, two plain rows need 20 + 5
    // + 2 * 14 = 53 pixels; a '$' in one of them makes it 60.
    std::int16_t height =
        static_cast<std::int16_t>(2 * window.gap + (window.gap / 2) * (int(n) - 1));
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view row = rows[i].text_view();
        widths[i] = text_width(row);
        widest = std::max(widest, widths[i]);
        height = static_cast<std::int16_t>(height + line_height + (has(row, '$') ? half_line : 0) +
                                           (has(row, '%') || has(row, '^') ? half_line : 0));
    }
    if (!place_box(window, static_cast<std::int16_t>(2 * window.margin + widest), height)) return;
    if (mode == box_mode::layout) return;

    // The save has to come before the fill, or the image would hold the box itself. Redraw takes
    // neither branch, so the image saved earlier survives.
    if (mode == box_mode::wait || mode == box_mode::keep)
        background.save(window);
    else if (mode == box_mode::draw)
        background.drop();
    plat::set_colour(colours.fill);
    plat::bar(window.x1, window.y1, window.x2, window.y2);
    plat::set_colour(colours.border);
    plat::rectangle(window.x1, window.y1, window.x2, window.y2);

    auto sup = [&](std::size_t i) {
        const std::string_view row = rows[i].text_view();
        return has(row, '%') || has(row, '^') ? half_line : 0;
    };
    int y = window.y1 + window.gap + (n > 0 ? sup(0) : 0);
    for (std::size_t i = 0; i < n; ++i) {
        plat::move_to(
            static_cast<std::int16_t>((window.x2 - widths[i] - window.x1) / 2 + window.x1), y);
        draw_marked_text(rows[i], colours.text, colours.mark);
        // These steps must add up to the height computed above. With gap 10, two plain rows start
        // at y1 + 10 and y1 + 29, which leaves 10 pixels under the second.
        y += window.gap / 2 + (has(rows[i].text_view(), '$') ? half_line : 0) + line_height;
        if (i + 1 < n) y += sup(i + 1);
    }

    if (mode == box_mode::wait) {
        const any_key_press pointer({window.x1, window.y1, window.x2, window.y2});
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        background.put_back(window);
    }
}

void message_box(std::span<const marked_text> rows, std::int16_t count, box_mode mode,
                 const box_colours& colours, window_record& window) {
    // Wait still restores the screen, since it saves and puts back within one call.
    box_background for_the_call;
    message_box(rows, count, mode, colours, window, for_the_call);
}

void clear_window(window_record window, std::int16_t colour) {
    plat::set_colour(colour);
    plat::bar(window.x1, window.y1, window.x2, window.y2);
}

} // namespace kit
