/*
 * Drives kit::menu_bar through its draw, run and remove phases with scripted keys, checking the
 * selection it hands back and the pixels of its cells and hint box. A bar has to be drawn before
 * it is run, since drawing lays out the items in the menu_bar_state and window_record that the
 * later phases are given again. The screen is filled beforehand in a known colour or pattern, so
 * that removal can be compared with it. Cell positions follow from label widths of 8 pixels a
 * character plus a margin of 10 for each item.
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

constexpr auto new_experiment = "Новый эксперимент"_cp;
constexpr auto dependence = "Зависимость"_cp;
// The capital Х at position 2 is this label's key letter, which is why the key arrays below hold 2
// for it.
constexpr auto leave = "ВыХод<Esc>"_cp;
constexpr auto hint = "Подсказка"_cp;
constexpr std::array<std::string_view, 3> bottom_labels = {new_experiment, dependence, leave};
constexpr std::array<std::string_view, 3> no_hints = {"", "", ""};

// Each state of a cell has its own colour, so one area check tells an idle cell (1) from the
// current one (4) and the chosen one (6).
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
    // A nonzero result from the draw phase is returned at once, so a refused bar is not run and
    // takes no keys from the script.
    const auto n = static_cast<std::int16_t>(labels.size());
    std::int16_t result = kit::menu_bar(state, n, labels, hints, keys, exit_index, selection,
                                        kit::bar_phase::draw, bar_colours, w);
    if (result != 0) return result;
    return kit::menu_bar(state, n, labels, hints, keys, exit_index, selection, kit::bar_phase::run,
                         bar_colours, w);
}

// Made anew for each bar, because menu_bar writes the corners it worked out into the record.
kit::window_record bar_window() {
    return kit::window_record::at(0, 0, 10, 4);
}

TEST_F(kit_screen, MenuBarKeys) {
    constexpr auto no = "Нет"_cp;
    // The first two labels both start with Н, so that key fits items 0 and 1; the later one is
    // expected.
    const std::array<std::string_view, 3> shared = {new_experiment, no, leave};
    const std::array<std::int16_t, 3> bottom_keys = {0, 0, 2};
    // The -1 in first place switches key letters off for the whole bar: З stays without effect
    // although the second label's own entry is 0.
    const std::array<std::int16_t, 3> no_keys = {-1, 0, 0};
    struct row {
        const char* name;
        std::span<const std::string_view> labels;
        std::span<const std::int16_t> keys;
        // The exit index is handed back on Esc as it is, even when no item has that number, like
        // the 7 below. A starting selection of 5 among three items is taken as 0.
        std::int16_t exit_index, selection;
        std::string keys_typed;
        std::int16_t chosen;
    };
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
    // Position 51 lies far past the end of a label of 11 characters.
    const std::array<std::int16_t, 3> far_key = {0, 51, 2};
    std::int16_t selection = 0;
    std::vector<std::string_view> many(16, "a");
    std::vector<std::int16_t> many_keys(16, 0);
    kit::window_record w = bar_window();
    kit::menu_bar_state state(false);
    EXPECT_EQ(run_bar(state, many, many, many_keys, 2, selection, w), 1) << "16 items";
    // A fresh record and one altered value for each refusal, so that each has a single cause.
    w = bar_window();
    EXPECT_EQ(run_bar(state, bottom_labels, no_hints, far_key, 2, selection, w), 1)
        << "key position 51";
    w = bar_window();
    // The bar is 334 pixels wide, so from x 400 it would reach 734 on a screen 640 wide.
    w.x1 = 400;
    EXPECT_EQ(run_bar(state, bottom_labels, no_hints, keys, 2, selection, w), 1)
        << "off the screen";
    // The Enter is still waiting: all three calls were refused before any key was read.
    EXPECT_EQ(kit::script_keys_read(), 0);
}

TEST_F(kit_screen, MenuBarOnTheScreen) {
    // Comes first because it sets the machine up again with the screenshot directory; the script
    // and the fill must follow it.
    take_screenshots();
    script("pause 0 Right Enter");
    fill_screen(7);
    const std::array<std::string_view, 3> hints = {hint, "", ""};
    const std::array<std::int16_t, 3> keys = {0, 0, 2};
    std::int16_t selection = 0;
    kit::window_record w = bar_window();
    // The tests that show hints construct the state with true, those without hints with false.
    kit::menu_bar_state state(true);
    ASSERT_EQ(run_bar(state, bottom_labels, hints, keys, 2, selection, w), 0);
    EXPECT_EQ(selection, 1);
    // Widths 136 + 88 + 80 and a margin each; a hint line doubles the height.
    EXPECT_EQ(std::vector<int>({w.x1, w.y1, w.x2, w.y2}), std::vector<int>({0, 0, 334, 36}));
    // Taken before the Right is read, so item 0 is still current and its hint is up.
    const picture first = before_key(1);
    ASSERT_EQ(first.width, 640);
    EXPECT_TRUE(area_is(first, 0, 0, 4, 18, 4)) << "the current item's cell";
    // Item 0 takes 136 + 10 pixels, so the next cell begins at x 146 and its label 5 pixels
    // further on, at 151.
    EXPECT_TRUE(area_is(first, 147, 0, 150, 18, 1)) << "the next item's cell";
    // The hint's nine letters are 72 wide: (334 - 72) / 2 - 5 puts the box's left edge at 126, and
    // 72 + 10 its right edge at 208. The columns on both sides, 125 and 209, must keep the
    // background.
    EXPECT_TRUE(area_is(first, 126, 19, 130, 36, 2)) << "the hint box, centred under the bar";
    EXPECT_TRUE(area_is(first, 125, 19, 125, 36, 7));
    EXPECT_TRUE(area_is(first, 209, 19, 209, 36, 7));
    EXPECT_TRUE(screen_check::area_has_other_than(first, 151, 2, 158, 15, 1)) << "the key letter З";
    // Counts pixels of one colour over the height of the bar line, rows 0 to 18; each comparison
    // adds 0 or 1.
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
    // Item 1 has an empty hint, so moving to it takes the box away without drawing another.
    EXPECT_TRUE(area_is(second, 126, 19, 130, 36, 7)) << "the hint box was put back";
    EXPECT_TRUE(area_is(second, 146, 0, 150, 18, 4));
    const picture after = live_page(0);
    EXPECT_TRUE(area_is(after, 146, 0, 150, 18, bar_colours.chosen));
    kit::menu_bar(state, 3, bottom_labels, hints, keys, 2, selection, kit::bar_phase::remove,
                  bar_colours, w);
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7));
}

TEST_F(kit_screen, MenuBarsEachKeepTheirOwnLayout) {
    script("pause 0 Right Enter");
    fill_screen(7);
    const std::array<std::int16_t, 3> keys = {0, 0, 2};
    constexpr auto one = "Один"_cp;
    constexpr auto two = "Два"_cp;
    const std::array<std::string_view, 2> other_labels = {one, two};
    const std::array<std::int16_t, 2> other_keys = {0, 0};
    // Two states alive at once; were the layout shared, drawing the second bar would replace the
    // first one's item positions.
    kit::menu_bar_state bottom(false), other(false);
    kit::window_record bottom_window = bar_window();
    kit::window_record other_window = kit::window_record::at(300, 100, 10, 4);
    std::int16_t selection = 0;
    ASSERT_EQ(kit::menu_bar(bottom, 3, bottom_labels, no_hints, keys, 2, selection,
                            kit::bar_phase::draw, bar_colours, bottom_window),
              0);
    ASSERT_EQ(kit::menu_bar(other, 2, other_labels, no_hints, other_keys, 1, selection,
                            kit::bar_phase::draw, bar_colours, other_window),
              0);
    // Holds both bars as drawn, before the first is run, for the pixel comparison at the end.
    const picture other_drawn = live_page(0);
    // Laid out after it, the other bar does not move the first one's items.
    ASSERT_EQ(kit::menu_bar(bottom, 3, bottom_labels, no_hints, keys, 2, selection,
                            kit::bar_phase::run, bar_colours, bottom_window),
              0);
    EXPECT_EQ(selection, 1);
    const picture after = live_page(0);
    EXPECT_TRUE(area_is(after, 146, 0, 150, 18, bar_colours.chosen)) << "the first bar's item 1";
    // Counted over the other bar's whole rectangle, both corners included, as written into its
    // record by the draw phase.
    int changed = 0;
    for (int y = other_window.y1; y <= other_window.y2; ++y)
        for (int x = other_window.x1; x <= other_window.x2; ++x)
            changed += after.at(x, y) != other_drawn.at(x, y);
    EXPECT_EQ(changed, 0) << "pixels of the other bar changed";
}

// The hint stays after Enter until the bar goes; a hint wider than the bar reaches past the bar's
// own rectangle, and removing the bar puts back what lay under both.
TEST_F(kit_screen, RemovingABarPutsBackTheScreenUnderItsHint) {
    constexpr auto one = "Один"_cp;
    constexpr auto two = "Два"_cp;
    constexpr auto long_hint = "Подсказка шире, чем сама строка"_cp;
    const std::array<std::string_view, 2> labels = {one, two};
    const std::array<std::string_view, 2> hints = {long_hint, ""};
    const std::array<std::int16_t, 2> keys = {-1, 0};
    // Both ways out are tried, since the hint is left standing after either and the remove phase
    // has to clear it.
    for (const char* keys_typed : {"pause 0 Enter", "pause 0 Esc"}) {
        SCOPED_TRACE(keys_typed);
        script(keys_typed);
        // Stripes one pixel wide instead of a plain fill: a background put back a few columns off
        // would show, which on a single colour it could not.
        for (int x = 0; x < 640; ++x) {
            plat::set_colour(x % 16);
            plat::line(x, 0, x, 349);
        }
        const picture before = live_page(0);
        std::int16_t selection = 0;
        kit::window_record w = kit::window_record::at(250, 100, 10, 4);
        kit::menu_bar_state state(true);
        ASSERT_EQ(run_bar(state, labels, hints, keys, 1, selection, w), 0);
        // "Один", "Два" and a margin each: 32 + 24 + 20; the hint's 248 pixels are centred on
        // that, its box from x 250 + (76 - 248) / 2 - 5 = 159 to 417 under the bar line (y 118).
        ASSERT_EQ(std::vector<int>({w.x1, w.x2}), std::vector<int>({250, 326}));
        // The hint box runs 91 pixels past the bar on each side, 159 against 250 and 417 against
        // 326, so putting back the bar's rectangle alone would leave both ends behind.
        EXPECT_TRUE(area_is(live_page(0), 159, 119, 163, 136, 2)) << "the hint box's left end";
        EXPECT_TRUE(area_is(live_page(0), 413, 119, 417, 136, 2)) << "the hint box's right end";
        kit::menu_bar(state, 2, labels, hints, keys, 1, selection, kit::bar_phase::remove,
                      bar_colours, w);
        EXPECT_TRUE(screen_check::same_picture(live_page(0), before));
    }
}

} // namespace
