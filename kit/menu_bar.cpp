/*
 * Lays out, draws, runs and removes a horizontal menu in separate calls of menu_bar. The layout
 * phases store positions and, if wanted, the screen underneath in menu_bar_state; the run and
 * remove phases rely on both, so a layout has to come first and the same window be passed on.
 * menu_bar_call bundles one call's arguments with that state for its drawing helpers. While
 * running, just one item is highlighted, and its hint is the only one whose background is held.
 */
#include "kit/menu_bar.h"

#include <algorithm>

#include "kit/box_layout.h"
#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/pointer_targets.h"

namespace kit {

// One call of menu_bar: its arguments, and the state of its bar.
struct menu_bar_call {
    // A reference, so the const methods below still change the caller's state.
    menu_bar_state& s;
    std::span<const std::string_view> labels;
    std::span<const std::string_view> hints;
    std::span<const std::int16_t> key_positions;
    const menu_bar_colours& c;
    const window_record& window;

    // The first entry decides for the whole bar.
    bool key_letters() const { return !key_positions.empty() && key_positions[0] >= 0; }
    // A later negative position counts as 0, and one past the end gives NUL. Position 2 in "File"
    // gives 'l'.
    char letter(std::int16_t i) const {
        const std::string_view label = labels[i];
        const auto at = static_cast<std::size_t>(std::max<std::int16_t>(key_positions[i], 0));
        return at < label.size() ? label[at] : '\0';
    }
    // The hints may be fewer than the labels; an item without one has an empty hint.
    std::string_view hint(std::int16_t i) const {
        return std::size_t(i) < hints.size() ? hints[i] : std::string_view{};
    }

    void draw_label(std::int16_t i, bool with_key_letter) const {
        plat::set_colour(c.label_text);
        plat::move_to(s.item_x_[i], s.text_top_);
        draw_plain_text(labels[i]);
        // The key letter is painted over the finished label at the same place, so it has to come
        // second.
        if (with_key_letter && key_letters()) {
            const char key = letter(i);
            plat::set_colour(c.key_letter);
            plat::move_to(s.key_x_[i], s.text_top_);
            draw_plain_text(std::string_view(&key, key ? 1 : 0));
        }
    }

    // A cell reaches half a margin to each side of its label. With margin 16 and labels at 108 and
    // 164, cell 0 is 100..156. The last cell uses the extra entry item_x_[n].
    void fill_cell(std::int16_t i, std::int16_t colour) const {
        const int half = window.margin / 2;
        plat::set_colour(colour);
        plat::bar(s.item_x_[i] - half, window.y1, s.item_x_[i + 1] - half, s.bar_bottom_);
    }

    // The hint box of item i: x range and whether it fits on the screen.
    bool hint_box(std::int16_t i, int& left, int& right) const {
        // The hint is centred under the whole bar, not under its item, and may be wider than the
        // bar. With x1 100, total width 200, margin 16 and a hint 80 wide, the text starts at 160
        // and the box is 152..248.
        const int width = text_width(hint(i));
        const int hx = window.x1 + (s.total_width_ - width) / 2;
        left = hx - window.margin / 2;
        right = hx + window.margin / 2 + width;
        return left >= 0 && right <= screen_max_x;
    }

    // Highlights item i and shows its hint; false when the hint does not fit.
    bool highlight_item(std::int16_t i) const {
        fill_cell(i, c.highlight);
        draw_label(i, false);
        if (hint(i).empty()) return true;
        int left = 0, right = 0;
        if (!hint_box(i, left, right)) return false;
        // Saved before the box is painted. There is room for one image, so the previous item has
        // to be unhighlighted first. The left edge is kept for the remove phase, which does not
        // know the item.
        if (s.saves_screen_) {
            s.hint_background_ = plat::save_image(left, s.bar_bottom_ + 1, right, s.hint_bottom_);
            s.hint_left_ = static_cast<std::int16_t>(left);
        }
        plat::set_colour(c.hint_fill);
        plat::bar(left, s.bar_bottom_ + 1, right, s.hint_bottom_);
        plat::set_colour(c.hint_text);
        plat::move_to(window.x1 + (s.total_width_ - text_width(hint(i))) / 2, s.hint_top_);
        draw_plain_text(hint(i));
        return true;
    }

