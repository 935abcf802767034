#include <array>

#include "kit/marked_text.h"
#include "platform/raster/font.h"

namespace kit {

namespace {

// At most 100 characters, translated to the font's codes.
struct font_text {
    std::array<char, 101> bytes{};
    std::size_t length = 0;

    explicit font_text(std::string_view text) {
        for (; length < text.size() && length < 100 && text[length] != '\0'; ++length) {
            bytes[length] = text[length];
            font_code(bytes[length]);
        }
    }
    std::string_view view() const { return {bytes.data(), length}; }
};

} // namespace

void draw_plain_text(std::string_view text) {
    plat::draw_font_text(font_text(text).view());
}

// Measured from the font's advances: nothing is drawn, so nothing shown can change.
std::int16_t text_width(std::string_view text) {
    return static_cast<std::int16_t>(plat::font_text_width(font_text(text).view()));
}

} // namespace kit
