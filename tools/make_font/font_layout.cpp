/*
 * Decides what each font code shows and builds the font from it. The letter table is inverted at
 * compile time, and glyph_for_code consults it before falling back to control symbols and plain
 * code page 866. lay_out_russ_font looks the chosen characters up in the source font and copies
 * their rows into one block, which psf2_file then wraps in a header.
 */
#include "tools/make_font/font_layout.h"

#include <algorithm>

#include "platform/raster/cp866.h"

namespace font_tool {

namespace {

// Inverts font_code_of: the index is a font code and the value the letter's code page 866 byte, or
// -1 where no letter lands. The elements are 16 bits wide so that -1 stays distinct from the bytes
// 0x80..0xFF. The skipped range 0xB0..0xDF holds box-drawing characters, not letters.
constexpr std::array<std::int16_t, 256> letters_by_code() {
    std::array<std::int16_t, 256> letters{};
    letters.fill(-1);
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (byte <= 0xAF || (byte >= 0xE0 && byte <= 0xEF))
            letters[font_code_of(std::uint8_t(byte))] = std::int16_t(byte);
    return letters;
}

// If two letters shared a code, the later one would overwrite the earlier in letters_by_code and
// its glyph would vanish from the font.
constexpr bool codes_distinct() {
    std::array<bool, 256> used{};
    for (auto codes : {upper_letter_codes, lower_letter_codes})
        for (std::uint8_t code : codes) {
            if (used[code]) return false;
            used[code] = true;
        }
    return true;
}
static_assert(codes_distinct(), "two letters share a font code");

// The usual PC display symbols of the control codes 0x01..0x1F; a second candidate is a look-alike
// that some console fonts carry in place of the first.
constexpr std::array<std::array<char32_t, 2>, 32> control_symbols = {{
    {0, 0},      {0x263A, 0}, {0x263B, 0}, {0x2665, 0}, {0x2666, 0},      {0x2663, 0},
    {0x2660, 0}, {0x2022, 0}, {0x25D8, 0}, {0x25CB, 0}, {0x25D9, 0},      {0x2642, 0},
    {0x2640, 0}, {0x266A, 0}, {0x266B, 0}, {0x263C, 0}, {0x25BA, 0x25B6}, {0x25C4, 0x25C0},
    {0x2195, 0}, {0x203C, 0}, {0x00B6, 0}, {0x00A7, 0}, {0x25AC, 0},      {0x21A8, 0},
    {0x2191, 0}, {0x2193, 0}, {0x2192, 0}, {0x2190, 0}, {0x221F, 0},      {0x2194, 0},
    {0x25B2, 0}, {0x25BC, 0},
}};
constexpr char32_t house_symbol = 0x2302; // shown for 0x7F

} // namespace

std::optional<std::uint8_t> letter_at(std::uint8_t code) {
    static constexpr auto letters = letters_by_code();
    if (letters[code] < 0) return std::nullopt;
    return std::uint8_t(letters[code]);
}

code_glyph glyph_for_code(std::uint8_t code) {
    // Letters come first, so one placed at a control code or at 0x7F replaces the symbol there.
    if (auto letter = letter_at(code)) return {{plat::cp866_to_unicode(*letter)}, true};
    if (code < 0x20) {
        code_glyph symbol;
        for (char32_t c : control_symbols[code])
            if (c != 0) symbol.candidates.push_back(c);
        return symbol;
    }
    if (code == 0x7F) return {{house_symbol}, false};
    return {{plat::cp866_to_unicode(code)}, true};
}

std::optional<std::vector<std::uint8_t>> lay_out_russ_font(const psf_font& source,
                                                           missing_glyph& missing) {
    // Zeroed rows are blank, which is what an optional symbol missing from the source is left
    // with.
    std::vector<std::uint8_t> glyphs(std::size_t(russ_glyph_count) * russ_glyph_height, 0);
    for (int code = 0; code < russ_glyph_count; ++code) {
        code_glyph wanted = glyph_for_code(std::uint8_t(code));
        std::optional<std::size_t> found;
        // The first candidate found wins: code 0x10 tries U+25BA, then U+25B6. If none matches,
        // found ends up empty.
        for (char32_t c : wanted.candidates)
            if ((found = source.find(c))) break;
        if (found) {
            auto glyph = source.glyph(*found);
            // The copy takes the glyph's full length, so the source must have 14-byte glyphs or it
            // would spill into the next slot. Code 65 starts at byte 910.
            std::copy(glyph.begin(), glyph.end(), glyphs.begin() + code * russ_glyph_height);
        } else if (wanted.required) {
            missing = {wanted.candidates.front(), std::uint8_t(code)};
            return std::nullopt;
        }
    }
    return glyphs;
}

std::vector<std::uint8_t> psf2_file(const std::vector<std::uint8_t>& glyphs) {
    std::vector<std::uint8_t> out = {0x72, 0xB5, 0x4A, 0x86};
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    // The four magic bytes and the seven 32-bit fields make up the 32 bytes given as the header
    // size.
    put32(0);  // version
    put32(32); // header size
    put32(0);  // flags: no Unicode table
    put32(std::uint32_t(glyphs.size() / russ_glyph_height));
    put32(russ_glyph_height); // bytes per glyph: one byte per row
    put32(russ_glyph_height);
    put32(russ_glyph_width);
    out.insert(out.end(), glyphs.begin(), glyphs.end());
    return out;
}

} // namespace font_tool
