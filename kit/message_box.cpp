#include "kit/message_box.h"

#include <algorithm>
#include <vector>

#include "kit/box_layout.h"
#include "kit/input_script.h"
#include "kit/kit_state.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

bool has(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

} // namespace

void message_box(std::span<const marked_text> rows, std::int16_t count, std::int16_t mode,
                 std::int16_t fill, std::int16_t text, std::int16_t mark, std::int16_t border,
                 std::int16_t restore, window_record& window) {
    kit_state& s = state();
    if (mode == box_remove) {
        clear_window(window, restore);
        if (!s.box_background.empty()) {
            plat::put_image(window.x1, window.y1, s.box_background);
            s.box_background = {};
        }
        return;
    }
    if (mode != box_draw && mode != box_wait && mode != box_keep && mode != box_layout &&
        mode != box_redraw)
        return;

    const std::size_t n = std::min<std::size_t>(std::max<std::int16_t>(count, 0), rows.size());
    constexpr std::int16_t half_line = line_height / 2;
    std::vector<std::int16_t> widths(n);
    std::int16_t widest = 0;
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
    if (mode == box_layout) return;

    if (mode == box_wait || mode == box_keep)
        s.box_background = plat::save_image(window.x1, window.y1, window.x2, window.y2);
    else if (mode == box_draw)
        s.box_background = {};
    plat::set_colour(fill);
    plat::bar(window.x1, window.y1, window.x2, window.y2);
    plat::set_colour(border);
    plat::rectangle(window.x1, window.y1, window.x2, window.y2);

    auto sup = [&](std::size_t i) {
        const std::string_view row = rows[i].text_view();
        return has(row, '%') || has(row, '^') ? half_line : 0;
    };
    int y = window.y1 + window.gap + (n > 0 ? sup(0) : 0);
    for (std::size_t i = 0; i < n; ++i) {
        plat::move_to(
            static_cast<std::int16_t>((window.x2 - widths[i] - window.x1) / 2 + window.x1), y);
        draw_marked_text(rows[i], text, mark);
        y += window.gap / 2 + (has(rows[i].text_view(), '$') ? half_line : 0) + line_height;
        if (i + 1 < n) y += sup(i + 1);
    }

    if (mode == box_wait) {
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        plat::put_image(window.x1, window.y1, s.box_background);
        s.box_background = {};
    }
}

void clear_window(window_record window, std::int16_t colour) {
    plat::set_colour(colour);
    plat::bar(window.x1, window.y1, window.x2, window.y2);
}

} // namespace kit
