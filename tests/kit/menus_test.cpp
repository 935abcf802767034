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

// Both labels have six letters, 48 pixels, so the ten-letter exit row is the one that sets the
// menu's width.
constexpr auto first_item = "Первая"_cp;
constexpr auto second_item = "Вторая"_cp;

class list_menus : public kit_screen {
  protected:
    // A centred list menu of n items.
    std::int16_t run(kit::list_style style, std::int16_t n, std::int16_t selection,
                     kit::window_record w = centred()) {
        // There are 16 rows whatever n is, so the call with n = 16 has a row for every index and
        // is refused for its count, not for a short list.
        std::vector<kit::marked_text> items;
        for (int i = 0; i < 16; ++i)
            items.push_back(kit::make_row(i % 2 ? second_item.view() : first_item.view()));
        const kit::marked_text header = kit::make_row("Меню"_cp);
        // The menu changes selection and w in place. Both are this function's own copies, so the
        // choice goes back as the return value and the final corners through window_.
        kit::list_menu(n, {&header, 1}, 1, items, w, colours, selection, style);
        window_ = w;
        return selection;
    }
    // The fills of rows, highlight, exit row and header all differ, so one pixel tells which part
    // was painted.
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
        // Shows a menu that stops too early or reads on too long even when the chosen row happens
        // to be right.
        int keys_read;
    };
    // The exit row has index n: with n = 3 the cursor moves over 0 to 3, so Up from 0 gives 3 and
    // Down from 3 gives 0. "key 72 13" joins the scan code of Up to the character of Enter; it
    // moves from 1 to 0 without finishing, and the real Enter then chooses 0.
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
        // The spare Esc ends a menu that overlooked its last key. The read count then comes out
        // one too high, and the test fails instead of waiting for more input.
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
    // Sixteen is one more than the limit; the selection 5 comes back as it went in.
    EXPECT_EQ(run(kit::list_style::numbered_saved, 16, 5), 5) << "more than 15 items";
    kit::window_record low = centred();
    // With vertical centring off, y1 is the top edge. The header and four rows need 22 + 4 * 18 =
    // 94 pixels, so the menu would end at 394, below the last page row 349.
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
        // The page is filled with 5 and colours.restore is 7, so a saved background put back
        // cannot be mistaken for a plain fill.
        fill_screen(5);
        const picture before = live_page(0);
        run(style, 3, 0);
        const int number = static_cast<int>(style);
        // plain_saved and numbered_saved bring back what was under the menu; plain and numbered
        // leave its rectangle in the restore colour. window_ holds the corners of the run just
        // made.
        if (style == plain_saved || style == numbered_saved)
            EXPECT_TRUE(same_picture(live_page(0), before)) << "style " << number;
        else
            EXPECT_TRUE(area_is(live_page(0), window_.x1, window_.y1, window_.x2, window_.y2, 7))
                << "style " << number;
    }
}

TEST_F(list_menus, NumberedMenuOnTheScreen) {
    take_screenshots();
    script("pause 0 Down Enter");
    fill_screen(7);
    EXPECT_EQ(run(kit::list_style::numbered_saved, 2, 0), 1);
    // Header "Меню": 12 + 32 wide, 22 high; rows of 18; widest row "Выход<ESC>" 80 + 12.
    EXPECT_EQ(std::vector<int>({window_.x1, window_.y1, window_.x2, window_.y2}),
              std::vector<int>({274, 137, 366, 213}));
    // Row 0 is still current here. The menu is 80 + 12 = 92 wide and 22 + 3 * 18 = 76 high,
    // centred on (320, 175).
    const picture first = before_key(1);
    ASSERT_EQ(first.width, 640);
    EXPECT_TRUE(area_is(first, 275, 138, 290, 158, 3)) << "header fill";
    // The lines start at the top edge, then come 22 lower for the header and 18 lower for each
    // row: 137, 159, 177, 195, 213. Neighbouring rows share one line.
    for (int y : {137, 159, 177, 195, 213})
        EXPECT_TRUE(area_is(first, 274, y, 366, y, 15)) << "border at y " << y;
    EXPECT_TRUE(area_is(first, 288, 160, 288, 176, 15)) << "number cell edge";
    EXPECT_TRUE(area_is(first, 275, 160, 276, 176, 4)) << "current number cell";
    // In a numbered style the highlight stays left of the edge at x 288; the label's part of the
    // current row keeps the row fill.
    EXPECT_TRUE(area_is(first, 289, 160, 290, 176, 1)) << "rest of the current row";
    EXPECT_TRUE(area_is(first, 275, 178, 276, 194, 1)) << "other number cell";
    EXPECT_TRUE(area_is(first, 275, 196, 279, 212, 2)) << "exit row";
    // The text starts after the 6 pixel margin, at 274 + 6 = 280, and its ten letters reach 359.
    // The strip before it must be pure fill, and somewhere in this box another colour must appear.
    EXPECT_TRUE(screen_check::area_has_other_than(first, 280, 198, 359, 211, 2)) << "exit text";
    const picture second = before_key(2);
    // Down moved the highlight by one row, 18 pixels: the cell at y 160 is back in the row fill
    // and the one at 178 has the highlight.
    EXPECT_TRUE(area_is(second, 275, 160, 276, 176, 1));
    EXPECT_TRUE(area_is(second, 275, 178, 276, 194, 4));
}

