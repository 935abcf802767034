#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "kit/kit.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/swing/swing_texts.h"

namespace {

// The header's mask marks the word маятник, m, L and the angle symbol of the formatted line,
// whatever the length and the amplitude.
TEST(SwingTexts, HeaderMarksFallOnItsSymbols) {
    for (double degrees : {5.0, 60.0}) {
        char text[100];
        std::snprintf(text, sizeof text, swing::HEADER_FORMAT.c_str(), 0.05, 1.25, degrees);
        const std::string_view line(text);
        const std::string_view mark(swing::HEADER_MARK);
        ASSERT_LE(mark.size(), line.size());
        std::string marked;
        for (std::size_t i = 0; i < mark.size(); ++i)
            if (mark[i] != ' ') {
                EXPECT_EQ(mark[i], line[i]) << "position " << i;
                marked += line[i];
            }
        EXPECT_EQ(marked, std::string("маятник"_cp) + "mL#");
    }
}

class SwingFormula : public lab_test::lab_screen {};

// The harmonic law's formula s = A·cos(2πt/T): π drawn on the line after "cos(2", past the
// multiplication dot.
TEST_F(SwingFormula, HarmonicFormulaShowsPi) {
    plat::move_to(20, 30);
    plat::set_colour(14);
    kit::draw_marked_text(swing::HARMONIC_FORMULA, 14, 12);
    const int x =
        20 + kit::text_width("s = A") + kit::text_width("|") + 1 + kit::text_width("cos(2");
    EXPECT_TRUE(
        screen_check::pattern_is(screen_check::live_page(0), x, 33,
                                 {"........", "........", "........", ".######.", "..#..#..",
                                  "..#..#..", "..#..#..", "..#..#..", "..#..#..", ".##..#.."},
                                 14, 7));
}

} // namespace
