/*
 * Shows a vertical menu and blocks until a row is chosen. list_menu measures header and items,
 * places the window, optionally saves the screen there, and only then draws. list_layout carries
 * the resulting geometry to the drawing helpers, so that a move repaints just the row left and the
 * row reached. Pointer presses are turned into the same keys the loop reads, so mouse and keyboard
 * share one path. On the way out the selection is stored and the menu's place is restored or
 * filled.
 */
#include "kit/list_menu.h"

#include <algorithm>
#include <string>

#include "kit/box_layout.h"
#include "kit/input_script.h"
#include "kit/keys.h"
#include "kit/message_box.h"
#include "kit/metrics.h"
#include "kit/pointer_targets.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace kit {

namespace {

constexpr auto exit_label = "Выход<ESC>"_cp;

// Geometry fixed once the window is placed. n is both the number of items and the index of the
// exit row, so rows run 0..n.
struct list_layout {
    std::int16_t n;
    bool numbered;
    std::int16_t x1, x2;
    std::int16_t rows_top; // top of row 0
    std::int16_t pitch;
    std::int16_t text_drop; // from a row's top to its text line
    std::int16_t number_x;  // right edge of the number cells
    std::int16_t margin;
};

// With rows_top 40 and pitch 20, row 3 starts at 100.
std::int16_t row_top(const list_layout& l, std::int16_t i) {
    return static_cast<std::int16_t>(l.rows_top + i * l.pitch);
}

void outline(std::int16_t colour, int x1, int y1, int x2, int y2) {
    plat::set_colour(colour);
    plat::rectangle(x1, y1, x2, y2);
}

void draw_number(const list_layout& l, std::int16_t i, std::int16_t colour) {
    plat::set_colour(colour);
    plat::move_to(l.x1 + l.margin / 2, row_top(l, i) + l.text_drop);
    draw_plain_text(std::to_string(i + 1));
}

// Centres by the width of the raw text, markers included and specials left out. Between x1 100 and
// x2 300, a text 80 wide starts at (300 - 80 - 100) / 2 + 100 = 160.
void draw_centred(const list_layout& l, const marked_text& row, std::int16_t top,
                  std::int16_t colour, std::int16_t mark) {
    plat::move_to((l.x2 - text_width(row.text_view()) - l.x1) / 2 + l.x1, top + l.text_drop);
    draw_marked_text(row, colour, mark);
}

// Draws row i (the exit row when i == n), normal or highlighted.
void draw_row(const list_layout& l, std::span<const marked_text> items, const list_menu_colours& c,
              std::int16_t i, bool lit) {
    const std::int16_t top = row_top(l, i);
    // The bottom is also the next row's top, so neighbours share one border line and either may be
    // redrawn alone.
    const int bottom = top + l.pitch;
    if (i == l.n) {
        plat::set_colour(lit ? c.highlight : c.exit_fill);
        plat::bar(l.x1, top, l.x2, bottom);
        outline(c.border, l.x1, top, l.x2, bottom);
        draw_centred(l, make_row(exit_label), top, c.exit_text, c.exit_text);
        return;
    }
    if (l.numbered) {
        plat::set_colour(c.row_fill);
        plat::bar(l.x1, top, l.x2, bottom);
        outline(c.border, l.x1, top, l.x2, bottom);
        if (lit) {
            plat::set_colour(c.highlight);
            plat::bar(l.x1, top, l.number_x, bottom);
        }
        // Drawn after the highlight, which covers the cell's edges, the left part of the row's
        // frame among them.
        outline(c.border, l.x1, top, l.number_x, bottom);
        draw_number(l, i, c.row_text);
        plat::move_to(l.number_x + l.margin / 2, top + l.text_drop);
        draw_marked_text(items[i], c.row_text, c.row_mark);
        return;
    }
    plat::set_colour(lit ? c.highlight : c.row_fill);
    plat::bar(l.x1, top, l.x2, bottom);
    outline(c.border, l.x1, top, l.x2, bottom);
    draw_centred(l, items[i], top, c.row_text, c.row_mark);
}

} // namespace

