/*
 * Loads 8x14 bitmap fonts from PSF files and draws text with the selected one on the drawing page.
 * A font must be registered before select_font can succeed, and until then drawing does nothing
 * and widths are 0. The fonts and the selection are kept per program, while the pixels go to the
 * shared screen block. Drawing starts at the current position in the current colour and leaves the
 * position after the text.
 */
#include "platform/raster/font.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program_local.h"

namespace plat {

namespace {

struct font {
    std::vector<std::uint8_t> glyphs; // glyph_height bytes per glyph, top row first
};

struct font_store {
    std::vector<font> fonts;
    int selected = -1; // index into fonts
};

font_store& store() {
    static program_local<font_store> fonts;
    return fonts.get();
}

// Assembles the value byte by byte, so the host's byte order does not matter. The caller must have
// checked that four bytes exist at this offset.
std::uint32_t read_le32(const std::string& bytes, std::size_t at) {
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// The glyphs of a PSF file of 8x14 glyphs: 0 when the file is not one, -1 when it is malformed or
// truncated.
int parse_font(const std::string& bytes, font& out) {
    std::uint64_t glyphs_at = 0;
    std::uint64_t count = 0;
    if (bytes.size() >= 4 && std::uint8_t(bytes[0]) == 0x36 && std::uint8_t(bytes[1]) == 0x04) {
        std::uint8_t mode = std::uint8_t(bytes[2]);
        std::uint8_t charsize = std::uint8_t(bytes[3]);
        if (charsize != glyph_height) return -1; // version 1 glyphs are 8 wide, charsize high
        glyphs_at = 4;
        count = mode & 0x01 ? 512 : 256;
    } else if (bytes.size() >= 32 && bytes.compare(0, 4, "\x72\xB5\x4A\x86") == 0) {
        std::uint32_t header_size = read_le32(bytes, 8);
        std::uint32_t length = read_le32(bytes, 16);
        std::uint32_t charsize = read_le32(bytes, 20);
        std::uint32_t height = read_le32(bytes, 24);
        std::uint32_t width = read_le32(bytes, 28);
        if (width != glyph_width || height != glyph_height || charsize != glyph_height) return -1;
        if (header_size < 32 || length == 0) return -1;
        glyphs_at = header_size;
        count = length;
    } else {
        return 0;
    }
    // Text bytes index the first 256 glyphs, so a font must have at least that many; the rest are
    // never drawn and not kept.
    if (count < 256) return -1;
    // Subtracting the offset only after checking it keeps the unsigned difference from wrapping,
    // and 64-bit arithmetic holds the product for any 32-bit count. With 256 glyphs at offset 4,
    // the file needs at least 4 + 256 * 14 = 3588 bytes.
    if (glyphs_at > bytes.size() || count * glyph_height > bytes.size() - glyphs_at) return -1;
    auto first = bytes.begin() + std::ptrdiff_t(glyphs_at);
    out.glyphs.assign(first, first + 256 * glyph_height);
    return 1;
}

} // namespace

int register_fonts(std::string_view path) {
    std::string bytes;
    if (!read_whole_file(path, bytes)) return -1;
    font loaded;
    int result = parse_font(bytes, loaded);
    // The store is touched only on success, so a rejected file leaves the registered fonts as they
    // were.
    if (result < 1) return result;
    store().fonts.push_back(std::move(loaded));
    return 1;
}

void unregister_fonts() {
    store().fonts.clear();
    // The index must be reset with the list, or drawing would index an empty vector.
    store().selected = -1;
}

bool select_font(std::string_view option) {
    auto& fonts = store();
    // A refused option leaves an earlier selection in force; "n1" picks the first font registered.
    if (option != "n1" || fonts.fonts.empty()) return false;
    fonts.selected = 0;
    return true;
}

bool font_selected() {
    return store().selected >= 0;
}

void draw_font_text(std::string_view text) {
    const font_store& fonts = store();
    if (fonts.selected < 0) return;
    const std::vector<std::uint8_t>& glyphs = fonts.fonts[std::size_t(fonts.selected)].glyphs;
    const int left = current_x();
    const int y = current_y();
    const auto ink = std::uint8_t(colour());
    auto& block = detail::screen_block();
    auto& page = block.pages[drawing_page()];
    // Only the rows of the glyphs that fall on the page are visited.
    const int top = y < 0 ? 0 : y;
    // At y = 345 the rows 345 to 349 are drawn; at y = -4 the rows 0 to 9 are, starting from glyph
    // row 4.
    const int bottom = y + glyph_height > screen_height ? screen_height : y + glyph_height;
    // Wider than int, so advancing past a far-right start cannot overflow.
    long long x = left;
    bool drawn = false;
    for (unsigned char c : text) {
        // A glyph that is partly off the left or right edge still passes: at x = -7 its last
        // column lands in column 0.
        if (x > -glyph_width && x < screen_width && top < bottom) {
            const std::uint8_t* glyph = &glyphs[std::size_t(c) * glyph_height];
            for (int row = top; row < bottom; ++row) {
                std::uint8_t bits = glyph[row - y];
                // The top bit is the leftmost pixel; the loop ends once no set bits remain, and
                // clear bits leave the background untouched.
                for (int bit = 0; bits != 0; ++bit, bits = std::uint8_t(bits << 1)) {
                    long long px = x + bit;
                    if ((bits & 0x80) && px >= 0 && px < screen_width) {
                        page[row][px] = ink;
                        drawn = true;
                    }
                }
            }
        }
        // Clipped characters advance too, so the final position does not depend on what was
        // visible.
        x += glyph_width;
    }
    // Blank or wholly clipped text leaves the generation alone, so it does not mark the screen as
    // changed.
    if (drawn) ++block.generation;
    // Only the upper end needs clamping, since x starts as an int and never decreases.
    move_to(int(x > 0x7FFFFFFF ? 0x7FFFFFFF : x), y);
}

int font_text_width(std::string_view text) {
    return font_selected() ? int(text.size()) * glyph_width : 0;
}

} // namespace plat
