/*
 * Drives a work's opening screens (introduction, choice menu, entry of a value) with scripted keys
 * and holds the pixels drawn to fixed coordinates and colours. In the tests that read keys the
 * script is set and the screenshot directory made before the call under test, since the call reads
 * its keys before it returns. The screen as it stood at a key then comes from before_key, and the
 * screen left behind from live_page. The value entry needs no script: lambdas stand for the
 * student and for the check of the value.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "platform/platform.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/introduction/introduction.h"

namespace {

using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

class Introduction : public lab_test::lab_screen {};

// The horizontal plane's introduction: the title box from y = 30 and the two boxes 20 pixels
// under each other, centred (the title 138..502), the key prompt standing on y = 345; a grey
// screen after the key.
TEST_F(Introduction, TitleBoxesAndPromptThenAGreyScreen) {
    script("pause 0 Enter");
    test_support::screenshot_dir shots;
    const std::array boxes = {kit::make_row("Объект для эксперимента - брусок"_cp),
                              kit::make_row("Начальная скорость V$ от 0.5 до 3.0 м/с"_cp, "0")};
    lab::show_introduction(kit::make_row(" ДВИЖЕНИЕ ТЕЛА ПО ГОРИЗОНТАЛЬНОЙ ПЛОСКОСТИ "_cp), boxes);
    // The screen as it stood when the first key was read; by now the call has returned and the
    // live page is already grey.
    const picture p = shots.before_key(1);
    ASSERT_GT(p.width, 0);
    EXPECT_TRUE(area_is(p, 0, 0, 639, 29, 7));
    EXPECT_TRUE(area_is(p, 138, 30, 502, 30, 9)) << "the title's top border";
    EXPECT_TRUE(area_is(p, 138, 58, 502, 58, 9)) << "its bottom border";
    EXPECT_TRUE(area_is(p, 139, 31, 150, 57, 15)) << "its white fill";
    EXPECT_TRUE(area_is(p, 138, 59, 502, 77, 7)) << "20 grey rows";
    // Each box's left and right edges add up to 640, which is what centres it: 138 + 502, 182 +
    // 458, 154 + 486. Down the screen the title ends on 58, 20 grey rows follow and this box
    // starts on 78; it ends on 106, so the next starts on 126.
    EXPECT_TRUE(area_is(p, 182, 78, 458, 78, 1)) << "the object box";
    EXPECT_TRUE(area_is(p, 182, 106, 458, 106, 1));
    EXPECT_TRUE(area_is(p, 154, 126, 486, 126, 1)) << "the parameter box";
    EXPECT_TRUE(area_is(p, 300, 345, 340, 345, 15)) << "the prompt's bottom border";
    EXPECT_TRUE(area_is(p, 0, 346, 639, 349, 7));
    EXPECT_EQ(shots.keys_read(), 1);
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7)) << "after the key";
}

TEST_F(Introduction, ChoiceMenuStartsOnTheLastRowChosenAndEscKeepsIt) {
    const std::array header = {kit::make_row("Выберите пару трущихся поверхностей"_cp),
                               kit::make_row("")};
    const std::array items = {kit::make_row(" дерево по дереву"_cp),
                              kit::make_row(" сталь по дереву"_cp),
                              kit::make_row(" пластмасса по дереву"_cp)};
    struct choice_case {
        const char* keys;
        std::int16_t start;
        std::optional<int> chosen;
        std::int16_t kept;
    };
    // Enter returns the row and stores it in selection; Esc returns nothing and leaves selection
    // as it was. Down from the last row and then Enter also gives no choice, so the bar does not
    // wrap round to row 0 there. A start of 7, outside the three rows, counts as row 0, and Enter
    // stores that 0.
    const choice_case cases[] = {
        {"Enter", 1, 1, 1},
        {"Down Enter", 1, 2, 2},
        {"Up Enter", 1, 0, 0},
        {"Esc", 2, std::nullopt, 2},
        {"Down Enter", 2, std::nullopt, 2},
        {"Enter", 7, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " from row " + std::to_string(c.start));
        // GoogleTest calls SetUp once for the whole test, so each case calls it again before
        // setting its own script.
        SetUp();
        script(std::string("pause 0 ") + c.keys);
        test_support::screenshot_dir shots;
        std::int16_t selection = c.start;
        EXPECT_EQ(lab::choose(header, items, selection), c.chosen);
        EXPECT_EQ(selection, c.kept);
        // The menu centred, its header on blue from y = 120, the rows 18 pixels apart from 158;
        // the starting row in light cyan.
        const picture p = shots.before_key(1);
        ASSERT_GT(p.width, 0);
        EXPECT_TRUE(area_is(p, 171, 120, 469, 120, 9));
        EXPECT_TRUE(area_is(p, 172, 121, 175, 157, 1)) << "the header";
        // The picture dates from before the first key, so the highlighted row is the starting one,
        // not the one chosen later. The start of 7 is expected on row 0 here too.
        const int start = c.start >= 0 && c.start < 3 ? c.start : 0;
        // Row 2, for example, is looked at from 159 + 36 = 195 to 175 + 36 = 211, in two columns
        // at the menu's left edge.
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(
                area_is(p, 172, 159 + 18 * row, 173, 175 + 18 * row, row == start ? 11 : 15))
                << "row " << row;
    }
}

} // namespace

namespace {

// The entry row at 167; the error box stands on 162. The student types 0.2, then 5, then 1.5:
// the first two are refused, the second with a reason of two rows.
TEST_F(Introduction, SeriesValueAskedAgainUnderItsErrorBoxUntilAccepted) {
    // Both arrays must outlive the call below: the refusal lambda captures them by reference and
    // returns spans that point into them.
    const std::array one_row = {kit::make_row("Скорость введена неверно"_cp)};
    const std::array two_rows = {kit::make_row("Скорость введена неверно"_cp),
                                 kit::make_row("(допустимо от 0.5 до 3.0 м/с)"_cp)};
    const std::array typed = {0.2f, 5.0f, 1.5f};
    std::vector<screen_check::picture> seen;
    std::size_t asked = 0;
    const float value = lab::ask_series_value(
        167,
        [&] {
            // The page is copied as each asking begins, so seen[k] shows the box that the refusal
            // of the value before it, typed[k - 1], left on the screen.
            seen.push_back(live_page(0));
            return typed[asked++];
        },
        [&](float v) -> std::span<const kit::marked_text> {
            // A non-empty span refuses the value and is the text of the box; an empty one accepts
            // it. So 0.2 brings one row, 5 brings two, and 1.5 ends the asking.
            if (v < 1) return one_row;
            if (v > 3) return two_rows;
            return {};
        });
    EXPECT_EQ(value, 1.5f);
    // Stops the test here if the count is wrong, since seen holds one picture for each asking and
    // is indexed up to 2 below.
    ASSERT_EQ(asked, 3u);
    EXPECT_TRUE(area_is(seen[0], 0, 100, 639, 349, 7)) << "no box at the first asking";
    // Standing on 162: its bottom border there, its blue fill above.
    for (std::size_t k : {1u, 2u}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(area_is(seen[k], 300, 162, 340, 162, 1));
        EXPECT_TRUE(area_is(seen[k], 0, 163, 639, 349, 7));
    }
    // The bottom border is fixed on 162, so a longer reason makes the box grow upwards: with one
    // row it stays below 130, with two it reaches into the rows 100..130.
    EXPECT_TRUE(area_is(seen[1], 0, 100, 639, 130, 7)) << "one row";
    EXPECT_TRUE(area_has_other_than(seen[2], 0, 100, 639, 130, 7)) << "two rows";
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7)) << "the box gone";
}

} // namespace