constexpr auto new_experiment = "Новый эксперимент"_cp;
constexpr auto dependence = "Зависимость"_cp;
// The capital Х is the third letter, which is why the key position given for this label is 2,
// counted from 0.
constexpr auto leave = "ВыХод<Esc>"_cp;
constexpr auto hint = "Подсказка"_cp;
// The views point into the constants above, which last for the whole program, so the array can be
// shared between tests.
constexpr std::array<std::string_view, 3> bottom_labels = {new_experiment, dependence, leave};
constexpr std::array<std::string_view, 3> no_hints = {"", "", ""};

constexpr kit::menu_bar_colours bar_colours{.bar_fill = 1,
                                            .highlight = 4,
                                            .label_text = 15,
                                            .key_letter = 14,
                                            .hint_fill = 2,
                                            .hint_text = 0,
                                            .chosen = 6,
                                            .restore = 7};

// Draws the bar, then runs it.
std::int16_t run_bar(kit::menu_bar_state& state, std::span<const std::string_view> labels,
                     std::span<const std::string_view> hints, std::span<const std::int16_t> keys,
                     std::int16_t exit_index, std::int16_t& selection, kit::window_record& w) {
    const auto n = static_cast<std::int16_t>(labels.size());
    // State and window carry over from the draw phase to the run phase. A nonzero result means the
    // bar was refused, so the run phase is skipped and the caller gets that code.
    std::int16_t result = kit::menu_bar(state, n, labels, hints, keys, exit_index, selection,
                                        kit::bar_phase::draw, bar_colours, w);
    if (result != 0) return result;
    return kit::menu_bar(state, n, labels, hints, keys, exit_index, selection, kit::bar_phase::run,
                         bar_colours, w);
}

kit::window_record bar_window() {
    return kit::window_record::at(0, 0, 10, 4);
}

TEST_F(kit_screen, MenuBarKeys) {
    constexpr auto no = "Нет"_cp;
    const std::array<std::string_view, 3> shared = {new_experiment, no, leave};
    // One key letter position for each label: Н at 0, З at 0 and Х at 2.
    const std::array<std::int16_t, 3> bottom_keys = {0, 0, 2};
    // A -1 in the first entry turns key letters off for the whole bar: З still has position 0
    // here, yet typing it leaves the selection at 0.
    const std::array<std::int16_t, 3> no_keys = {-1, 0, 0};
    struct row {
        const char* name;
        std::span<const std::string_view> labels;
        std::span<const std::int16_t> keys;
        std::int16_t exit_index, selection;
        std::string keys_typed;
        std::int16_t chosen;
    };
    // Н begins both item 0 and item 1 of the shared labels, and the later one wins. The exit index
    // 7 lies outside the three items, which shows that Esc hands it back as given and does not
    // clamp it.
    const row rows[] = {
        {"a key letter selects", bottom_labels, bottom_keys, 2, 0, "\"Х\" Enter", 2},
        {"a shared key letter selects the later item", shared, bottom_keys, 2, 0, "\"Н\" Enter", 1},
        {"Esc gives the exit index", bottom_labels, bottom_keys, 7, 0, "Right Esc", 7},
        {"Left on the first goes to the last", bottom_labels, bottom_keys, 2, 0, "Left Enter", 2},
        {"Right on the last goes to the first", bottom_labels, bottom_keys, 2, 2, "Right Enter", 0},
        {"a selection beyond the items starts at 0", bottom_labels, bottom_keys, 2, 5, "Enter", 0},
        {"without key letters letters do nothing", bottom_labels, no_keys, 2, 0, "\"З\" Enter", 0},
        {"other keys are ignored", bottom_labels, bottom_keys, 2, 0, "Up Down \"q\" Right Enter",
         1},
    };
    for (const row& r : rows) {
        script("pause 0 " + r.keys_typed);
        // The bar writes the choice and its corners back, so each row starts with fresh copies.
        std::int16_t selection = r.selection;
        kit::window_record w = bar_window();
        kit::menu_bar_state state(false);
        EXPECT_EQ(run_bar(state, r.labels, no_hints, r.keys, r.exit_index, selection, w), 0)
            << r.name;
        EXPECT_EQ(selection, r.chosen) << r.name;
    }
}

