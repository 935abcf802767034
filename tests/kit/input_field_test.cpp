#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

class input_fields : public kit_screen {
  protected:
    // A field at (100, 50), margin 6, gap 4: fill 1, text 14, mark 15, border 15, restore 7.
    std::int16_t run(const char* keys, kit::field_mode mode = kit::field_mode::draw,
                     const char* format = "%12.2e", const char* prompt = "g = ") {
        script(std::string("pause 500 ") + keys);
        // Placed anew for every run, because input_field writes the edges it works out back into
        // window_.
        window_ = kit::window_record::at(100, 50, 6, 4);
        return kit::input_field(kit::make_row(prompt), window_, format, result_, colours, mode,
                                field_x_);
    }
    // The screen is filled with 7 before drawing, so fill 1, border 15 and untouched background
    // can be told apart by colour alone.
    static constexpr kit::box_colours colours{
        .fill = 1, .text = 14, .mark = 15, .border = 15, .restore = 7};
    kit::window_record window_;
    // A value that no script here types, so an entry given up with Esc can be seen to leave the
    // result alone.
    float result_ = -99.0f;
    std::int16_t field_x_ = 0;
};

// The length is the number after the percent sign, up to the point or the conversion letter; text
// before it is skipped, and a format without a width or without a conversion gives 0.
TEST(EditLength, FromTheFormatsFieldWidth) {
    struct row {
        const char* format;
        std::int16_t length;
    };
    const row rows[] = {{"%12.2e", 12},   {"%9.2e", 9}, {"%5d", 5}, {"%10d", 10},
                        {"x = %7.3f", 7}, {"%e", 0},    {"none", 0}};
    for (const row& r : rows)
        EXPECT_EQ(kit::edit_length(r.format), r.length) << r.format;
}

TEST_F(input_fields, TypedEntries) {
    struct row {
        const char* keys;
        std::int16_t returned;
        float result;
        int keys_read;
    };
    const row rows[] = {
        {"\"2.5\" Backspace \"7\" Enter", 0, 2.7f, 6},
        {"\"1234567890123\" Enter", 0, 123456789012.0f, 14},
        {"Enter \"4\" Enter", 0, 4.0f, 3},
        {"Backspace \"-1,5 x\" Enter", 0, -15.0f, 8},
        {"\"1e+\" Enter", 0, 1.0f, 4},
        {"\"+-\" Enter", 0, 0.0f, 3},
        {"\"9.8E-1\" Enter", 0, 0.98f, 7},
        {"Up \"3\" Enter", 0, 3.0f, 3}, // F10 opens the calculator: tests/calculator/f10_test.cpp
        {"\"12\" Esc", 1, -99.0f, 3},
        // A number beyond the single range is no number: Enter waits, as on an empty field.
        {"\"1e39\" Enter Backspace \"8\" Enter", 0, 1e38f, 8},
        {"\"-9e38\" Enter Esc", 1, -99.0f, 7},
    };
    for (const row& r : rows) {
        result_ = -99.0f;
        const std::int32_t start = plat::clock_ms();
        EXPECT_EQ(run(r.keys), r.returned) << r.keys;
        EXPECT_FLOAT_EQ(result_, r.result) << r.keys;
        EXPECT_EQ(kit::script_keys_read(), r.keys_read) << r.keys;
        EXPECT_EQ(plat::clock_ms(), start) << "typed keys take no pause";
    }
}

// Layout mode works out the box, here 100..280 by 50..72, and returns 0 with the scripted Enter
// still unread.
TEST_F(input_fields, LayoutOnlyReadsNoKey) {
    EXPECT_EQ(run("Enter", kit::field_mode::layout), 0);
    EXPECT_EQ(kit::script_keys_read(), 0);
    // "g = " + "%12.2e" of 0.0 + five blanks: 4 + 12 + 5 characters.
    EXPECT_EQ(std::vector<int>({window_.x1, window_.y1, window_.x2, window_.y2}),
              std::vector<int>({100, 50, 100 + 12 + 8 * 21, 50 + 8 + 14}));
}

TEST_F(input_fields, EchoAndEditArea) {
    take_screenshots();
    fill_screen(7);
    ASSERT_EQ(run("\"5\" Backspace \"6\" Enter"), 0);
    // The edit area starts right after the prompt: 100 + 6 + 32 + 1.
    EXPECT_EQ(field_x_, 139);
    // before_key(n) shows the screen just before key n, counted from 1: picture 2 has the 5 typed,
    // picture 3 has it rubbed out, and the final 6 is looked for on the live page.
    const picture before_first = before_key(1);
    EXPECT_TRUE(area_is(before_first, 139, 54, 260, 68, 1)) << "the placeholder does not show";
    EXPECT_TRUE(area_is(before_first, 100, 50, 100, 72, 15)) << "the border";
    const picture typed = before_key(2);
    EXPECT_TRUE(screen_check::area_has_other_than(typed, 139, 54, 146, 67, 1)) << "the 5";
    EXPECT_TRUE(area_is(typed, 147, 54, 250, 68, 1));
    EXPECT_TRUE(area_is(before_key(3), 139, 54, 250, 68, 1)) << "rubbed out";
    EXPECT_TRUE(screen_check::area_has_other_than(live_page(0), 139, 54, 146, 67, 1));
}

