/*
 * Runs kit::edit_line on scripted keys and checks the text it returns, the number of keys it takes
 * and the pixels it leaves. A calculator hook installed for each test serves as a probe: F10 in a
 * script stores a picture of the page at that moment, and leaving the line raises a counter. A
 * script has to be opened before the edit that reads it, and the screen filled before the edit
 * whose erasing is measured. Coordinates in the pixel checks follow from a line starting at (100,
 * 50) with characters 8 pixels wide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

bool digit(std::int16_t c) {
    return c >= '0' && c <= '9';
}

// A line at (100, 50) for five digits: fill 1, mark 14; the first character clears up to x 146,
// the underline is 9 pixels wide.
kit::line_field digits_field() {
    return {.x = 100,
            .y = 50,
            .accepts = digit,
            .max_length = 5,
            .clear_right = 146,
            .underline_width = 9,
            .fill = 1,
            .mark = 14};
}

// Ends each copy with a space, so the result can be put straight in front of another key name;
// zero times gives an empty string.
std::string repeated(std::string_view key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i)
        keys += std::string(key) + " ";
    return keys;
}

// F10 takes a picture of the screen, each way of leaving the line is counted: the calculator's
// hook as a probe. The hook set before is back afterwards.
class line_editor : public kit_screen {
  protected:
    void SetUp() override {
        kit_screen::SetUp();
        // Both lambdas hold this, so the hook must not outlive the test object. Any way of leaving
        // other than by_escape is counted as an Enter.
        before_ = kit::set_calculator_hook({.open = [this] { pictures.push_back(live_page(0)); },
                                            .leave =
                                                [this](kit::field_left how) {
                                                    ++(how == kit::field_left::by_escape ? leaves
                                                                                         : enters);
                                                    return false;
                                                }});
    }
    void TearDown() override {
        // Taken out before the base class closes the video mode, so the hook that photographs the
        // page is gone by then.
        kit::set_calculator_hook(std::move(before_));
        kit_screen::TearDown();
    }

    // One picture for each F10 that reaches the hook, in the order of the script.
    std::vector<picture> pictures;
    int leaves = 0; // with Esc
    int enters = 0; // with Enter

  private:
    kit::calculator_hook before_;
};

TEST_F(line_editor, WhatTheKeysLeaveTyped) {
    // keys_read counts each quoted character as a key and leaves out the leading pause: "1a2 3" is
    // five, Up and Enter make seven. Ignored keys count too.
    struct row {
        const char* name;
        kit::line_field field;
        std::string keys;
        kit::edit_end end;
        const char* typed;
        int keys_read;
    };
    // Characters start at x 100, 108 and 116. The fourth would start at 124, the limit itself, so
    // it is neither drawn nor kept, and the typed text stops at "123" although five are allowed.
    kit::line_field limited = digits_field();
    limited.echo_limit = 124; // three characters from x 100
    kit::line_field empty_ends = digits_field();
    empty_ends.empty_enter_ends = true;
    const row rows[] = {
        {"characters it does not take are ignored", digits_field(), "\"1a2 3\" Up Enter",
         kit::edit_end::enter, "123", 7},
        {"no more than the length", digits_field(), "\"1234567\" Enter", kit::edit_end::enter,
         "12345", 8},
        {"nothing drawn at or beyond the echo limit", limited, "\"12345\" Enter",
         kit::edit_end::enter, "123", 6},
        {"Enter with nothing typed is ignored", digits_field(), "Enter \"4\" Enter",
         kit::edit_end::enter, "4", 3},
        {"or ends the edit when the field says so", empty_ends, "Enter", kit::edit_end::enter, "",
         1},
        {"Backspace takes the last one off, and nothing off an empty line", digits_field(),
         "\"12\" Backspace Backspace Backspace \"3\" Enter", kit::edit_end::enter, "3", 7},
        {"Esc keeps what was typed", digits_field(), "\"12\" Esc", kit::edit_end::escape, "12", 3},
        {"F10 goes to the hook and the edit goes on", digits_field(), "\"1\" F10 \"2\" Enter",
         kit::edit_end::enter, "12", 4},
    };
    // The rows share one hook, so the totals after the loop cover all eight. Eight Enters are
    // pressed but seven counted, as the one on the empty line does not end its edit.
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        script("pause 0 " + r.keys);
        const kit::line_edit edit = kit::edit_line(r.field);
        EXPECT_EQ(edit.end, r.end);
        EXPECT_EQ(edit.typed, r.typed);
        EXPECT_EQ(kit::script_keys_read(), r.keys_read);
    }
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(leaves, 1) << "the Esc";
    EXPECT_EQ(enters, 7) << "every Enter that ends the edit";
}

TEST_F(line_editor, TheFirstCharacterClearsItsAreaAndBackspaceRubsOut) {
    fill_screen(5); // an earlier entry
    // The three pictures show the line before typing, after both digits, and after the Backspace.
    script("pause 0 F10 \"7\" \"8\" F10 Backspace F10 Enter");
    kit::line_field narrow = digits_field();
    // The 7 fills x 100 to 107 and the 8 x 108 to 115, so clearing up to 111 leaves the right half
    // of the 8 on colour 5.
    narrow.clear_right = 111; // the 8 is drawn half over the earlier entry
    kit::edit_line(narrow);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(area_is(pictures[0], 100, 50, 146, 65, 5)) << "the old entry stays until typing";
    EXPECT_TRUE(area_has_other_than(pictures[1], 100, 50, 107, 63, 1)) << "the 7";
    EXPECT_TRUE(area_is(pictures[1], 100, 64, 111, 65, 1)) << "cleared under it";
    EXPECT_TRUE(area_is(pictures[1], 112, 65, 146, 65, 5)) << "right of the cleared area";
    // The underline after the 7 covers x 108 to 116 in row 64, just below the 14-pixel characters.
    // Erasing it paints 112 to 116 in the fill colour though they lie beyond the cleared area,
    // while 117 keeps the 5.
    EXPECT_TRUE(area_is(pictures[1], 108, 64, 116, 64, 1)) << "the underline erased before the 8";
    EXPECT_TRUE(area_is(pictures[1], 117, 64, 146, 64, 5));
    EXPECT_TRUE(area_is(pictures[1], 100, 66, 111, 66, 5)) << "below it";
    // The 8's place and the 9-pixel underline after it, one pixel short of the next place.
    EXPECT_TRUE(area_is(pictures[2], 108, 50, 124, 65, 1));
    // The 8 pixels of the character from x 108 and the 9 of its underline from 116 end at 124, so
    // 125 is the first column left alone.
    EXPECT_TRUE(area_is(pictures[2], 125, 50, 125, 65, 5));
    EXPECT_TRUE(area_has_other_than(pictures[2], 100, 50, 107, 63, 1)) << "the 7 stays";
}

TEST_F(line_editor, EscClearsTheFieldsAreaOrOnlyTheUnderline) {
    // Blink the underline on first, so that its erasing shows.
    const std::string blink = repeated("Up", 500);
    kit::line_field clearing = digits_field();
    clearing.escape_clear_right = 160;
    // A zero escape_clear_right leaves the text standing on Esc; 160 clears through that column,
    // inclusive.
    for (const kit::line_field& f : {digits_field(), clearing}) {
        SCOPED_TRACE(f.escape_clear_right ? "clearing" : "underline only");
        fill_screen(5);
        script("pause 0 \"1\" " + blink + "F10 Esc");
        // The fixture's list outlives one pass of the loop; without this the second pass would
        // find two pictures.
        pictures.clear();
        EXPECT_EQ(kit::edit_line(f).end, kit::edit_end::escape);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_TRUE(area_is(pictures[0], 108, 64, 116, 64, 14)) << "the underline shown";
        const picture after = live_page(0);
        EXPECT_TRUE(area_is(after, 108, 64, 116, 64, 1)) << "the underline is gone";
        if (f.escape_clear_right) {
            EXPECT_TRUE(area_is(after, 100, 50, 160, 65, 1)) << "and the area with it";
            EXPECT_TRUE(area_is(after, 161, 50, 161, 65, 5));
        } else {
            EXPECT_TRUE(area_has_other_than(after, 100, 50, 107, 63, 1)) << "the 1 stays";
        }
    }
}

TEST_F(line_editor, EveryFiveHundredthOtherKeyTogglesTheUnderline) {
    const std::string blink = repeated("Up", 500);
    fill_screen(5);
    kit::line_field eight_wide = digits_field();
    // With a width of 8 the underline after the 1 ends at x 115, so column 116 shows whether the
    // field's width is obeyed.
    eight_wide.underline_width = 8;
    // 499 keys and the 500th; a character; 500 more and 500 more again.
    script("pause 0 \"1\" " + repeated("Up", 499) + "F10 Up F10 \"2\" F10 " + blink + "F10 " +
           blink + "F10 Enter");
    kit::edit_line(eight_wide);
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_TRUE(area_is(pictures[0], 108, 64, 115, 64, 1)) << "not yet";
    EXPECT_TRUE(area_is(pictures[1], 108, 64, 115, 64, 14)) << "on at the 500th";
    EXPECT_TRUE(area_is(pictures[1], 116, 64, 116, 64, 1)) << "8 pixels wide";
    // The 1 and 2 take x 100 to 115, which moves the underline's place from 108 to 116. Both
    // places are checked, so neither an old nor a new underline may show.
    EXPECT_TRUE(area_is(pictures[2], 108, 64, 123, 64, 1)) << "typing erases it";
    EXPECT_TRUE(area_is(pictures[3], 116, 64, 123, 64, 14))
        << "and the next blink shows it after the new character";
    EXPECT_TRUE(area_is(pictures[4], 116, 64, 123, 64, 1)) << "the one after hides it";
    EXPECT_TRUE(area_is(live_page(0), 116, 64, 123, 64, 1)) << "Enter erases it";
}

TEST_F(line_editor, WithoutACalculatorF10DoesNothing) {
    // Setting a hook returns the one it replaces, here the probe from SetUp. It goes back before
    // the counters are checked, and they must still be zero because the whole edit ran without it.
    const kit::calculator_hook probe = kit::set_calculator_hook({});
    script("pause 0 F10 \"3\" Esc");
    const kit::line_edit edit = kit::edit_line(digits_field());
    EXPECT_EQ(edit.typed, "3");
    // F10 is still taken from the script, so it counts beside the 3 and Esc.
    EXPECT_EQ(kit::script_keys_read(), 3);
    kit::set_calculator_hook(probe);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(enters, 0);
}

} // namespace