TEST_F(kit_screen, MenuBarRefusesWhatItCannotLayOut) {
    script("pause 0 Enter");
    const std::array<std::int16_t, 3> keys = {0, 0, 2};
    const std::array<std::int16_t, 3> far_key = {0, 51, 2};
    std::int16_t selection = 0;
    // Sixteen one-letter labels would need 16 * (8 + 10) = 288 pixels and would fit the page, so
    // it is the count that is refused.
    std::vector<std::string_view> many(16, "a");
    std::vector<std::int16_t> many_keys(16, 0);
    kit::window_record w = bar_window();
    kit::menu_bar_state state(false);
    EXPECT_EQ(run_bar(state, many, many, many_keys, 2, selection, w), 1) << "16 items";
    w = bar_window();
    EXPECT_EQ(run_bar(state, bottom_labels, no_hints, far_key, 2, selection, w), 1)
        << "key position 51";
    w = bar_window();
    // The three labels take 334 pixels, so from 400 the bar would reach 734, beyond the last
    // column 639.
    w.x1 = 400;
    EXPECT_EQ(run_bar(state, bottom_labels, no_hints, keys, 2, selection, w), 1)
        << "off the screen";
    EXPECT_EQ(kit::script_keys_read(), 0);
}

TEST_F(kit_screen, MenuBarOnTheScreen) {
    take_screenshots();
    script("pause 0 Right Enter");
    fill_screen(7);
    // Only the first item has a hint, so moving Right must take the hint box away.
    const std::array<std::string_view, 3> hints = {hint, "", ""};
    const std::array<std::int16_t, 3> keys = {0, 0, 2};
    std::int16_t selection = 0;
    kit::window_record w = bar_window();
    kit::menu_bar_state state(true);
    ASSERT_EQ(run_bar(state, bottom_labels, hints, keys, 2, selection, w), 0);
    EXPECT_EQ(selection, 1);
    // Widths 136 + 88 + 80 and a margin each; a hint line doubles the height.
    EXPECT_EQ(std::vector<int>({w.x1, w.y1, w.x2, w.y2}), std::vector<int>({0, 0, 334, 36}));
    // The first cell is 136 + 10 wide, which puts the second cell's left edge at x 146 and its
    // text 5 pixels further in, at 151.
    const picture first = before_key(1);
    ASSERT_EQ(first.width, 640);
    EXPECT_TRUE(area_is(first, 0, 0, 4, 18, 4)) << "the current item's cell";
    EXPECT_TRUE(area_is(first, 147, 0, 150, 18, 1)) << "the next item's cell";
    // Nine letters and the margin make the box 72 + 10 = 82 wide. Around the bar's middle, 167, it
    // runs from 126 to 208, so columns 125 and 209 still show the page.
    EXPECT_TRUE(area_is(first, 126, 19, 130, 36, 2)) << "the hint box, centred under the bar";
    EXPECT_TRUE(area_is(first, 125, 19, 125, 36, 7));
    EXPECT_TRUE(area_is(first, 209, 19, 209, 36, 7));
    EXPECT_TRUE(screen_check::area_has_other_than(first, 151, 2, 158, 15, 1)) << "the key letter З";
    // Counts pixels of one colour over the full height of the bar, rows 0 to 18.
    auto count = [](const picture& p, int x1, int x2, int colour) {
        int n = 0;
        for (int y = 0; y <= 18; ++y)
            for (int x = x1; x <= x2; ++x)
                n += p.at(x, y) == colour;
        return n;
    };
    EXPECT_EQ(count(first, 0, 145, bar_colours.key_letter), 0)
        << "no key letter on the current item";
    EXPECT_GT(count(first, 151, 158, bar_colours.key_letter), 0);
    const picture second = before_key(2);
    EXPECT_TRUE(area_is(second, 126, 19, 130, 36, 7)) << "the hint box was put back";
    EXPECT_TRUE(area_is(second, 146, 0, 150, 18, 4));
    // Enter was the last key, so no later screenshot exists and the live page is read. The chosen
    // item keeps its own colour until the remove phase.
    const picture after = live_page(0);
    EXPECT_TRUE(area_is(after, 146, 0, 150, 18, bar_colours.chosen));
    kit::menu_bar(state, 3, bottom_labels, hints, keys, 2, selection, kit::bar_phase::remove,
                  bar_colours, w);
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7));
}

class yes_no : public kit_screen {
  protected:
    std::int16_t run(kit::yes_no_state& state, std::int16_t answer, kit::choice_phase phase,
                     kit::window_record& w) {
        // The answer is changed in place and returned, while the call's own code goes to result_,
        // so a test can check both.
        result_ = kit::yes_no_choice(state, answer, phase, colours, w);
        return answer;
    }
    static constexpr kit::yes_no_colours colours{
        .fill = 1, .highlight = 4, .text = 15, .key_letter = 14, .restore = 7};
    static kit::window_record centred() {
        return kit::window_record::centred(0, 640, 0, 350, 10, 4);
    }
    // Starts at a value that differs from both expected codes, 0 for done and 1 for refused.
    std::int16_t result_ = -1;
};

