/*
 * Checks fonts by looking characters up in a source font and comparing their glyphs with those at
 * the expected codes of the made font. One test reads the font in the lab directory and its source
 * directly. The others build small PSF fonts in memory, write them to a temporary directory, run
 * the make_font program on them and judge its exit status, its standard error and the file it
 * leaves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/cp866.h"
#include "tools/make_font/font_layout.h"
#include "tools/make_font/psf_file.h"

namespace {

namespace fs = std::filesystem;
using font_tool::psf_font;

// A directory of this test's own, removed at the end.
struct temp_dir {
    fs::path path;
    temp_dir() {
        // There is a current test only while one runs, so a temp_dir has to be made inside a test
        // body.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The random number keeps two runs of the same test, say from two builds, out of each
        // other's files.
        path = fs::temp_directory_path() /
               ("make_font_" + test + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~temp_dir() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
};

// Draws a glyph one byte a row with bit 7 leftmost, so 0x81 becomes "#......#" and a failed
// comparison prints both shapes.
std::string glyph_text(std::span<const std::uint8_t> glyph) {
    std::string rows;
    for (std::uint8_t row : glyph) {
        for (int bit = 7; bit >= 0; --bit)
            rows += (row >> bit & 1) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

// A font that cannot be read is a non-fatal failure and yields a default psf_font, so the tests
// assert glyph_count before they index the made font.
psf_font read_font(const std::string& path) {
    std::string why;
    auto font = font_tool::read_psf_file(path, why);
    if (!font) ADD_FAILURE() << path << ": " << why;
    return font.value_or(psf_font{});
}

// A PSF version 1 font of 8xheight glyphs, one per character, with a Unicode table; glyph i is
// filled with rows of the byte i.
std::vector<std::uint8_t> psf1_font(const std::vector<char32_t>& characters, int height = 14) {
    // The two magic bytes, the mode, where 0x02 announces the Unicode table, and the glyph height,
    // which is also the bytes per glyph.
    std::vector<std::uint8_t> bytes = {0x36, 0x04, 0x02, std::uint8_t(height)};
    for (std::size_t i = 0; i < 256; ++i)
        bytes.insert(bytes.end(), height, std::uint8_t(i));
    // The table has an entry for each of the 256 glyphs; those past the end of the list get the
    // terminator alone and so stand for no character.
    for (std::size_t i = 0; i < 256; ++i) {
        if (i < characters.size()) {
            // Characters go in as 16 bits, low byte first, so they must lie below U+10000: U+0429
            // is 0x29 0x04.
            bytes.push_back(std::uint8_t(characters[i]));
            bytes.push_back(std::uint8_t(characters[i] >> 8));
        }
        // 0xFFFF ends the glyph's entry.
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
    }
    return bytes;
}

// Every printable code page 866 character, 0x20..0xFF.
std::vector<char32_t> printable_cp866() {
    std::vector<char32_t> characters;
    for (int byte = 0x20; byte < 0x100; ++byte)
        characters.push_back(plat::cp866_to_unicode(std::uint8_t(byte)));
    return characters;
}

// The temporary stream closes at the end of the statement, so the file is complete before the tool
// is started on it.
void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct run_result {
    // What std::system returned, not the bare exit code; the tests only tell zero from non-zero.
    int status;
    std::string errors;
};

run_result run_make_font(const temp_dir& dir, const std::string& source, const std::string& out) {
    std::string errors = dir.file("errors.txt");
    // The quotes keep paths with spaces whole, and 2> empties the errors file first, so the text
    // read back belongs to this run alone.
    std::string command =
        std::string("'") + MAKE_FONT + "' '" + source + "' '" + out + "' 2>'" + errors + "'";
    int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {status, text.str()};
}

TEST(RussFont, GlyphsSitAtTheirFontCodes) {
    psf_font russ = read_font(LAB_DIR "/russ.fon");
    psf_font source = read_font(FONT_SOURCE);
    ASSERT_EQ(russ.glyph_count, 256u);
    ASSERT_EQ(russ.width, 8);
    ASSERT_EQ(russ.height, 14);
    struct entry {
        int code;
        char32_t character;
    };
    // Written out by hand, so these places are checked independently of font_code_of: А, 0x80 in
    // code page 866, belongs at 0xB7, while 0x80 holds З.
    const entry entries[] = {
        {0xB7, U'А'}, {0xB5, U'Б'}, {0x80, U'З'},   {0xE1, U'Я'}, {0x85, U'а'},
        {0x98, U'я'}, {0xD0, U'р'}, {0x9C, U'Ь'}, // 0x9C is left free: its own letter
        {0x41, U'A'}, {0x20, U' '}, {0xCD, U'═'},   {0xBA, U'║'}, {0xB0, U'░'},
        {0xF0, U'Ё'}, {0xF1, U'ё'}, {0xFF, 0x00A0}, {0x01, U'☺'}, {0x7F, U'⌂'},
    };
    for (const entry& e : entries) {
        auto index = source.find(e.character);
        ASSERT_TRUE(index) << "source lacks U+" << std::hex << unsigned(e.character);
        EXPECT_EQ(glyph_text(russ.glyph(std::size_t(e.code))), glyph_text(source.glyph(*index)))
            << "code 0x" << std::hex << e.code;
    }
    // Every letter of the code page lands where font_code sends it.
    for (int byte = 0x80; byte < 0x100; ++byte) {
        // The letters are 0x80..0xAF and 0xE0..0xEF; the frame characters between them and the
        // codes from 0xF0 up are skipped.
        if (byte > 0xAF && (byte < 0xE0 || byte > 0xEF)) continue;
        auto index = source.find(plat::cp866_to_unicode(std::uint8_t(byte)));
        ASSERT_TRUE(index);
        EXPECT_EQ(glyph_text(russ.glyph(font_tool::font_code_of(std::uint8_t(byte)))),
                  glyph_text(source.glyph(*index)))
            << "letter 0x" << std::hex << byte;
    }
    EXPECT_EQ(glyph_text(russ.glyph(0)), glyph_text(std::vector<std::uint8_t>(14, 0)));
}

TEST(MakeFont, SymbolsTheSourceLacksStayBlank) {
    temp_dir dir;
    std::string source = dir.file("plain.psf");
    std::string out = dir.file("out.fon");
    write_bytes(source, psf1_font(printable_cp866()));
    run_result run = run_make_font(dir, source, out);
    ASSERT_EQ(run.status, 0) << run.errors;
    psf_font made = read_font(out);
    ASSERT_EQ(made.glyph_count, 256u);
    // Glyph i of the source shows character i of printable_cp866(), code 0x20 + i.
    auto source_glyph_of = [](int cp866) {
        // The rows tell which source glyph was copied: А, code 0x80, is glyph 0x60, so 14 rows of
        // 0x60 are expected at 0xB7.
        return glyph_text(std::vector<std::uint8_t>(14, std::uint8_t(cp866 - 0x20)));
    };
    EXPECT_EQ(glyph_text(made.glyph(0xB7)), source_glyph_of(0x80)); // А
    EXPECT_EQ(glyph_text(made.glyph(0x98)), source_glyph_of(0xEF)); // я
    EXPECT_EQ(glyph_text(made.glyph(0xCD)), source_glyph_of(0xCD)); // ═
    // The source has no ☺ or ⌂ for these two codes; the run still succeeds and leaves 14 empty
    // rows, unlike a missing letter, which is refused.
    EXPECT_EQ(glyph_text(made.glyph(0x01)), glyph_text(std::vector<std::uint8_t>(14, 0)));
    EXPECT_EQ(glyph_text(made.glyph(0x7F)), glyph_text(std::vector<std::uint8_t>(14, 0)));
}

TEST(MakeFont, RefusesUnfitSourcesAndWritesNothing) {
    temp_dir dir;
    std::vector<char32_t> without_shcha = printable_cp866();
    std::erase(without_shcha, U'Щ');
    std::vector<std::uint8_t> no_table = psf1_font(printable_cp866());
    // Clears the mode byte's table flag; the table's bytes still follow the glyphs, so the refusal
    // must come from the flag.
    no_table[2] = 0x00;
    struct refusal {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    // In short.psf the header promises 256 glyphs of 14 bytes, 3584 in all, but two bytes follow.
    const refusal refusals[] = {
        {"no_shcha.psf", psf1_font(without_shcha), "U+0429 (Щ)"},
        {"tall.psf", psf1_font(printable_cp866(), 16), "8x16"},
        {"no_table.psf", no_table, "no Unicode table"},
        {"short.psf", {0x36, 0x04, 0x02, 14, 0, 0}, "truncated"},
        {"text.psf", {'h', 'e', 'l', 'l', 'o'}, "bad magic"},
        {"missing.psf", {}, "cannot be opened"},
    };
    for (const refusal& r : refusals) {
        std::string source = dir.file(r.name);
        std::string out = dir.file("out.fon");
        // Empty bytes mean the file is never made, which is the missing.psf case.
        if (!r.bytes.empty()) write_bytes(source, r.bytes);
        run_result run = run_make_font(dir, source, out);
        EXPECT_NE(run.status, 0) << r.name;
        EXPECT_NE(run.errors.find(source), std::string::npos) << r.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(r.message), std::string::npos) << r.name << ": " << run.errors;
        // All cases share this output name, so a file written by one would fail the later ones
        // too.
        EXPECT_FALSE(fs::exists(out)) << r.name;
    }
}

} // namespace
