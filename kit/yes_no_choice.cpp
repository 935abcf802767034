#include <array>
#include <string_view>

#include "kit/input_script.h"
#include "kit/kit_state.h"
#include "kit/menus.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

constexpr auto yes = "Да"_cp;
constexpr auto no = "Нет"_cp;
constexpr std::array<std::string_view, 2> options = {yes.view(), no.view()};

struct choice_call {
    std::int16_t fill, highlight, text, key;
    const window_record& window;

    int text_top() const { return window.y1 + window.gap / 2; }
    int bottom() const { return window.y1 + 2 * (window.gap / 2) + line_height; }
};

void draw_option(const choice_call& c, int i, bool lit) {
    const auto& x = state().choice_x;
    const int half = c.window.margin / 2;
    plat::set_colour(lit ? c.highlight : c.fill);
    plat::bar(x[i] - half, c.window.y1, x[i + 1] - half, c.bottom());
    plat::set_colour(c.text);
    plat::move_to(x[i], c.text_top());
    draw_plain_text(options[i]);
    if (!lit) {
        plat::set_colour(c.key);
        plat::move_to(x[i], c.text_top());
        draw_plain_text(options[i].substr(0, 1));
    }
}

} // namespace

std::int16_t yes_no_choice(std::int16_t& answer, std::int16_t phase, std::int16_t save,
                           std::int16_t fill, std::int16_t highlight, std::int16_t text,
                           std::int16_t key, std::int16_t, std::int16_t, std::int16_t restore,
                           window_record& window) {
    kit_state& s = state();
    const int width =
        text_width(options[0]) + window.margin + text_width(options[1]) + window.margin;
    if (phase == -1) {
        if (save) {
            plat::put_image(window.x1, window.y1, s.choice_background);
            s.choice_background = {};
        } else {
            window.x2 = static_cast<std::int16_t>(window.x1 + width);
            window.y2 = static_cast<std::int16_t>(window.y1 + 2 * (window.gap + line_height));
            clear_window(window, restore);
        }
        return 0;
    }
    if (phase != 0 && phase != 1) return 0;
    const choice_call c{fill, highlight, text, key, window};
    if (phase == 1) {
        if (window.centre_x != 0)
            window.x1 = static_cast<std::int16_t>(
                (window.area_right - window.area_left - width) / 2 + window.area_left);
        if (window.centre_y != 0)
            window.y1 = static_cast<std::int16_t>(
                (window.area_bottom - window.area_top - line_height) / 2 + window.area_top);
        window.x2 = static_cast<std::int16_t>(window.x1 + width);
        window.y2 = static_cast<std::int16_t>(window.y1 + window.gap + line_height);
        if (window.x1 < 0 || window.y1 < 0 || window.x2 > screen_max_x || window.y2 > screen_max_y)
            return 1;
        if (save)
            s.choice_background = plat::save_image(window.x1, window.y1, window.x2, window.y2);
        plat::set_colour(fill);
        plat::bar(window.x1, window.y1, window.x2, c.bottom());
        s.choice_x[0] = static_cast<std::int16_t>(window.x1 + window.margin / 2);
        for (int i = 0; i < 2; ++i) {
            plat::set_colour(text);
            plat::move_to(s.choice_x[i], c.text_top());
            draw_plain_text(options[i]);
            s.choice_x[i + 1] = static_cast<std::int16_t>(plat::current_x() + window.margin);
            plat::set_colour(key);
            plat::move_to(s.choice_x[i], c.text_top());
            draw_plain_text(options[i].substr(0, 1));
        }
    }
    int current = answer == 1 ? 1 : 0;
    draw_option(c, current, true);
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        int next = current;
        if (scan == 75 || scan == 77) {
            next = 1 - current;
        } else if (character == 27) {
            answer = 2;
            return 0;
        } else if (static_cast<char>(character & 0xFF) == options[0][0]) {
            next = 0;
        } else if (static_cast<char>(character & 0xFF) == options[1][0]) {
            next = 1;
        } else if (character == 13) {
            draw_option(c, current, false);
            answer = static_cast<std::int16_t>(current);
            return 0;
        }
        if (next != current) {
            draw_option(c, current, false);
            current = next;
            draw_option(c, current, true);
        }
    }
}

} // namespace kit