TEST_F(yes_no, KeysChoose) {
    struct row {
        const char* name;
        std::int16_t answer;
        std::string keys;
        std::int16_t chosen;
        int keys_read;
    };
    // Answer 0 is Да, 1 is Нет and 2 is Esc. With two choices Left and Right both swap them. The
    // count of 2 for a letter and Enter proves that the letter alone did not finish.
    const row rows[] = {
        {"Right on Нет wraps to Да", 1, "Right Enter", 0, 2},
        {"Left on Да wraps to Нет", 0, "Left Enter", 1, 2},
        {"Esc gives 2", 0, "Esc", 2, 1},
        {"Н selects without finishing", 0, "\"Н\" Enter", 1, 2},
        {"Д too", 1, "\"Д\" Enter", 0, 2},
        {"other keys are ignored", 0, "Up \"x\" Enter", 0, 3},
    };
    for (const row& r : rows) {
        script("pause 0 " + r.keys + " Esc");
        kit::window_record w = centred();
        kit::yes_no_state state(false);
        // The draw phase also reads the keys and makes the choice, so one call is enough here,
        // where the menu bar needs two.
        EXPECT_EQ(run(state, r.answer, kit::choice_phase::draw, w), r.chosen) << r.name;
        EXPECT_EQ(result_, 0);
        EXPECT_EQ(kit::script_keys_read(), r.keys_read) << r.name;
    }
}

TEST_F(yes_no, ScriptCompiledByTheBuild) {
    kit::open_input_script("yes_no_walk.dat");
    kit::window_record w = centred();
    kit::yes_no_state state(false);
    // The expected answer and the count of four keys belong to the keys in that file and must
    // change with it.
    EXPECT_EQ(run(state, 0, kit::choice_phase::draw, w), 1);
    EXPECT_EQ(kit::script_keys_read(), 4);
}

TEST_F(yes_no, OnTheScreenAndRemoved) {
    take_screenshots();
    // The draw phase uses up Right and the first Enter; the second Enter is left for the run phase
    // further down.
    script("pause 0 Right Enter Enter");
    fill_screen(5);
    const picture before = live_page(0);
    kit::window_record w = centred();
    kit::yes_no_state saving(true);
    EXPECT_EQ(run(saving, 0, kit::choice_phase::draw, w), 1);
    // Да and Нет take 16 + 24 pixels and a margin of 10 each, 60 in all, centred on x 320.
    EXPECT_EQ(std::vector<int>({w.x1, w.y1, w.x2, w.y2}), std::vector<int>({290, 168, 350, 186}));
    const picture first = before_key(1);
    EXPECT_TRUE(area_is(first, 290, 168, 294, 186, 4)) << "Да highlighted";
    // Column 316, at 290 + 16 + 10, is shared by both cells and takes the highlight whichever of
    // them is current.
    EXPECT_TRUE(area_is(first, 316, 168, 316, 186, 4));
    EXPECT_TRUE(area_is(first, 317, 168, 320, 186, 1)) << "Нет in the fill colour";
    EXPECT_TRUE(area_is(first, 289, 168, 289, 186, 5));
    const picture second = before_key(2);
    EXPECT_TRUE(area_is(second, 290, 168, 315, 170, 1));
    EXPECT_TRUE(area_is(second, 316, 168, 320, 186, 4)) << "Нет highlighted";
    EXPECT_EQ(run(saving, 1, kit::choice_phase::run, w), 1) << "phase 0 runs on the drawn choice";
    run(saving, 0, kit::choice_phase::remove, w);
    EXPECT_TRUE(same_picture(live_page(0), before));

    script("pause 0 Enter");
    w = centred();
    // This state saves nothing, so removing the choice can only fill its place.
    kit::yes_no_state filling(false);
    run(filling, 0, kit::choice_phase::draw, w);
    run(filling, 0, kit::choice_phase::remove, w);
    // The fill goes down to 168 + 2 * 18 = 204, twice the height of the choice itself; row 205
    // keeps the page's 5.
    EXPECT_TRUE(area_is(live_page(0), 290, 168, 350, 204, 7)) << "filled with the restore colour";
    EXPECT_TRUE(area_is(live_page(0), 290, 205, 350, 210, 5));

    w = centred();
    // From 340 the choice would end at 358, below row 349. It is refused with code 1 and the
    // answer stays 0.
    w.centre_y = 0, w.y1 = 340;
    EXPECT_EQ(run(filling, 0, kit::choice_phase::draw, w), 0);
    EXPECT_EQ(result_, 1) << "off the screen";
}

} // namespace
