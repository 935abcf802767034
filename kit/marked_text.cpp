/*
 * Draws rows in which marker characters stand for specials kept in a separate array.
 * draw_marked_text splits the row into runs of one colour and each run into pieces between
 * markers. Pieces go to draw_plain_text and specials to draw_special, and both add to one running
 * x. That x is kept here rather than read back from the screen position.
 */
#include "kit/marked_text.h"

#include <string_view>

#include "platform/raster/screen.h"

namespace kit {

namespace {

bool is_marker(char c) {
    return c == '$' || c == '%' || c == '#' || c == '^' || c == '|';
}

bool is_small_letter(char c) {
    return std::string_view("fwDdnbmurP").find(c) != std::string_view::npos;
}

// Draws one special at (x, top) and returns its advance; after_vector: it follows a ^ marker.
int draw_special(char special, int x, int top, bool after_vector) {
    if (special >= '0' && special <= '9') {
        draw_small_glyph(special, x, top + (line_height - digit_height) / 2, plat::colour());
        return digit_advance;
    }
    // Two opposite arrows, the second starting at the right end and pointing back five pixels
    // lower. They share one advance.
    if (special == '<') {
        draw_arrow(x, top + 4, 2 * symbol_width, 0);
        draw_arrow(x + 2 * symbol_width, top + 9, 2 * symbol_width, 180);
        return 2 * symbol_width;
    }
    // Vertical arrows are scaled by 0.7, so this length value spans one line.
    constexpr int vertical_length = line_height * 10 / 7;
    // After a ^ marker, a ^ special falls through to the plain text below and shows as an ordinary
    // caret, without an arrow over it.
    if (special == '^' && !after_vector) {
        draw_arrow(x + 4, top + line_height, vertical_length, 90);
        return symbol_width;
    }
    if (special == '|') {
        draw_arrow(x + 4, top, vertical_length, 270);
        return symbol_width;
    }
    if (special == '*') {
        const int w = text_width("|") + 1;
        plat::bar(x + w / 2 - 1, top + 8, x + w / 2, top + 9);
        return w;
    }
    if (is_small_letter(special)) {
        // These letters sit two pixels lower in the line than the other small ones.
        const bool low = std::string_view("nbmur").find(special) != std::string_view::npos;
        draw_small_glyph(special, x, top + line_height - 11 + (low ? 2 : 0), plat::colour());
        return special == 'm' ? 8 : 9;
    }
    // A marker with no special left finds the NUL padding, draws nothing and takes no width.
    if (special == '\0') return 0;
    const std::string_view one(&special, 1);
    plat::move_to(x, top);
    draw_plain_text(one);
    const int width = text_width(one);
    if (after_vector && special != '^' && width > 0) draw_arrow(x, top - 3, width, 0);
    return width;
}

} // namespace

void draw_marked_text(marked_text row, std::int16_t colour, std::int16_t mark_colour) {
    const std::string_view text = row.text_view();
    const std::string_view mask = row.mark_view();
    // A mask shorter than the text leaves the rest unmarked.
    auto marked = [&](std::size_t i) { return i < mask.size() && mask[i] != ' '; };

    int x = plat::current_x();
    const int y = plat::current_y();
    std::size_t special = 0; // runs across the whole row, through colour changes
    auto draw_piece = [&](std::size_t from, std::size_t to) {
        if (to <= from) return;
        const std::string_view piece = text.substr(from, to - from);
        plat::move_to(x, y);
        draw_plain_text(piece);
        x += text_width(piece);
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const bool run_marked = marked(i);
        plat::set_colour(run_marked ? mark_colour : colour);
        std::size_t piece_start = i;
        // "H$ = 5" with special "0" draws "H", a 0 half a line lower, then " = 5". The mask is
        // indexed by text position, so a special takes the colour of its marker.
        for (; i < text.size() && marked(i) == run_marked; ++i) {
            const char marker = text[i];
            if (!is_marker(marker)) continue;
            draw_piece(piece_start, i);
            piece_start = i + 1;
            const int top = marker == '$'   ? y + line_height / 2
                            : marker == '%' ? y - line_height / 2
                                            : y;
            // Nine specials at most: the tenth byte is the terminator, so the tenth marker reuses
            // the first.
            x += draw_special(row.specials[special], x, top, marker == '^');
            special = (special + 1) % 9;
        }
        draw_piece(piece_start, i);
    }
}

} // namespace kit
