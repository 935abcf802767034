#include <algorithm>

#include "kit/box_layout.h"
#include "kit/input_script.h"
#include "kit/kit_state.h"
#include "kit/menus.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

struct bar_call {
    std::span<const std::string_view> labels;
    std::span<const std::string_view> hints;
    std::span<const std::int16_t> key_positions;
    std::int16_t save;
    std::int16_t bar_fill, highlight, label_text, key_letter, hint_fill, hint_text, chosen, restore;
    const window_record& window;

    bool key_letters() const { return !key_positions.empty() && key_positions[0] >= 0; }
    char letter(std::int16_t i) const {
        const std::string_view label = labels[i];
        const auto at = static_cast<std::size_t>(std::max<std::int16_t>(key_positions[i], 0));
        return at < label.size() ? label[at] : '\0';
    }
    std::string_view hint(std::int16_t i) const {
        return std::size_t(i) < hints.size() ? hints[i] : std::string_view{};
    }
};

void draw_label(const bar_call& b, std::int16_t i, bool with_key_letter) {
    const menu_bar_layout& l = state().bar;
    plat::set_colour(b.label_text);
    plat::move_to(l.item_x[i], l.text_top);
    draw_plain_text(b.labels[i]);
    if (with_key_letter && b.key_letters()) {
        const char letter = b.letter(i);
        plat::set_colour(b.key_letter);
        plat::move_to(l.key_x[i], l.text_top);
        draw_plain_text(std::string_view(&letter, letter ? 1 : 0));
    }
}

void fill_cell(const bar_call& b, std::int16_t i, std::int16_t colour) {
    const menu_bar_layout& l = state().bar;
    const int half = b.window.margin / 2;
    plat::set_colour(colour);
    plat::bar(l.item_x[i] - half, b.window.y1, l.item_x[i + 1] - half, l.bar_bottom);
}

// The hint box of item i: x range and whether it fits on the screen.
bool hint_box(const bar_call& b, std::int16_t i, int& left, int& right) {
    const menu_bar_layout& l = state().bar;
    const int width = text_width(b.hint(i));
    const int hx = b.window.x1 + (l.total_width - width) / 2;
    left = hx - b.window.margin / 2;
    right = hx + b.window.margin / 2 + width;
    return left >= 0 && right <= screen_max_x;
}

// Highlights item i and shows its hint; false when the hint does not fit.
bool highlight_item(const bar_call& b, std::int16_t i) {
    kit_state& s = state();
    const menu_bar_layout& l = s.bar;
    fill_cell(b, i, b.highlight);
    draw_label(b, i, false);
    if (b.hint(i).empty()) return true;
    int left = 0, right = 0;
    if (!hint_box(b, i, left, right)) return false;
    if (b.save)
        s.bar_hint_background = plat::save_image(left, l.bar_bottom + 1, right, l.hint_bottom);
    plat::set_colour(b.hint_fill);
    plat::bar(left, l.bar_bottom + 1, right, l.hint_bottom);
    plat::set_colour(b.hint_text);
    plat::move_to(b.window.x1 + (l.total_width - text_width(b.hint(i))) / 2, l.hint_top);
    draw_plain_text(b.hint(i));
    return true;
}

void unhighlight_item(const bar_call& b, std::int16_t i) {
    kit_state& s = state();
    fill_cell(b, i, b.bar_fill);
    draw_label(b, i, true);
    if (b.hint(i).empty()) return;
    int left = 0, right = 0;
    hint_box(b, i, left, right);
    if (b.save) {
        plat::put_image(left, s.bar.bar_bottom + 1, s.bar_hint_background);
        s.bar_hint_background = {};
    } else {
        plat::set_colour(b.restore);
        plat::bar(left, s.bar.bar_bottom + 1, right, s.bar.hint_bottom);
    }
}

