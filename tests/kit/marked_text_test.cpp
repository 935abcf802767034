/*
 * Checks how kit turns text with embedded markers into pixels, from single character codes up to
 * whole rows and a message box. The small pieces, glyphs and arrows, are compared with patterns
 * and bounding boxes written out here. Marked rows are then compared with pictures assembled from
 * those same pieces, so a fault in a glyph shows in its own test rather than in the row test.
 * Comparisons of two drawings start from the same fill colour, because same_picture looks at the
 * whole page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::pattern_is;
using screen_check::picture;
using screen_check::same_picture;

// font_code rewrites the byte in place and also returns the new code, with 0 meaning the byte was
// left as it was. The cases take the ends of the letter ranges, plus Ё and ё, which pass
// unchanged.
TEST(FontCode, TranslatesTheLettersToTheirPlacesInRussFon) {
    struct {
        char letter;
        std::uint8_t code; // 0: passed unchanged
    } cases[] = {{"А"_cp.bytes[0], 0xB7}, {"П"_cp.bytes[0], 0xD8}, {"Я"_cp.bytes[0], 0xE1},
                 {"а"_cp.bytes[0], 0x85}, {"п"_cp.bytes[0], 0x8B}, {"р"_cp.bytes[0], 0xD0},
                 {"ф"_cp.bytes[0], 0x93}, {"я"_cp.bytes[0], 0x98}, {"Ё"_cp.bytes[0], 0},
                 {"ё"_cp.bytes[0], 0},    {"A"_cp.bytes[0], 0},    {"═"_cp.bytes[0], 0},
                 {"%"_cp.bytes[0], 0}};
    for (const auto& c : cases) {
        // A copy, since the call overwrites its argument and the original is needed for the
        // comparison below.
        char byte = c.letter;
        EXPECT_EQ(kit::font_code(byte), c.code) << int(std::uint8_t(c.letter));
        EXPECT_EQ(std::uint8_t(byte), c.code ? c.code : std::uint8_t(c.letter));
    }
    // Every letter gets a place of its own.
    std::set<std::uint8_t> codes;
    // The counter is an int because a byte could not reach 256 and the loop would not end. Two
    // letters sharing a code would collapse in the set and bring the count below 64.
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        if (kit::font_code(c)) codes.insert(std::uint8_t(c));
    }
    EXPECT_EQ(codes.size(), 64u);
}

// Text is cut to 99 characters and specials to 9, each leaving one byte for the terminator: 120
// letters become 99, and "123456789ABC" loses its last three.
TEST(MarkedText, MakeRowCutsFieldsToLeaveTheTerminator) {
    const kit::marked_text row = kit::make_row(std::string(120, 'a'), "123456789ABC", "x");
    EXPECT_EQ(row.text_view().size(), 99u);
    EXPECT_EQ(row.specials_view(), "123456789");
    EXPECT_EQ(row.mark_view(), "x");
    kit::marked_text rows[2];
    // The distance between neighbours in an array is the record's full size, padding included, so
    // a changed field size or alignment shows here.
    EXPECT_EQ(reinterpret_cast<const char*>(&rows[1]) - reinterpret_cast<const char*>(&rows[0]),
              210);
}

// Markers are not discounted: "H$+H$" is five characters and so 40 pixels, though a drawn special
// may advance by less than 8. The 100-character cap turns 120 letters into 800.
TEST_F(kit_screen, TextWidthCountsMarkersAsCharacters) {
    EXPECT_EQ(kit::text_width("Выход<ESC>"_cp), 80);
    EXPECT_EQ(kit::text_width("H$+H$"), 40);
    EXPECT_EQ(kit::text_width(""), 0);
    EXPECT_EQ(kit::text_width(std::string(120, 'a')), 800) << "at most 100 characters";
}

TEST_F(kit_screen, SmallGlyphsPixelByPixel) {
    struct row {
        char glyph;
        int paper;
        int colour;
        int ink; // colour the ink pixels end up in
        // Row by row from the glyph's top left corner, '#' for ink and '.' for paper. Rows past
        // the end of the pattern are not compared.
        std::vector<std::string_view> pattern;
    };
    const row rows[] = {
        {'2', 0, 14, 14, {".###....", "##.##...", "#..##...", "..##....", ".##.....", "#####..."}},
        {'2', 7, 1, 1, {".###....", "##.##...", "#..##...", "..##....", ".##.....", "#####..."}},
        {'.', 7, 4, 4, {"........", "........", "........", "........", "........", ".##....."}},
        {'m', 7, 0, 0, {"...##...", "...##...", "...###..", "...#####", "...##.##", "...##..."}},
        {'r',
         2,
         15,
         15,
         {"...####.", "..##..##", "..##..##", "..##..##", "..##..##", "..####..", "..##....",
          "..##....", "#.##....", ".##....."}},
        {'P',
         7,
         1,
         1,
         {"........", "........", "........", ".######.", "..#..#..", "..#..#..", "..#..#..",
          "..#..#..", "..#..#..", ".##..#.."}},
        {' ', 7, 15, 15, {"........", "........"}},
        {'x', 7, 15, 15, {"........", "........"}},
    };
    for (const row& r : rows) {
        fill_screen(r.paper);
        kit::draw_small_glyph(r.glyph, 20, 30, r.colour);
        EXPECT_TRUE(pattern_is(live_page(0), 20, 30, r.pattern, r.ink, r.paper)) << r.glyph;
        // Nothing may spill to the right of the 8-pixel cell.
        EXPECT_TRUE(area_is(live_page(0), 28, 30, 40, 45, r.paper)) << r.glyph;
    }
}

// Ink is combined with what is already there: 14 xor 3 is 13, the D in the pattern, and 14 xor 5
// is 11, the B. Untouched ink pixels, 14 xor 0, come out as 14.
TEST_F(kit_screen, SmallGlyphOnABlackCellCombinesByExclusiveOr) {
    fill_screen(0);
    plat::put_pixel(21, 30, 3); // an ink pixel of '0' already coloured
    plat::put_pixel(20, 31, 5); // another, one row down
    kit::draw_small_glyph('0', 20, 30, 14);
    EXPECT_TRUE(pattern_is(live_page(0), 20, 30, {".D##....", "B#.##..."}, 14, 0));
}

// Corners are inclusive, so a single pixel has x1 equal to x2.
struct box {
    int x1, y1, x2, y2;
};

// Smallest box around the pixels that differ from paper. It starts inside out, so a blank page
// returns x2 and y2 of -1, which no expected box matches.
box drawn_box(const picture& p, int paper) {
    box b{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) != paper) {
                b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
            }
    return b;
}

// Vertical lengths are scaled by 0.7: 20 at angle 90 reaches from y 100 up to 86, and 100 reaches
// 30. Horizontal ones keep their length, 16 running from x 100 to 116.
TEST_F(kit_screen, ArrowsPointTheirWayAndVerticalOnesAreSevenTenthsLong) {
    struct row {
        int length, angle;
        box expected;
    };
    const row rows[] = {
        {16, 0, {100, 97, 116, 103}},
        {16, 180, {84, 97, 100, 103}},
        {20, 90, {95, 86, 105, 100}},
        {20, 270, {95, 100, 105, 114}},
        // Single-precision cos 90 is not quite 0: the head of a long upward arrow leans a pixel.
        {80, 0, {100, 98, 180, 102}},
        {100, 90, {95, 30, 104, 100}},
    };
    for (const row& r : rows) {
        fill_screen(7);
        plat::set_colour(4);
        kit::draw_arrow(100, 100, r.length, r.angle);
        const picture page = live_page(0);
        const box b = drawn_box(page, 7);
        EXPECT_EQ(std::vector<int>({b.x1, b.y1, b.x2, b.y2}),
                  std::vector<int>({r.expected.x1, r.expected.y1, r.expected.x2, r.expected.y2}))
            << "length " << r.length << " angle " << r.angle;
        EXPECT_EQ(page.at(100, 100), 4) << "the tail";
    }
    fill_screen(0);
    plat::set_colour(15);
    // Length 16 covers 17 columns, both ends included. The pattern starts three rows above the
    // shaft, at y 7.
    kit::draw_arrow(10, 10, 16, 0);
    EXPECT_TRUE(pattern_is(live_page(0), 10, 7,
                           {"...........#.....", "............##...", ".............###.",
                            "#################", ".............###.", "............##...",
                            "...........#....."},
                           15, 0));
}

// A row drawn by draw_marked_text against the same picture put together from its pieces.
TEST_F(kit_screen, MarkedRowsPlaceTheirSpecials) {
    constexpr int x = 40, y = 100;
    auto text_at = [](int tx, int ty, std::string_view text, int colour) {
        plat::set_colour(colour);
        plat::move_to(tx, ty);
        kit::draw_plain_text(text);
    };
    // Fixed to the text colour 14; the row that needs a glyph in the mark colour calls
    // draw_small_glyph itself.
    auto glyph = [](char c, int gx, int gy) { kit::draw_small_glyph(c, gx, gy, 14); };
    struct row {
        const char* name;
        kit::marked_text record;
        std::function<void()> expected;
    };
    const row rows[] = {
        {"subscript digits", kit::make_row("H$+H$", "12"),
         [&] {
             // Each $ takes the next special and sets a digit 11 pixels down. A digit advances 6,
             // not 8: H ends at 8, the digit at 14, "+H" at 30, where the second digit goes.
             text_at(x, y, "H", 14), glyph('1', x + 8, y + 11);
             text_at(x + 14, y, "+H", 14), glyph('2', x + 30, y + 11);
         }},
        {"superscript and lowered letters", kit::make_row("7/5|mV$$%/2", "*cp2"),
         [&] {
             // The four markers take "*cp2" in turn: | becomes a dot advancing 9, from 24 to 33;
             // the two $ lower c and p by 7 and advance 8 each; % raises the 2 and advances 6,
             // from 65 to 71.
             text_at(x, y, "7/5", 14);
             plat::bar(x + 24 + 3, y + 8, x + 24 + 4, y + 9);
             text_at(x + 33, y, "mV", 14);
             text_at(x + 49, y + 7, "c", 14), text_at(x + 57, y + 7, "p", 14);
             glyph('2', x + 65, y - 7 + 4);
             text_at(x + 71, y, "/2", 14);
         }},
        {"mark mask runs", kit::make_row("AB  C", "", " x  x "),
         [&] {
             // The mask is read by column of the text: its x at columns 1 and 4 puts B and C in
             // colour 12.
             text_at(x, y, "A", 14), text_at(x + 8, y, "B", 12), text_at(x + 16, y, "  ", 14);
             text_at(x + 32, y, "C", 12);
         }},
        {"the tenth marker reuses the first special", kit::make_row("##########", "123456789"),
         [&] {
             // Nine specials fit a record, so the tenth marker wraps round to the first, at 9 * 6
             // = 54.
             for (int i = 0; i < 9; ++i)
                 glyph(char('1' + i), x + 6 * i, y + 4);
             glyph('1', x + 54, y + 4);
         }},
        {"specials keep their order through colour changes", kit::make_row("#A#", "12", " xx"),
         [&] {
             glyph('1', x, y + 4);
             text_at(x + 6, y, "A", 12);
             plat::set_colour(12);
             kit::draw_small_glyph('2', x + 14, y + 4, 12);
         }},
        {"a vector over a letter", kit::make_row("^=", "F"),
         [&] {
             text_at(x, y, "F", 14), kit::draw_arrow(x, y - 3, 8, 0);
             text_at(x + 8, y, "=", 14);
         }},
        {"a ^ after a vector marker is plain", kit::make_row("^=", "^"),
         [&] { text_at(x, y, "^=", 14); }},
        {"m advances 8", kit::make_row("#A", "m"),
         [&] { glyph('m', x, y + 5), text_at(x + 8, y, "A", 14); }},
        {"the other letters 9", kit::make_row("#A", "f"),
         [&] { glyph('f', x, y + 3), text_at(x + 9, y, "A", 14); }},
        {"arrows and the dot", kit::make_row("####A", "|^<*"),
         [&] {
             // Advances are 8 for each vertical arrow, 16 for the pair of opposed ones and 9 for
             // the dot, which puts the A at 41.
             plat::set_colour(14);
             kit::draw_arrow(x + 4, y, 20, 270);
             kit::draw_arrow(x + 12, y + 14, 20, 90);
             kit::draw_arrow(x + 16, y + 4, 16, 0), kit::draw_arrow(x + 32, y + 9, 16, 180);
             plat::bar(x + 32 + 3, y + 8, x + 32 + 4, y + 9);
             text_at(x + 41, y, "A", 14);
         }},
        {"Cyrillic text", kit::make_row("Ёё Да"_cp), [&] { text_at(x, y, "Ёё Да"_cp, 14); }},
    };
    for (const row& r : rows) {
        fill_screen(1);
        // draw_marked_text takes no position; it starts from the current point.
        plat::move_to(x, y);
        kit::draw_marked_text(r.record, 14, 12);
        const picture drawn = live_page(0);
        fill_screen(1);
        r.expected();
        EXPECT_TRUE(same_picture(drawn, live_page(0))) << r.name;
    }
}

// Outside text in a plain row shows every character as it is, markers included, in a box one line
// high: the same pixels as the font's own text drawn into the same box.
TEST_F(kit_screen, PlainRowsShowMarkersAsThemselves) {
    constexpr kit::box_colours colours{
        .fill = 1, .text = 14, .mark = 12, .border = 15, .restore = 7};
    for (std::string_view text : {"C:\\LAB$1\\A#B", "C:\\50%\\X^2|Y", "$%#^|", "C:\\WORK"}) {
        SCOPED_TRACE(text);
        fill_screen(7);
        // The last two numbers are the margins, 6 across and 4 down. message_box fills in the far
        // corner: the seven characters of C:\WORK are 56 wide, so x2 is 20 + 12 + 56 = 88 and y2
        // is 52.
        kit::window_record box = kit::window_record::at(20, 30, 6, 4);
        const kit::marked_text row = kit::make_plain_row(text);
        kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours, box);
        const picture shown = live_page(0);
        const int width = kit::text_width(text);
        EXPECT_EQ(std::vector<int>({box.x1, box.y1, box.x2, box.y2}),
                  std::vector<int>({20, 30, 20 + 12 + width, 30 + 8 + 14}));

        fill_screen(7);
        plat::set_colour(colours.fill);
        // Order matters: the fill would cover a border or text drawn before it.
        plat::bar(box.x1, box.y1, box.x2, box.y2);
        plat::set_colour(colours.border);
        plat::rectangle(box.x1, box.y1, box.x2, box.y2);
        plat::set_colour(colours.text);
        plat::move_to(box.x1 + 6, box.y1 + 4);
        kit::draw_plain_text(text);
        EXPECT_TRUE(same_picture(shown, live_page(0)));
    }
}

} // namespace
