/*
 * Checks loading of PSF fonts and drawing text with them. Helper functions build font files byte
 * by byte, so one field at a time can be made wrong, and a temporary directory holds them. The
 * loading tests register a file, select the font as n1 and measure text. The drawing tests compare
 * the page with a picture computed here pixel by pixel. The registered font outlives a test, so
 * tear-down unregisters it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "support/screen_check.h"

namespace {

namespace fs = std::filesystem;

// Overwrites four bytes in place, lowest first: 256 is stored as 00 01 00 00. All four must
// already exist.
void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> (8 * i));
}

// A PSF version 2 font: header fields as given, then count glyphs of charsize bytes; glyph i has
// every row equal to i.
std::vector<std::uint8_t> psf2(std::uint32_t count, std::uint32_t width = 8,
                               std::uint32_t height = 14) {
    std::vector<std::uint8_t> bytes(32, 0);
    bytes[0] = 0x72, bytes[1] = 0xB5, bytes[2] = 0x4A, bytes[3] = 0x86;
    // Rows are rounded up to whole bytes: 8 by 14 takes 14 bytes, while 9 by 14 takes 2 for each
    // row, 28 in all.
    std::uint32_t charsize = height * ((width + 7) / 8);
    // From here on the header size at 8, the glyph count at 16, the bytes per glyph at 20, the
    // height at 24 and the width at 28. The fields at 4 and 12 stay 0.
    put32(bytes, 8, 32);
    put32(bytes, 16, count);
    put32(bytes, 20, charsize);
    put32(bytes, 24, height);
    put32(bytes, 28, width);
    // The row value is cut to a byte, so in a font of 512 glyph 256 looks like glyph 0 again.
    for (std::uint32_t i = 0; i < count; ++i)
        bytes.insert(bytes.end(), charsize, std::uint8_t(i));
    return bytes;
}

// A PSF version 1 font: a header of four bytes, where bit 0 of the mode chooses 512 glyphs over
// 256. It has no width field, as these glyphs are 8 wide.
std::vector<std::uint8_t> psf1(int mode, int charsize) {
    std::vector<std::uint8_t> bytes = {0x36, 0x04, std::uint8_t(mode), std::uint8_t(charsize)};
    int count = mode & 1 ? 512 : 256;
    for (int i = 0; i < count; ++i)
        bytes.insert(bytes.end(), charsize, std::uint8_t(i));
    return bytes;
}

// Works on its own copy, so the caller's font stays whole and calls can be nested to change two
// fields.
std::vector<std::uint8_t> with(std::vector<std::uint8_t> bytes, std::size_t at,
                               std::uint32_t value) {
    put32(bytes, at, value);
    return bytes;
}

// The size must not exceed the present one, or resize would add zeros instead of cutting.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Created at the start of a test and removed by the destructor, which also runs when an ASSERT
// leaves the test early.
struct temp_dir {
    fs::path path;
    temp_dir() {
        // There is a current test only while one is running, so a temp_dir cannot be made outside
        // a test.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The random number keeps two processes running the same test apart.
        path = fs::temp_directory_path() /
               ("font_" + test + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~temp_dir() { fs::remove_all(path); }
    // Gives back the full path, ready for register_fonts. The stream is a temporary, so the file
    // is already closed by then.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::string file = (path / name).string();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file;
    }
};

struct Fonts : ::testing::Test {
    void TearDown() override { plat::unregister_fonts(); }
};

TEST_F(Fonts, RegistersOnlyWholeFontsOf8x14Glyphs) {
    temp_dir dir;
    const std::vector<std::uint8_t> good = psf2(256);
    struct sample {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool loads;
    };
    // Most bad samples differ from a good font in a single way. For header_past_end the sum
    // matters: 0xFFFFFFF0 plus 256 * 14 wraps in 32 bits to 3568, which would seem to fit the file
    // of 3616 bytes. psf1_cut lacks just its last glyph, and psf2_zero_height clears the glyph
    // size as well, so that its two fields agree.
    const sample samples[] = {
        {"psf2", good, true},
        {"psf2_512_with_table", with(psf2(512), 12, 1), true},
        {"psf2_long_header",
         [] {
             // The header claims 36 bytes, and four are inserted after the first 32 to match, so
             // the glyphs start at 36.
             auto b = with(psf2(256), 8, 36);
             b.insert(b.begin() + 32, 4, 0);
             return b;
         }(),
         true},
        {"psf1", psf1(0x02, 14), true},
        {"psf1_512", psf1(0x03, 14), true},
        {"empty", {}, false},
        {"bad_magic", with(good, 0, 0x12345678), false},
        {"header_cut", cut(good, 20), false},
        {"glyphs_cut", cut(good, good.size() - 1), false},
        {"psf1_cut", cut(psf1(0x03, 14), 4 + 511 * 14), false},
        {"psf2_8x16", psf2(256, 8, 16), false},
        {"psf2_9x14", psf2(256, 9, 14), false},
        {"psf2_zero_height", with(with(good, 24, 0), 20, 0), false},
        {"psf1_8x16", psf1(0x02, 16), false},
        {"psf1_zero_height", psf1(0x02, 0), false},
        {"charsize_lies", with(good, 20, 28), false},
        {"count_huge", with(good, 16, 0xFFFFFFFF), false},
        {"count_zero", with(good, 16, 0), false},
        {"count_too_few", psf2(128), false},
        {"header_past_end", with(good, 8, 0xFFFFFFF0), false},
        {"header_too_small", with(good, 8, 4), false},
    };
    for (const sample& s : samples) {
        std::string file = dir.write(s.name, s.bytes);
        int result = plat::register_fonts(file);
        // Any result below 1 counts as a refusal; the test does not ask which one.
        if (s.loads) {
            EXPECT_EQ(result, 1) << s.name;
        } else {
            EXPECT_LT(result, 1) << s.name;
        }
        EXPECT_EQ(plat::select_font("n1"), s.loads) << s.name;
        // Three characters of 8 pixels make 24; without a selected font the width is 0.
        EXPECT_EQ(plat::font_text_width("abc"), s.loads ? 24 : 0) << s.name;
        // Done in each round, so a refused file cannot seem to load thanks to the font before it.
        plat::unregister_fonts();
        EXPECT_FALSE(plat::font_selected()) << s.name;
    }
    EXPECT_LT(plat::register_fonts((dir.path / "none.fon").string()), 1);
}

TEST_F(Fonts, OnlyARegularFileOfASaneSizeIsRead) {
    // Each of these would block the program in open() or read memory full: they are refused at
    // once, before a byte is read.
    temp_dir dir;
    const fs::path fifo = dir.path / "fifo.fon";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    // A good font that is then stretched to 64 MiB, so only its size can be the reason for
    // refusing it.
    const fs::path big = dir.write("big.fon", psf2(256));
    fs::resize_file(big, 64 * 1024 * 1024);
    // The link's own name looks ordinary; what counts is the device behind it.
    fs::create_symlink("/dev/zero", dir.path / "zero.fon");
    fs::create_directory(dir.path / "dir.fon");
    for (const char* name : {"fifo.fon", "big.fon", "zero.fon", "dir.fon"}) {
        EXPECT_LT(plat::register_fonts((dir.path / name).string()), 1) << name;
        EXPECT_FALSE(plat::select_font("n1")) << name;
    }
    EXPECT_LT(plat::register_fonts("/dev/zero"), 1);
}

TEST_F(Fonts, RussFontLoadsAndStaysUntilUnregistered) {
    EXPECT_FALSE(plat::select_font("n1"));
    ASSERT_EQ(plat::register_fonts(LAB_DIR "/russ.fon"), 1);
    // Registering a font does not select it.
    EXPECT_FALSE(plat::font_selected());
    // Only one font is registered, so there is no second name to select.
    EXPECT_FALSE(plat::select_font("n2"));
    EXPECT_TRUE(plat::select_font("n1"));
    EXPECT_TRUE(plat::font_selected());
    EXPECT_EQ(plat::font_text_width(""), 0);
    // 80 characters of 8 pixels are the full width of the page.
    EXPECT_EQ(plat::font_text_width(std::string(80, 'x')), 640);
    plat::unregister_fonts();
    EXPECT_FALSE(plat::font_selected());
    EXPECT_EQ(plat::font_text_width("abc"), 0);
    EXPECT_FALSE(plat::select_font("n1"));
}

// A font where glyph i has every row equal to i, except 'A', whose rows are drawn below.
constexpr std::uint8_t glyph_a[14] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02,
                                      0x01, 0xFF, 0x00, 0x81, 0x00, 0x3C, 0x01};

// Adds a registered and selected test font and the video mode. As a member, the directory exists
// before SetUp writes into it.
struct FontDrawing : Fonts {
    temp_dir dir;
    void SetUp() override {
        std::vector<std::uint8_t> bytes = psf2(256);
        // Skips the 32 bytes of header and the glyphs before 'A', which is 65: 32 + 65 * 14 = 942.
        std::copy(std::begin(glyph_a), std::end(glyph_a), bytes.begin() + 32 + 'A' * 14);
        ASSERT_EQ(plat::register_fonts(dir.write("test.fon", bytes)), 1);
        ASSERT_TRUE(plat::select_font("n1"));
        plat::set_video_mode();
    }
    void TearDown() override {
        plat::restore_video_mode();
        // This override replaces the one in Fonts, so it has to be called by hand or the font
        // would stay registered.
        Fonts::TearDown();
    }
};

// For other characters the row is the code itself: 0xFF is a solid row, 0x01 only its rightmost
// pixel.
std::uint8_t glyph_row(unsigned char c, int row) {
    return c == 'A' ? glyph_a[row] : c;
}

// The page as it should be after drawing text at (x, y) in ink over `before`.
screen_check::picture drawn(screen_check::picture before, int x, int y, std::string_view text,
                            int ink) {
    for (std::size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 14; ++row)
            for (int col = 0; col < 8; ++col) {
                // May fall outside the page, even below zero. on_page is tested before the pixel
                // is indexed, and the highest bit of a row is its leftmost pixel.
                int px = x + int(i) * 8 + col;
                int py = y + row;
                bool on_page = px >= 0 && px < 640 && py >= 0 && py < 350;
                if (on_page && (glyph_row(std::uint8_t(text[i]), row) & (0x80 >> col)))
                    before.pixels[std::size_t(py) * 640 + px] = std::uint8_t(ink);
            }
    return before;
}

TEST_F(FontDrawing, InkInTheCurrentColourOverTheBackground) {
    plat::set_colour(3);
    plat::bar(0, 0, 639, 349);
    plat::set_colour(12);
    plat::move_to(100, 50);
    plat::draw_font_text("A");
    // One character moves the position 8 to the right and leaves the height alone.
    EXPECT_EQ(plat::current_x(), 108);
    EXPECT_EQ(plat::current_y(), 50);
    EXPECT_EQ(plat::colour(), 12);
    // The pattern starts one pixel above and left of the glyph and is 10 by 16, so it also checks
    // a border of untouched background.
    EXPECT_TRUE(screen_check::pattern_is(screen_check::live_page(0), 99, 49,
                                         {
                                             "..........",
                                             ".#........",
                                             "..#.......",
                                             "...#......",
                                             "....#.....",
                                             ".....#....",
                                             "......#...",
                                             ".......#..",
                                             "........#.",
                                             ".########.",
                                             "..........",
                                             ".#......#.",
                                             "..........",
                                             "...####...",
                                             "........#.",
                                             "..........",
                                         },
                                         12, 3));
    EXPECT_TRUE(screen_check::page_area_is(1, 0, 0, 639, 349, 0)) << "the other page changed";
}

TEST_F(FontDrawing, ClippedAtEveryEdgeAndAdvancesAllTheSame) {
    struct placing {
        int x, y;
        std::string_view text;
    };
    // Some texts are cut and some are wholly off the page. "AA" at (-3, -5) loses three columns
    // and five rows of its first glyph; "AB" at (636, 340) shows four columns of A and nothing of
    // B. At y = -14 and y = 350 nothing may appear.
    const placing placings[] = {
        {-3, -5, "AA"},         {636, 340, "AB"},      {-12, 200, "AAA"},
        {300, -14, "A"},        {300, 350, "A"},       {-20000, 10, std::string_view("AAAA")},
        {630, -13, "\xFF\x41"}, {-8, 336, "\x01\xFF"},
    };
    for (const placing& p : placings) {
        // Wipes the text of the former round, then the band in rows 0 to 10 gives text at the top
        // edge two backgrounds to cross.
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(5);
        plat::bar(0, 0, 639, 10);
        // Taken before the text is drawn, as the expected picture is this one plus the ink.
        auto before = screen_check::live_page(0);
        plat::set_colour(14);
        plat::move_to(p.x, p.y);
        plat::draw_font_text(p.text);
        EXPECT_TRUE(screen_check::same_picture(screen_check::live_page(0),
                                               drawn(before, p.x, p.y, p.text, 14)))
            << "text at (" << p.x << ", " << p.y << ")";
        // The position moves on for hidden characters too: four of them from -20000 end at -19968.
        EXPECT_EQ(plat::current_x(), p.x + 8 * int(p.text.size()));
        EXPECT_EQ(plat::current_y(), p.y);
    }
}

TEST_F(FontDrawing, DrawsOnTheDrawingPageOnly) {
    plat::set_drawing_page(1);
    plat::set_colour(9);
    plat::move_to(8, 8);
    plat::draw_font_text("AA");
    // Page 0 serves as the blank page to draw the expected picture on; the next check confirms
    // that it is blank.
    EXPECT_TRUE(screen_check::same_picture(screen_check::live_page(1),
                                           drawn(screen_check::live_page(0), 8, 8, "AA", 9)));
    EXPECT_TRUE(screen_check::page_area_is(0, 0, 0, 639, 349, 0));
}

TEST_F(FontDrawing, NothingWithoutASelectedFont) {
    // Set-up has selected a font, so it is taken away again here.
    plat::unregister_fonts();
    plat::move_to(40, 40);
    plat::draw_font_text("AAAA");
    // Without a font the position does not move either.
    EXPECT_EQ(plat::current_x(), 40);
    EXPECT_TRUE(screen_check::page_area_is(0, 0, 0, 639, 349, 0));
}

} // namespace