void list_menu(std::int16_t n, std::span<const marked_text> header, std::int16_t header_count,
               std::span<const marked_text> items, window_record& window,
               const list_menu_colours& c, std::int16_t& selection, list_style style) {
    // Zero items are allowed and leave the exit row alone. The next line then sets selection to 0,
    // which is that row's index.
    if (n > 15 || n < 0 || std::size_t(n) > items.size()) return;
    if (selection < 0 || selection > n - 1) selection = 0;
    const bool numbered = style == list_style::numbered_saved || style == list_style::numbered;
    const bool saved = style == list_style::plain_saved || style == list_style::numbered_saved;

    // The header rows in the header colours, marked in the rows' mark colour.
    const box_colours header_colours{.fill = c.header_fill,
                                     .text = c.header_text,
                                     .mark = c.row_mark,
                                     .border = c.header_fill,
                                     .restore = c.restore};
    // The header is laid out at the origin first, so x2 and y2 can be read as its width and
    // height.
    window_record header_box = window_record::at(0, 0, 6, 4);
    message_box(header, header_count, box_mode::layout, header_colours, header_box);
    const std::int16_t header_width = header_box.x2;
    const std::int16_t header_height = header_box.y2;

    int sub = 0, sup = 0;
    for (std::int16_t i = 0; i < n; ++i) {
        const std::string_view text = items[i].text_view();
        if (text.find('%') != std::string_view::npos) sup = 1;
        if (text.find('$') != std::string_view::npos) sub = 1;
    }
    // One item with a raised or lowered special makes all rows taller, which keeps the pitch even.
    // With line_height 16 and gap 8, a row takes 24, with one kind of special 32, with both 40.
    const auto pitch =
        static_cast<std::int16_t>(line_height + line_height * (sub + sup) / 2 + window.gap);

    std::int16_t widest = std::max(text_width(exit_label), header_width);
    for (std::int16_t i = 0; i < n; ++i)
        widest = std::max<std::int16_t>(
            widest, static_cast<std::int16_t>(text_width(items[i].text_view()) +
                                              (numbered ? text_width(std::to_string(i + 1)) : 0)));
    // Numbered rows need a second margin, between the number cell and the text.
    const auto width =
        static_cast<std::int16_t>(widest + (numbered ? 2 * window.margin : window.margin));
    // The height counts n + 1 rows because of the exit row. Leaving here is still simple, as no
    // background has been saved and no row drawn.
    if (!place_box(window, width, static_cast<std::int16_t>((n + 1) * pitch + header_height)))
        return;

    plat::saved_image background;
    // This needs the coordinates place_box settled and must come before the first fill, or the
    // image would hold the menu itself.
    if (saved) background = plat::save_image(window.x1, window.y1, window.x2, window.y2);
    // The text drop leaves half a line above the text when any item has a raised special. The
    // number cell is sized for n, the number with the most digits.
    list_layout l{
        n,
        numbered,
        window.x1,
        window.x2,
        static_cast<std::int16_t>(window.y1 + header_height),
        pitch,
        static_cast<std::int16_t>(window.gap / 2 + line_height * sup / 2),
        static_cast<std::int16_t>(window.x1 + window.margin + text_width(std::to_string(n))),
        window.margin};

    plat::set_colour(c.header_fill);
    plat::bar(window.x1, window.y1, window.x2, window.y1 + header_height);
    window_record title = window_record::centred_across(window.x1, window.x2, window.y1, 6, 4);
    message_box(header, header_count, box_mode::draw, header_colours, title);
    outline(c.border, window.x1, window.y1, window.x2, window.y1 + header_height);

    for (std::int16_t i = 0; i <= n; ++i)
        draw_row(l, items, c, i, false);
    std::int16_t current = selection;
    draw_row(l, items, c, current, true);

    // A press on a row is the arrows to it and Enter.
    std::vector<pointer_area> rows;
    // Areas of item rows stop one pixel short, so the shared border line belongs to the lower row.
    // With rows_top 40, pitch 20 and n 1, the areas are 40..59 and 60..80.
    for (std::int16_t i = 0; i <= n; ++i)
        rows.push_back({l.x1, row_top(l, i), l.x2,
                        static_cast<std::int16_t>(row_top(l, i) + l.pitch - (i < n ? 1 : 0))});
    // The handler reads current by reference, so the moves are counted from the row lit when the
    // press comes. The scope object has to live as long as the key loop.
    const plat::pointer_scope pointer(
        [&](const pointer_action& action) {
            if (action.kind != pointer_kind::press) return common_pointer_keys(action);
            const int row = area_at(rows, action.x, action.y);
            if (row < 0) return std::vector<std::uint16_t>{};
            return moves_to(current, row, keys::up, keys::down, true);
        },
        rows);
    // The old row is redrawn while current still names it. The early return also covers n = 0,
    // where every move leads back to row 0.
    auto move_to_row = [&](std::int16_t next) {
        if (next == current) return;
        draw_row(l, items, c, current, false);
        current = next;
        draw_row(l, items, c, current, true);
    };
    for (;;) {
        std::int16_t scan = 0, character = 0;
        read_script_key(scan, character);
        if (scan == keys::up) {
            // Wrapping takes in the exit row: with 3 items, Up from row 0 goes to row 3.
            move_to_row(current == 0 ? n : static_cast<std::int16_t>(current - 1));
        } else if (scan == keys::down) {
            move_to_row(current == n ? 0 : static_cast<std::int16_t>(current + 1));
        } else if (character == keys::esc_character) {
            // Esc lights the exit row and then ends like Enter, so selection becomes n by the
            // common path below.
            move_to_row(n);
            break;
        } else if (character == keys::enter_character) {
            break;
        }
    }
    selection = current;
    if (saved) {
        plat::put_image(window.x1, window.y1, background);
    } else {
        clear_window(window, c.restore);
    }
}

} // namespace kit
