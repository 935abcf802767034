#pragma once
// Reading console fonts of PSF version 1 or 2, gzip-compressed or not, with their Unicode tables.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace font_tool {

struct psf_font {
    int width = 0;
    int height = 0;
    std::size_t bytes_per_glyph = 0;
    std::size_t glyph_count = 0;
    std::vector<std::uint8_t> glyphs; // glyph_count * bytes_per_glyph bytes, glyph after glyph
    // The single code points each glyph stands for (multi-character sequences are left out).
    std::vector<std::vector<char32_t>> unicode;
    bool has_unicode_table = false;

    std::span<const std::uint8_t> glyph(std::size_t index) const {
        return std::span(glyphs).subspan(index * bytes_per_glyph, bytes_per_glyph);
    }
    // The glyph that the Unicode table gives for a code point, if any.
    std::optional<std::size_t> find(char32_t code) const;
};

// Parses the bytes of a PSF file; on failure fills why (a sentence without the file name).
std::optional<psf_font> parse_psf(std::span<const std::uint8_t> bytes, std::string& why);

// Reads a PSF file, inflating it first when it is gzip-compressed.
std::optional<psf_font> read_psf_file(const std::string& path, std::string& why);

} // namespace font_tool