TEST_F(input_fields, EscErasesTheEditArea) {
    fill_screen(7);
    ASSERT_EQ(run("\"123\" Esc"), 1);
    // Thirteen cells of 8 pixels, one more than the 12 characters the format allows.
    EXPECT_TRUE(area_is(live_page(0), 139, 54, 139 + 8 * 13, 69, 1));
}

TEST_F(input_fields, PercentPairsMoveTheEditAreaLeftAndDown) {
    take_screenshots();
    fill_screen(7);
    // The pair is two characters in the prompt but one on screen, hence the 8 pixels taken off.
    // The entry also drops 7 rows, from 54 to 61, so the rows above it must stay plain fill.
    ASSERT_EQ(run("\"7\" Enter", kit::field_mode::draw, "%5.1f", "S = 1 m%%2 = "), 0);
    // 13 characters of prompt, one %% pair printed as one %: 100 + 6 + 104 + 1 - 8.
    EXPECT_EQ(field_x_, 203);
    const picture typed = before_key(2);
    EXPECT_TRUE(area_is(typed, 203, 54, 210, 60, 1)) << "the line is 7 lower";
    EXPECT_TRUE(screen_check::area_has_other_than(typed, 203, 61, 210, 74, 1));
}

TEST_F(input_fields, EditingAgainKeepsTheOldNumberUntilTheFirstCharacter) {
    take_screenshots();
    fill_screen(7);
    ASSERT_EQ(run("\"5\" Enter"), 0);
    const std::int16_t field_x = field_x_;
    const picture old_entry = live_page(0);
    ASSERT_EQ(run("\"x\" \"8\" Enter", kit::field_mode::again), 0);
    EXPECT_EQ(field_x_, field_x);
    EXPECT_FLOAT_EQ(result_, 8.0f);
    // Pictures are numbered on across both scripts: "5" and Enter were keys 1 and 2, so "x" is 3
    // and "8" is 4. The refused x must leave the old entry as it was; the 8 then replaces it,
    // giving 8 and not 58.
    const picture before_eight = before_key(4);
    EXPECT_TRUE(screen_check::same_picture(before_eight, old_entry));
    EXPECT_TRUE(screen_check::area_has_other_than(live_page(0), 139, 54, 146, 67, 1));
}

// A box that leaves the screen first gives up the five blanks after the number, then, if it still
// does not fit, is cut at the screen's edges; it is drawn either way.
TEST_F(input_fields, AWideBoxDropsItsTrailingBlanksAndThenIsClippedToTheScreen) {
    struct row {
        const char* name;
        std::int16_t x1;
        const char* prompt;
        int left, right; // the box's edges, its border drawn there
    };
    const std::string long_prompt(76, 'x');
    // The last column is 639. With its blanks the second box would end at 460 + 180 = 640, one
    // pixel too far, which is enough to lose them.
    const row rows[] = {
        // 4 + 12 + 5 characters fit from x 100.
        {"fits", 100, "g = ", 100, 100 + 12 + 8 * 21},
        // From x 460 only without the blanks: 460 + 12 + 8 * 16 = 600.
        {"without the blanks", 460, "g = ", 460, 600},
        // 76 + 12 characters are 716 pixels even without them.
        {"clipped", 0, long_prompt.c_str(), 0, 639},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        fill_screen(7);
        script("pause 0 \"5\" Enter");
        window_ = kit::window_record::at(r.x1, 50, 6, 4);
        ASSERT_EQ(kit::input_field(kit::make_row(r.prompt), window_, "%12.2e", result_, colours,
                                   kit::field_mode::draw, field_x_),
                  0);
        EXPECT_FLOAT_EQ(result_, 5.0f);
        EXPECT_EQ(std::vector<int>({window_.x1, window_.x2}), std::vector<int>({r.left, r.right}));
        const picture p = live_page(0);
        for (int x : {r.left, r.right})
            EXPECT_TRUE(area_is(p, x, 50, x, 72, 15)) << "the border at x " << x;
        EXPECT_TRUE(area_is(p, r.left + 1, 51, r.right - 1, 53, 1)) << "the fill above the text";
        // A box cut at the screen's edge has no background to its right to check.
        if (r.right < 639) {
            EXPECT_TRUE(area_is(p, r.right + 1, 50, 639, 72, 7)) << "right of it";
        }
        // The typed 5 stands at the edit area's start, inside the box.
        EXPECT_LT(field_x_ + 8, r.right);
        // Even in the clipped box the first cell is visible: it starts at 0 + 6 + 608 + 1 = 615
        // and ends at 622.
        EXPECT_TRUE(screen_check::area_has_other_than(p, field_x_, 54, field_x_ + 7, 67, 1));
    }
}

} // namespace
