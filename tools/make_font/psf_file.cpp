/*
 * Turns a PSF console font of either version into a psf_font. read_psf_file loads the bytes
 * through zlib under a size bound and passes them to parse_psf, which tells the version by its
 * magic bytes, checks the header and copies the glyphs. The table reader for that version then
 * fills the code point lists that find searches. A failure on the way returns no font and puts the
 * reason in why.
 */
#include "tools/make_font/psf_file.h"

#include <algorithm>
#include <zlib.h>

namespace font_tool {

namespace {

// The caller must make sure that four bytes exist at the offset. Each byte is widened before its
// shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t read_le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// PSF1 table: per glyph, 16-bit little-endian code points up to 0xFFFF; 0xFFFE starts the
// glyph's multi-character sequences.
void read_psf1_table(std::span<const std::uint8_t> table, psf_font& font) {
    std::size_t glyph = 0;
    bool in_sequence = false;
    // The bound at + 1 ignores an odd last byte, and the glyph bound keeps surplus entries from
    // indexing past font.unicode. A table that ends early leaves the remaining glyphs without code
    // points.
    for (std::size_t at = 0; at + 1 < table.size() && glyph < font.glyph_count; at += 2) {
        char32_t value = table[at] | table[at + 1] << 8;
        if (value == 0xFFFF) {
            ++glyph;
            in_sequence = false;
        } else if (value == 0xFFFE) {
            // Everything from here to the glyph's 0xFFFF is skipped, because a sequence's parts do
            // not each stand for the glyph alone.
            in_sequence = true;
        } else if (!in_sequence) {
            font.unicode[glyph].push_back(value);
        }
    }
}

// PSF2 table: per glyph, UTF-8 characters up to the byte 0xFF; 0xFE starts the glyph's
// multi-character sequences.
void read_psf2_table(std::span<const std::uint8_t> table, psf_font& font) {
    std::size_t glyph = 0;
    bool in_sequence = false;
    std::size_t at = 0;
    while (at < table.size() && glyph < font.glyph_count) {
        std::uint8_t lead = table[at];
        if (lead == 0xFF) {
            ++glyph;
            in_sequence = false;
            ++at;
            continue;
        }
        if (lead == 0xFE) {
            in_sequence = true;
            ++at;
            continue;
        }
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        // The sign is tested first, as -1 added to an unsigned offset would wrap. A character cut
        // off by the table's end is also passed over one byte at a time.
        if (extra < 0 || at + extra >= table.size()) {
            ++at; // a stray byte stands for nothing
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. D0 96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i)
            code = code << 6 | (table[at + i] & 0x3F);
        at += extra + 1;
        if (!in_sequence) font.unicode[glyph].push_back(code);
    }
}

} // namespace

std::optional<std::size_t> psf_font::find(char32_t code) const {
    // When several glyphs list the same code point, the lowest index wins.
    for (std::size_t i = 0; i < unicode.size(); ++i)
        if (std::find(unicode[i].begin(), unicode[i].end(), code) != unicode[i].end()) return i;
    return std::nullopt;
}

std::optional<psf_font> parse_psf(std::span<const std::uint8_t> bytes, std::string& why) {
    psf_font font;
    std::size_t glyphs_at = 0;
    bool version2 = false;
    if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
        std::uint8_t mode = bytes[2];
        font.width = 8;
        font.height = bytes[3];
        font.bytes_per_glyph = bytes[3];
        font.glyph_count = mode & 0x01 ? 512 : 256;
        font.has_unicode_table = (mode & 0x06) != 0;
        glyphs_at = 4;
    } else if (bytes.size() >= 32 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A &&
               bytes[3] == 0x86) {
        version2 = true;
        std::uint32_t header_size = read_le32(bytes, 8);
        std::uint32_t flags = read_le32(bytes, 12);
        std::uint32_t length = read_le32(bytes, 16);
        std::uint32_t charsize = read_le32(bytes, 20);
        std::uint32_t height = read_le32(bytes, 24);
        std::uint32_t width = read_le32(bytes, 28);
        // The upper bound also keeps the later subtraction bytes.size() - glyphs_at from wrapping
        // below zero.
        if (header_size < 32 || header_size > bytes.size()) {
            why = "its header size runs past the end of the file";
            return std::nullopt;
        }
        // Rows are padded to whole bytes, so a width of 9 takes two bytes per row, and an 8x14
        // glyph must have a charsize of 14.
        if (width == 0 || height == 0 || width > 64 || height > 64 ||
            std::uint64_t(charsize) != std::uint64_t(height) * ((width + 7) / 8)) {
            why = "its glyph size is malformed";
            return std::nullopt;
        }
        font.width = int(width);
        font.height = int(height);
        font.bytes_per_glyph = charsize;
        font.glyph_count = length;
        font.has_unicode_table = (flags & 1) != 0;
        glyphs_at = header_size;
    } else {
        why = "it is not a PSF font (bad magic number)";
        return std::nullopt;
    }
    // Only version 1 can get here with no rows, since its height is a raw byte; version 2 has
    // already refused zero.
    if (font.height == 0) {
        why = "its glyphs have no rows";
        return std::nullopt;
    }
    // The product is taken in 64 bits so that a huge glyph count cannot wrap to a small size and
    // pass the test.
    std::uint64_t glyph_bytes = std::uint64_t(font.glyph_count) * font.bytes_per_glyph;
    if (font.glyph_count == 0 || glyph_bytes > bytes.size() - glyphs_at) {
        why = "it is truncated (its glyphs run past the end of the file)";
        return std::nullopt;
    }
    auto glyphs = bytes.subspan(glyphs_at, std::size_t(glyph_bytes));
    font.glyphs.assign(glyphs.begin(), glyphs.end());
    // Each glyph gets a list even without a table, so the readers can index by glyph. The check
    // above bounds the count by the file's size.
    font.unicode.resize(font.glyph_count);
    if (font.has_unicode_table) {
        auto table = bytes.subspan(glyphs_at + std::size_t(glyph_bytes));
        if (version2)
            read_psf2_table(table, font);
        else
            read_psf1_table(table, font);
    }
    return font;
}

std::optional<psf_font> read_psf_file(const std::string& path, std::string& why) {
    // gzread passes a file that is not compressed through unchanged.
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) {
        why = "it cannot be opened";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    int n = 0;
    // A console font is a few kilobytes; a bound keeps a hostile file from filling the memory.
    constexpr std::size_t largest_font = 16 << 20;
    // The loop stops once the bound is passed, so bytes exceeds it by less than one chunk, enough
    // for the size check below to notice.
    while ((n = gzread(in, chunk, sizeof chunk)) > 0 && bytes.size() <= largest_font)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // gzclose reports a compressed stream that ends early.
    bool failed = n < 0;
    // gzclose stands first so that the handle is released even when a read has already failed.
    failed = gzclose(in) != Z_OK || failed;
    if (failed) {
        why = "it cannot be read (damaged compressed data)";
        return std::nullopt;
    }
    if (bytes.size() > largest_font) {
        why = "it is far too large for a console font";
        return std::nullopt;
    }
    return parse_psf(bytes, why);
}

} // namespace font_tool