    // The box is worked out again from the hint text, so the hints must not change while one is
    // shown. Emptying the image records that no hint is waiting to be put back.
    void unhighlight_item(std::int16_t i) const {
        fill_cell(i, c.bar_fill);
        draw_label(i, true);
        if (hint(i).empty()) return;
        int left = 0, right = 0;
        hint_box(i, left, right);
        if (s.saves_screen_) {
            plat::put_image(left, s.bar_bottom_ + 1, s.hint_background_);
            s.hint_background_ = {};
        } else {
            plat::set_colour(c.restore);
            plat::bar(left, s.bar_bottom_ + 1, right, s.hint_bottom_);
        }
    }

    bool lay_out(std::int16_t n, window_record& w) const {
        for (std::int16_t i = 0; i < n; ++i)
            if (key_positions[i] > 50) return false;
        int total = 0;
        bool any_hint = false;
        for (std::int16_t i = 0; i < n; ++i) {
            total += text_width(labels[i]) + w.margin;
            any_hint = any_hint || !hint(i).empty();
        }
        // One hint anywhere reserves a hint line for the whole bar, so the window keeps its size
        // as the current item changes.
        const int height = any_hint ? 2 * (w.gap + line_height) : w.gap + line_height;
        s.count_ = n;
        s.total_width_ = static_cast<std::int16_t>(total);
        if (!place_box(w, s.total_width_, static_cast<std::int16_t>(height))) return false;
        // With y1 0, gap 8 and line_height 16, the label line starts at 4, the bar ends at 24, the
        // hint line starts at 28 and its box ends at 48, which equals the height 2 * (8 + 16).
        s.text_top_ = static_cast<std::int16_t>(w.y1 + w.gap / 2);
        s.bar_bottom_ = static_cast<std::int16_t>(s.text_top_ + w.gap / 2 + line_height);
        s.hint_top_ = static_cast<std::int16_t>(s.text_top_ + w.gap + line_height);
        s.hint_bottom_ = static_cast<std::int16_t>(s.hint_top_ + w.gap / 2 + line_height);
        s.item_x_[0] = static_cast<std::int16_t>(w.x1 + w.margin / 2);
        for (std::int16_t i = 0; i < n; ++i) {
            // Fills n + 1 positions, the last being where a further label would start; hence 16
            // entries for 15 items.
            s.item_x_[i + 1] =
                static_cast<std::int16_t>(s.item_x_[i] + text_width(labels[i]) + w.margin);
            // Clamped the same way as in letter(), so the letter drawn and its place agree. The x
            // offset is the width of the text before it: position 2 measures the first two
            // characters.
            const auto key_at = std::clamp<std::int16_t>(key_positions[i], 0, 50);
            s.key_x_[i] = static_cast<std::int16_t>(
                s.item_x_[i] +
                text_width(labels[i].substr(0, std::min<std::size_t>(key_at, labels[i].size()))));
        }
        return true;
    }
};

std::int16_t menu_bar(menu_bar_state& state, std::int16_t n,
                      std::span<const std::string_view> labels,
                      std::span<const std::string_view> hints,
                      std::span<const std::int16_t> key_positions, std::int16_t exit_index,
                      std::int16_t& selection, bar_phase phase, const menu_bar_colours& colours,
                      window_record& window) {
    const menu_bar_call b{state, labels, hints, key_positions, colours, window};
    if (phase == bar_phase::draw || phase == bar_phase::layout) {
        if (n > 15 || n < 1 || labels.size() < std::size_t(n) ||
            key_positions.size() < std::size_t(n))
            return 1;
        if (!b.lay_out(n, window)) return 1;
        // Taken once the window is placed and before the bar is filled. The layout phase saves it
        // too, so remove works after either phase.
        if (state.saves_screen_)
            state.background_ = plat::save_image(window.x1, window.y1, window.x2, window.y2);
        if (phase == bar_phase::layout) return 0;
        plat::set_colour(colours.bar_fill);
        plat::bar(window.x1, window.y1, window.x2, state.bar_bottom_);
        for (std::int16_t i = 0; i < n; ++i)
            b.draw_label(i, true);
        return 0;
    }
    if (phase == bar_phase::remove) {
        if (state.saves_screen_) {
            // The hint left after Enter or Esc may reach past the bar's own rectangle.
            if (!state.hint_background_.empty())
                plat::put_image(state.hint_left_, state.bar_bottom_ + 1, state.hint_background_);
            plat::put_image(window.x1, window.y1, state.background_);
            state.background_ = {};
            state.hint_background_ = {};
        } else {
            // The window includes the hint line when any item has a hint.
            clear_window(window, colours.restore);
        }
        return 0;
    }
    if (phase != bar_phase::run) return 0;

    // The labels given must match the bar laid out last.
    n = std::min<std::int16_t>(n, state.count_);
    // A state that was never laid out has a count of 0 and is turned away here.
    if (n < 1 || labels.size() < std::size_t(n) || key_positions.size() < std::size_t(n)) return 1;
    // An index out of range starts at the first item. selection itself is written only on Enter or
    // Esc, so a result of 1 from this phase leaves it as it was.
    std::int16_t current = selection > n - 1 || selection < 0 ? 0 : selection;
    if (!b.highlight_item(current)) return 1;
    // A press on an item is the arrows to it and Enter.
    std::vector<pointer_area> cells;
    // Each area ends one pixel before the next begins, so a press belongs to one item.
    for (std::int16_t i = 0; i < n; ++i)
        cells.push_back({static_cast<std::int16_t>(state.item_x_[i] - window.margin / 2), window.y1,
                         static_cast<std::int16_t>(state.item_x_[i + 1] - window.margin / 2 - 1),
                         state.bar_bottom_});
    // current is read by reference at each press, so the arrow keys are counted from the item
    // highlighted then.
    const plat::pointer_scope pointer(
        [&](const pointer_action& action) {
            if (action.kind != pointer_kind::press) return common_pointer_keys(action);
            const int item = area_at(cells, action.x, action.y);
            if (item < 0) return std::vector<std::uint16_t>{};
            return moves_to(current, item, keys::left, keys::right, true);
        },
        cells);
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        std::int16_t next = current;
        if (scan == keys::left) {
            next = current == 0 ? static_cast<std::int16_t>(n - 1)
                                : static_cast<std::int16_t>(current - 1);
        } else if (scan == keys::right) {
            next = current == n - 1 ? 0 : static_cast<std::int16_t>(current + 1);
        } else if (character == keys::esc_character) {
            // Only the cell returns to its normal look. The hint stays on the screen, and its
            // saved background in the state, until the remove phase.
            selection = exit_index;
            b.fill_cell(current, colours.bar_fill);
            b.draw_label(current, true);
            return 0;
        } else if (b.key_letters()) {
            // There is no early exit, so when two labels share a letter the later one is taken.
            // The comparison is exact, and upper and lower case differ.
            for (std::int16_t i = 0; i < n; ++i)
                if (b.letter(i) == static_cast<char>(character & 0xFF)) next = i;
        }
        if (next != current) {
            // The old hint has to be taken away before the new one saves its background, or the
            // old hint would be saved as part of the screen.
            b.unhighlight_item(current);
            current = next;
            if (!b.highlight_item(current)) return 1;
        } else if (character == keys::enter_character) {
            // Reached only when the key moved nothing. The cell keeps the chosen colour and the
            // hint stays visible after the return.
            selection = current;
            b.fill_cell(current, colours.chosen);
            b.draw_label(current, true);
            return 0;
        }
    }
}

} // namespace kit
