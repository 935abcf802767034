/*
 * Runs kit::yes_no_choice from key scripts and checks the answer, the keys used and the screen.
 * The draw phase shows the two words and reads keys until Enter or Esc, the run phase reads keys
 * on a choice already shown, and the remove phase takes it away. The yes_no_state given to draw
 * must also be given to remove, because it holds the saved screen when it was made with true.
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

class yes_no : public kit_screen {
  protected:
    // The answer is changed in the local copy and returned, 0 for Да, 1 for Нет and 2 for Esc,
    // while the call's own result goes to result_: 0 when the choice was shown, 1 when it did not
    // fit on the screen.
    std::int16_t run(kit::yes_no_state& state, std::int16_t answer, kit::choice_phase phase,
                     kit::window_record& w) {
        result_ = kit::yes_no_choice(state, answer, phase, colours, w);
        return answer;
    }
    static constexpr kit::yes_no_colours colours{
        .fill = 1, .highlight = 4, .text = 15, .key_letter = 14, .restore = 7};
    static kit::window_record centred() {
        return kit::window_record::centred(0, 640, 0, 350, 10, 4);
    }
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
    const row rows[] = {
        {"Right on Нет wraps to Да", 1, "Right Enter", 0, 2},
        {"Left on Да wraps to Нет", 0, "Left Enter", 1, 2},
        {"Esc gives 2", 0, "Esc", 2, 1},
        {"Н selects without finishing", 0, "\"Н\" Enter", 1, 2},
        {"Д too", 1, "\"Д\" Enter", 0, 2},
        {"other keys are ignored", 0, "Up \"x\" Enter", 0, 3},
    };
    for (const row& r : rows) {
        // The spare Esc ends a choice that missed its Enter, so a failure shows up as answer 2 and
        // one key too many.
        script("pause 0 " + r.keys + " Esc");
        kit::window_record w = centred();
        kit::yes_no_state state(false);
        EXPECT_EQ(run(state, r.answer, kit::choice_phase::draw, w), r.chosen) << r.name;
        EXPECT_EQ(result_, 0);
        EXPECT_EQ(kit::script_keys_read(), r.keys_read) << r.name;
    }
}

TEST_F(yes_no, ScriptCompiledByTheBuild) {
    kit::open_input_script("yes_no_walk.dat");
    kit::window_record w = centred();
    kit::yes_no_state state(false);
    EXPECT_EQ(run(state, 0, kit::choice_phase::draw, w), 1);
    EXPECT_EQ(kit::script_keys_read(), 4);
}

TEST_F(yes_no, OnTheScreenAndRemoved) {
    // Has to come before the choice runs, since before_key later asks for the screens as they were
    // ahead of the first and second key.
    take_screenshots();
    script("pause 0 Right Enter Enter");
    fill_screen(5);
    const picture before = live_page(0);
    kit::window_record w = centred();
    kit::yes_no_state saving(true);
    EXPECT_EQ(run(saving, 0, kit::choice_phase::draw, w), 1);
    // The words take 16 and 24 pixels and the margins 20 more, 60 in all, so x1 = (640 - 60) / 2 =
    // 290.
    EXPECT_EQ(std::vector<int>({w.x1, w.y1, w.x2, w.y2}), std::vector<int>({290, 168, 350, 186}));
    const picture first = before_key(1);
    EXPECT_TRUE(area_is(first, 290, 168, 294, 186, 4)) << "Да highlighted";
    // Column 316 is shared by the two words' areas and takes the highlight in both pictures,
    // whichever word is chosen.
    EXPECT_TRUE(area_is(first, 316, 168, 316, 186, 4));
    EXPECT_TRUE(area_is(first, 317, 168, 320, 186, 1)) << "Нет in the fill colour";
    EXPECT_TRUE(area_is(first, 289, 168, 289, 186, 5));
    const picture second = before_key(2);
    EXPECT_TRUE(area_is(second, 290, 168, 315, 170, 1));
    EXPECT_TRUE(area_is(second, 316, 168, 320, 186, 4)) << "Нет highlighted";
    // The first two keys went to the draw phase; this call takes the remaining Enter and keeps the
    // answer passed in.
    EXPECT_EQ(run(saving, 1, kit::choice_phase::run, w), 1) << "phase 0 runs on the drawn choice";
    run(saving, 0, kit::choice_phase::remove, w);
    EXPECT_TRUE(same_picture(live_page(0), before));

    script("pause 0 Enter");
    w = centred();
    // Made with false, the state saves nothing, so remove paints 7 over a screen of 5. The painted
    // area reaches down to row 204, further than the window's y2.
    kit::yes_no_state filling(false);
    run(filling, 0, kit::choice_phase::draw, w);
    run(filling, 0, kit::choice_phase::remove, w);
    EXPECT_TRUE(area_is(live_page(0), 290, 168, 350, 204, 7)) << "filled with the restore colour";
    EXPECT_TRUE(area_is(live_page(0), 290, 205, 350, 210, 5));

    w = centred();
    // Starting at row 340 the choice would run past row 349; it is refused before a key is read
    // and the answer stays 0.
    w.centre_y = 0, w.y1 = 340;
    EXPECT_EQ(run(filling, 0, kit::choice_phase::draw, w), 0);
    EXPECT_EQ(result_, 1) << "off the screen";
}

TEST_F(yes_no, ChoicesShownAtOnceEachPutBackTheirOwnScreen) {
    script("pause 0 Enter Enter");
    fill_screen(5);
    plat::set_colour(2);
    plat::bar(0, 100, 639, 120);
    const picture before = live_page(0);
    kit::window_record upper = kit::window_record::at(100, 95, 10, 4);
    kit::window_record lower = kit::window_record::at(110, 105, 10, 4); // over the upper one
    kit::yes_no_state under_upper(true), under_lower(true);
    run(under_upper, 0, kit::choice_phase::draw, upper);
    run(under_lower, 1, kit::choice_phase::draw, lower);
    // The lower choice saved part of the upper one, so it has to go first.
    run(under_lower, 0, kit::choice_phase::remove, lower);
    run(under_upper, 0, kit::choice_phase::remove, upper);
    EXPECT_TRUE(same_picture(live_page(0), before));
}

} // namespace
