// make_font SOURCE.psf[.gz] OUT.fon: lays out the lab's font russ.fon from a console font with a
// Unicode table.
#include <cstdio>
#include <string>

#include "tools/make_font/font_layout.h"

namespace {

// Encodes in up to three bytes, enough for characters through U+FFFF, which covers code page 866
// and the control symbols. U+0416 becomes D0 96.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

int refuse(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "make_font: %s: %s; no font written\n", file.c_str(), why.c_str());
    return 1;
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, since buffered bytes may fail only at this flush.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_font SOURCE.psf[.gz] OUT.fon\n"
                             "  lays out the lab font from an 8x14 console font with a Unicode "
                             "table\n");
        return 2;
    }
    std::string source_path = argv[1];
    std::string out_path = argv[2];
    std::string why;
    auto source = font_tool::read_psf_file(source_path, why);
    if (!source) return refuse(source_path, why);
    // lay_out_russ_font copies whole glyphs into 14-byte slots, so any other size has to be
    // refused before it runs.
    if (source->width != font_tool::russ_glyph_width ||
        source->height != font_tool::russ_glyph_height)
        return refuse(source_path, "its glyphs are " + std::to_string(source->width) + "x" +
                                       std::to_string(source->height) + ", not 8x14");
    // Without the table every lookup would fail, and the user would be told of a missing character
    // instead of the real cause.
    if (!source->has_unicode_table) return refuse(source_path, "it has no Unicode table");

    font_tool::missing_glyph missing;
    auto glyphs = font_tool::lay_out_russ_font(*source, missing);
    if (!glyphs) {
        // The message needs well under 128 bytes, as the character adds at most three, and
        // snprintf would cut it rather than overrun.
        char detail[128];
        std::snprintf(
            detail, sizeof detail, "it has no glyph for U+%04X (%s), needed at code 0x%02X",
            unsigned(missing.character), utf8(missing.character).c_str(), unsigned(missing.code));
        return refuse(source_path, detail);
    }
    // The output is opened only after the layout has succeeded, so a refused source leaves an
    // existing OUT.fon untouched.
    if (!write_file(out_path, font_tool::psf2_file(*glyphs))) {
        std::fprintf(stderr, "make_font: %s: cannot be written\n", out_path.c_str());
        return 1;
    }
    return 0;
}
