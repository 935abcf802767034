/*
 * Runs the list menu with scripted keys and checks the row it returns, the keys it consumes and
 * what it draws and puts back. The run() helper builds the items and header, passes in a window
 * and a starting selection that the menu updates, and keeps the resulting window so that a test
 * can look at the right pixels. Items are numbered from 0, and the exit row below them has the
 * number n, so a result of n means that nothing was chosen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;
using screen_check::same_picture;

constexpr auto first_item = "Первая"_cp;
constexpr auto second_item = "Вторая"_cp;

class list_menus : public kit_screen {
  protected:
    // A centred list menu of n items.
    std::int16_t run(kit::list_style style, std::int16_t n, std::int16_t selection,
                     kit::window_record w = centred()) {
        // Sixteen items are always supplied, whatever n is, so that the test asking for one item
        // too many still passes a list of that length.
        std::vector<kit::marked_text> items;
        for (int i = 0; i < 16; ++i)
            items.push_back(kit::make_row(i % 2 ? second_item.view() : first_item.view()));
        const kit::marked_text header = kit::make_row("Меню"_cp);
        kit::list_menu(n, {&header, 1}, 1, items, w, colours, selection, style);
        // The menu works out the corners of the window and writes them into w; they are kept for
        // the pixel checks.
        window_ = w;
        return selection;
    }
    static constexpr kit::list_menu_colours colours{.row_fill = 1,
                                                    .row_text = 14,
                                                    .highlight = 4,
                                                    .row_mark = 12,
                                                    .border = 15,
                                                    .restore = 7,
                                                    .exit_fill = 2,
                                                    .exit_text = 15,
                                                    .header_fill = 3,
                                                    .header_text = 0};
    static kit::window_record centred() {
        return kit::window_record::centred(0, 640, 0, 350, 6, 4);
    }
    kit::window_record window_;
};

TEST_F(list_menus, KeysMoveAndChoose) {
    using enum kit::list_style;
    struct row {
        const char* name;
        kit::list_style style;
        std::int16_t n, selection;
        const char* keys;
        std::int16_t chosen;
        int keys_read;
    };
    // With three items the rows are 0 to 2 and the exit row is 3, so Up from 0 gives 3 and Down
    // from there returns to 0. The pair 72 and 13 carries the scan code of Up and the character of
    // Enter: it moves from row 1 to row 0 and does not choose.
    const row rows[] = {
        {"Up on the first row goes to the exit row", numbered_saved, 3, 0, "Up Enter", 3, 2},
        {"Down on the exit row goes to the first", numbered_saved, 3, 0, "Up Down Enter", 0, 3},
        {"Esc anywhere gives n", numbered_saved, 3, 1, "Down Esc", 3, 2},
        {"Enter on the exit row gives n", plain, 3, 2, "Down Enter", 3, 2},
        {"a selection beyond the items starts on the first row", numbered_saved, 7, 9, "Enter", 0,
         1},
        {"and so does a negative one", plain_saved, 3, -1, "Down Enter", 1, 2},
        {"the scan code is tested before the character", numbered, 3, 1, "key 72 13 Enter", 0, 2},
        {"other keys are ignored", plain, 3, 0, "\"x\" Left Backspace F10 Down Enter", 1, 6},
        {"fifteen items", numbered_saved, 15, 14, "Down Down Enter", 0, 3},
    };
    for (const row& r : rows) {
        // The spare Esc is there for a menu that misses its expected last key. It would then
        // return with a wrong count, where a script that ran out would end the whole test process.
        script(std::string("pause 0 ") + r.keys + " Esc");
        fill_screen(7);
        EXPECT_EQ(run(r.style, r.n, r.selection), r.chosen) << r.name;
        EXPECT_EQ(kit::script_keys_read(), r.keys_read) << r.name;
    }
}

TEST_F(list_menus, WhatDoesNotFitIsNotShown) {
    script("pause 0 Enter");
    fill_screen(7);
    const picture before = live_page(0);
    // Too many items leave the selection as it was.
    EXPECT_EQ(run(kit::list_style::numbered_saved, 16, 5), 5) << "more than 15 items";
    kit::window_record low = centred();
    // The window is placed by its top edge instead of being centred. Header and four rows take 22
    // + 4 * 18 = 94 pixels, so the bottom would be at 394 on a screen whose last row is 349. The
    // selection 9 is still brought back to 0.
    low.centre_y = 0, low.y1 = 300;
    EXPECT_EQ(run(kit::list_style::numbered_saved, 3, 9, low), 0)
        << "off the screen: only the clamp";
    EXPECT_TRUE(same_picture(live_page(0), before));
    EXPECT_EQ(kit::script_keys_read(), 0);
}

TEST_F(list_menus, SavedStylesPutTheScreenBackOthersFillIt) {
    using enum kit::list_style;
    for (kit::list_style style : {plain, plain_saved, numbered_saved, numbered}) {
        script("pause 0 Enter");
        // The background is 5 and the restore colour is 7, so a screen put back and an area filled
        // over cannot be mistaken for each other.
        fill_screen(5);
        const picture before = live_page(0);
        run(style, 3, 0);
        const int number = static_cast<int>(style);
        if (style == plain_saved || style == numbered_saved)
            EXPECT_TRUE(same_picture(live_page(0), before)) << "style " << number;
        else
            EXPECT_TRUE(area_is(live_page(0), window_.x1, window_.y1, window_.x2, window_.y2, 7))
                << "style " << number;
    }
}

TEST_F(list_menus, NumberedMenuOnTheScreen) {
    // This starts a fresh machine with new settings, so it comes before the script is opened and
    // the screen is filled.
    take_screenshots();
    script("pause 0 Down Enter");
    fill_screen(7);
    EXPECT_EQ(run(kit::list_style::numbered_saved, 2, 0), 1);
    // Header "Меню": 12 + 32 wide, 22 high; rows of 18; widest row "Выход<ESC>" 80 + 12.
    EXPECT_EQ(std::vector<int>({window_.x1, window_.y1, window_.x2, window_.y2}),
              std::vector<int>({274, 137, 366, 213}));
    const picture first = before_key(1);
    ASSERT_EQ(first.width, 640);
    EXPECT_TRUE(area_is(first, 275, 138, 290, 158, 3)) << "header fill";
    // Neighbouring rows share one border line: the header ends at 137 + 22 = 159 and the others
    // follow 18 pixels apart.
    for (int y : {137, 159, 177, 195, 213})
        EXPECT_TRUE(area_is(first, 274, y, 366, y, 15)) << "border at y " << y;
    EXPECT_TRUE(area_is(first, 288, 160, 288, 176, 15)) << "number cell edge";
    EXPECT_TRUE(area_is(first, 275, 160, 276, 176, 4)) << "current number cell";
    EXPECT_TRUE(area_is(first, 289, 160, 290, 176, 1)) << "rest of the current row";
    EXPECT_TRUE(area_is(first, 275, 178, 276, 194, 1)) << "other number cell";
    EXPECT_TRUE(area_is(first, 275, 196, 279, 212, 2)) << "exit row";
    EXPECT_TRUE(screen_check::area_has_other_than(first, 280, 198, 359, 211, 2)) << "exit text";
    // The picture before the second key shows the effect of Down: the highlight has left the first
    // number cell for the second.
    const picture second = before_key(2);
    EXPECT_TRUE(area_is(second, 275, 160, 276, 176, 1));
    EXPECT_TRUE(area_is(second, 275, 178, 276, 194, 4));
}

} // namespace
