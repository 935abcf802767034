#pragma once
// Rows of marked-up text and the small glyphs that physics notation needs beyond the font.
//
// A row's text may hold markers that place the next character of `specials`: $ lowers it half a
// line (subscript), % raises it half a line (superscript), # and | draw it on the line, ^ puts a
// vector arrow over it. A special 0..9 is a small digit, one of f w D d n b m u r P a small Greek
// letter, < a double arrow, * a multiplication dot, ^ an up arrow, | a down arrow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kit/metrics.h"

namespace kit {

// One row of text, laid out byte for byte as the programs keep it (arrays have a stride of 210).
struct marked_text {
    std::array<char, 100> text{};    // NUL-terminated code page 866 text with markers
    std::array<char, 10> specials{}; // one character per marker, in order; NUL-padded
    std::array<char, 100> mark{};    // non-blank at i: text character i in the mark colour

    std::string_view text_view() const { return view_of(text); }
    std::string_view specials_view() const { return view_of(specials); }
    std::string_view mark_view() const { return view_of(mark); }

    template <std::size_t N>
    static constexpr std::string_view view_of(const std::array<char, N>& a) {
        std::size_t n = 0;
        while (n < N && a[n] != '\0')
            ++n;
        return {a.data(), n};
    }
};
static_assert(sizeof(marked_text) == 210);
static_assert(offsetof(marked_text, text) == 0);
static_assert(offsetof(marked_text, specials) == 100);
static_assert(offsetof(marked_text, mark) == 110);

// Copies text into a fixed field, cut to leave room for the terminator.
template <std::size_t N>
constexpr void set_field(std::array<char, N>& field, std::string_view text) {
    field = {};
    for (std::size_t i = 0; i < text.size() && i + 1 < N; ++i)
        field[i] = text[i];
}

// A row from code page 866 texts: make_row("H$ = 5 м"_cp, "0"_cp).
constexpr marked_text make_row(std::string_view text, std::string_view specials = {},
                               std::string_view mark = {}) {
    marked_text row;
    set_field(row.text, text);
    set_field(row.specials, specials);
    set_field(row.mark, mark);
    return row;
}

// A row of outside text (a path, a reason from the system) that shows as it is: its $ % # ^ and |
// are kept as bytes that draw as those characters rather than as markers.
marked_text make_plain_row(std::string_view text);

// Draws the row at the current position (its top-left), plain runs in `colour` and marked runs in
// `mark_colour`. The position afterwards is undefined: move before drawing again.
void draw_marked_text(marked_text row, std::int16_t colour, std::int16_t mark_colour);
// Draws at most 100 characters of code page 866 text in the current colour at the current
// position, which then lies after the text.
void draw_plain_text(std::string_view text);
// The width of `text` as draw_plain_text draws it (markers count as characters); nothing shown
// changes.
std::int16_t text_width(std::string_view text);
// Translates a code page 866 letter to the code of the same letter in the font, in place; the
// result is 0 for a character that is not translated (it is left as it is).
std::uint8_t font_code(char& character);
// A filled arrow in the current colour from its tail (x, y); angle in degrees counter-clockwise,
// screen y pointing down. Vertical arrows are 0.7 of their length.
void draw_arrow(std::int16_t x, std::int16_t y, std::int16_t length, std::int16_t angle);
// A small digit, letter or full stop with its cell's top-left corner at (x, y); a blank draws
// nothing.
void draw_small_glyph(char character, std::int16_t x, std::int16_t y, std::int16_t colour);

} // namespace kit
