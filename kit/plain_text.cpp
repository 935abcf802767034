#include <array>

#include "kit/marked_text.h"
#include "platform/raster/font.h"

namespace kit {

namespace {

// The markers of a plain row stand for themselves as these control bytes, which no text holds.
constexpr std::string_view markers = "$%#^|";
constexpr char first_plain_marker = '\x01';

char shown_as(char c) {
    const auto at = static_cast<unsigned char>(c - first_plain_marker);
    return at < markers.size() ? markers[at] : c;
}

// At most 100 characters, translated to the font's codes.
struct font_text {
    std::array<char, 101> bytes{};
    std::size_t length = 0;

    explicit font_text(std::string_view text) {
        for (; length < text.size() && length < 100 && text[length] != '\0'; ++length) {
            bytes[length] = shown_as(text[length]);
            font_code(bytes[length]);
        }
    }
    std::string_view view() const { return {bytes.data(), length}; }
};

} // namespace

marked_text make_plain_row(std::string_view text) {
    marked_text row;
    set_field(row.text, text);
    for (char& c : row.text) {
        const auto at = markers.find(c);
        if (c != '\0' && at != std::string_view::npos)
            c = static_cast<char>(first_plain_marker + at);
    }
    return row;
}

void draw_plain_text(std::string_view text) {
    plat::draw_font_text(font_text(text).view());
}

// Measured from the font's advances: nothing is drawn, so nothing shown can change.
std::int16_t text_width(std::string_view text) {
    return static_cast<std::int16_t>(plat::font_text_width(font_text(text).view()));
}

} // namespace kit