bool lay_out(std::int16_t n, const bar_call& b, window_record& window) {
    menu_bar_layout& l = state().bar;
    for (std::int16_t i = 0; i < n; ++i)
        if (b.key_positions[i] > 50) return false;
    int total = 0;
    bool any_hint = false;
    for (std::int16_t i = 0; i < n; ++i) {
        total += text_width(b.labels[i]) + window.margin;
        any_hint = any_hint || !b.hint(i).empty();
    }
    const int height = any_hint ? 2 * (window.gap + line_height) : window.gap + line_height;
    l.count = n;
    l.total_width = static_cast<std::int16_t>(total);
    if (!place_box(window, l.total_width, static_cast<std::int16_t>(height))) return false;
    l.text_top = static_cast<std::int16_t>(window.y1 + window.gap / 2);
    l.bar_bottom = static_cast<std::int16_t>(l.text_top + window.gap / 2 + line_height);
    l.hint_top = static_cast<std::int16_t>(l.text_top + window.gap + line_height);
    l.hint_bottom = static_cast<std::int16_t>(l.hint_top + window.gap / 2 + line_height);
    l.item_x[0] = static_cast<std::int16_t>(window.x1 + window.margin / 2);
    for (std::int16_t i = 0; i < n; ++i) {
        l.item_x[i + 1] =
            static_cast<std::int16_t>(l.item_x[i] + text_width(b.labels[i]) + window.margin);
        const auto key_at = std::clamp<std::int16_t>(b.key_positions[i], 0, 50);
        l.key_x[i] = static_cast<std::int16_t>(
            l.item_x[i] +
            text_width(b.labels[i].substr(0, std::min<std::size_t>(key_at, b.labels[i].size()))));
    }
    return true;
}

} // namespace

std::int16_t menu_bar(std::int16_t n, std::span<const std::string_view> labels,
                      std::span<const std::string_view> hints,
                      std::span<const std::int16_t> key_positions, std::int16_t exit_index,
                      std::int16_t& selection, std::int16_t phase, std::int16_t save,
                      std::int16_t bar_fill, std::int16_t highlight, std::int16_t label_text,
                      std::int16_t key_letter, std::int16_t hint_fill, std::int16_t hint_text,
                      std::int16_t chosen, std::int16_t restore, window_record& window) {
    kit_state& s = state();
    const bar_call b{labels,     hints,     key_positions, save,   bar_fill, highlight, label_text,
                     key_letter, hint_fill, hint_text,     chosen, restore,  window};
    if (phase == bar_draw || phase == bar_layout) {
        if (n > 15 || n < 1 || labels.size() < std::size_t(n) ||
            key_positions.size() < std::size_t(n))
            return 1;
        if (!lay_out(n, b, window)) return 1;
        if (save) s.bar_background = plat::save_image(window.x1, window.y1, window.x2, window.y2);
        if (phase == bar_layout) return 0;
        plat::set_colour(bar_fill);
        plat::bar(window.x1, window.y1, window.x2, s.bar.bar_bottom);
        for (std::int16_t i = 0; i < n; ++i)
            draw_label(b, i, true);
        return 0;
    }
    if (phase == bar_remove) {
        if (save) {
            plat::put_image(window.x1, window.y1, s.bar_background);
            s.bar_background = {};
            s.bar_hint_background = {};
        } else {
            clear_window(window, restore);
        }
        return 0;
    }
    if (phase != bar_run) return 0;

    // The labels given must match the bar laid out last.
    n = std::min<std::int16_t>(n, s.bar.count);
    if (n < 1 || labels.size() < std::size_t(n) || key_positions.size() < std::size_t(n)) return 1;
    std::int16_t current = selection > n - 1 || selection < 0 ? 0 : selection;
    if (!highlight_item(b, current)) return 1;
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        std::int16_t next = current;
        if (scan == 75) {
            next = current == 0 ? static_cast<std::int16_t>(n - 1)
                                : static_cast<std::int16_t>(current - 1);
        } else if (scan == 77) {
            next = current == n - 1 ? 0 : static_cast<std::int16_t>(current + 1);
        } else if (character == 27) {
            selection = exit_index;
            fill_cell(b, current, bar_fill);
            draw_label(b, current, true);
            return 0;
        } else if (b.key_letters()) {
            for (std::int16_t i = 0; i < n; ++i)
                if (b.letter(i) == static_cast<char>(character & 0xFF)) next = i;
        }
        if (next != current) {
            unhighlight_item(b, current);
            current = next;
            if (!highlight_item(b, current)) return 1;
        } else if (character == 13) {
            selection = current;
            fill_cell(b, current, chosen);
            draw_label(b, current, true);
            return 0;
        }
    }
}

} // namespace kit
