/*
 * Calls kit::message_box in its modes and compares the edges it works out and the pixels it leaves
 * with hand-computed numbers. The box is sized from its rows, its edges are written back into the
 * window_record passed in, and later calls and pixel checks use that same record. A kept box needs
 * a box_background that lives from keep to remove, since this is where the covered pixels wait.
 * Key scripts stand in for the keyboard, and the count of keys read shows whether a mode waited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;
using screen_check::same_picture;

std::vector<int> edges(const kit::window_record& w) {
    return {w.x1, w.y1, w.x2, w.y2};
}

// Fill 1, text 14, mark 12, border 15; restore 7 or another colour.
constexpr kit::box_colours colours(std::int16_t restore = 7) {
    // 7 is also the colour the tests lay down with fill_screen, so 3 is passed where filling with
    // the restore colour has to be told apart from putting the saved pixels back.
    return {.fill = 1, .text = 14, .mark = 12, .border = 15, .restore = restore};
}

// Callers pass 0 for an edge that the layout is to work out; members not named here, centre_x
// among them, keep their defaults.
kit::window_record window(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                          std::int16_t margin, std::int16_t gap) {
    return {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .margin = margin, .gap = gap};
}

constexpr auto centred = kit::window_record::centred;

TEST_F(kit_screen, MessageBoxLayout) {
    struct row {
        const char* name;
        std::vector<kit::marked_text> rows;
        kit::window_record window;
        std::vector<int> expected;
    };
    const std::string row38(38, 'a'); // 304 pixels
    kit::window_record keep = window(10, 20, 30, 0, 6, 4);
    // With -2 here the horizontal edges stay as given, 10 and 30, although three characters would
    // need a different width; only y2 is worked out, 20 + 22 = 42.
    keep.centre_x = -2;
    // Seven characters take 56 pixels, 5 more than the 51 between 50 and 101. Half of -5 is cut to
    // -2, which gives x1 = 50 - 2 = 48; rounding down would give 47.
    kit::window_record off_centre = centred(50, 101, 0, 350, 0, 4);
    // The size comes from the text: ten characters of 8 pixels and two margins of 6 make 92, one
    // 14-pixel line and two gaps of 4 make 22. A negative x1 or y1 hands the placing to the
    // opposite edge, so x1 = 639 - 92 = 547 and y1 = 345 - 22 = 323.
    const row rows[] = {
        {"centred", {kit::make_row(row38)}, centred(0, 640, 0, 350, 6, 4), {162, 164, 478, 186}},
        {"hangs left of x2",
         {kit::make_row("0123456789")},
         window(-1, 5, 639, 0, 6, 4),
         {547, 5, 639, 27}},
        {"stands on y2",
         {kit::make_row("0123456789")},
         window(0, -1, 0, 345, 6, 4),
         {0, 323, 92, 345}},
        {"a subscript row is 7 higher",
         {kit::make_row("H$")},
         window(0, 0, 0, 0, 0, 4),
         {0, 0, 16, 29}},
        {"a vector row gets room above",
         {kit::make_row("^F")},
         window(0, 0, 0, 0, 0, 4),
         {0, 0, 16, 29}},
        {"rows with half a gap between",
         {kit::make_row("a"), kit::make_row("b%", "2")},
         window(0, 0, 0, 0, 0, 6),
         {0, 0, 16, 12 + 3 + 14 + 21}},
        {"quotients truncate toward zero",
         {kit::make_row("abcdefg")},
         off_centre,
         {48, 164, 104, 186}},
        {"no horizontal layout", {kit::make_row("abc")}, keep, {10, 20, 30, 42}},
        {"off the screen keeps the edges",
         {kit::make_row(row38)},
         window(400, 0, 0, 0, 6, 4),
         {400, 0, 716, 22}},
    };
    // Each row is copied because message_box writes the edges into its window, and the table is
    // const.
    for (row r : rows) {
        kit::message_box(r.rows, std::int16_t(r.rows.size()), kit::box_mode::layout, colours(),
                         r.window);
        EXPECT_EQ(edges(r.window), r.expected) << r.name;
    }
}

TEST_F(kit_screen, MessageBoxDrawsItsFrameFillAndCentredRows) {
    fill_screen(7);
    const std::string path = "message_box.png";
    kit::window_record w = centred(0, 640, 0, 350, 6, 4);
    const kit::marked_text rows[] = {kit::make_row("Угол введен неверно"_cp), kit::make_row("abc")};
    kit::message_box(rows, 2, kit::box_mode::draw, colours(), w);
    ASSERT_TRUE(plat::write_png(path));
    const picture shot = screen_check::screenshot(path);
    // 19 characters wide, two rows: 8 + 2 + 28 high.
    ASSERT_EQ(edges(w), (std::vector<int>{238, 156, 402, 194}));
    EXPECT_TRUE(area_is(shot, 238, 156, 402, 156, 15));
    EXPECT_TRUE(area_is(shot, 238, 194, 402, 194, 15));
    EXPECT_TRUE(area_is(shot, 238, 156, 238, 194, 15));
    EXPECT_TRUE(area_is(shot, 402, 156, 402, 194, 15));
    // The border takes the first of the margin's 6 columns, so 5 of them, 239 to 243, show the
    // fill and the text starts at 244.
    EXPECT_TRUE(area_is(shot, 239, 157, 243, 193, 1)) << "the margin";
    EXPECT_TRUE(area_is(shot, 237, 150, 237, 200, 7)) << "outside";
    EXPECT_TRUE(area_is(shot, 403, 150, 403, 200, 7)) << "outside";
    EXPECT_TRUE(area_is(shot, 230, 155, 410, 155, 7)) << "outside";
    // The first row starts at the margin, 4 below the top; the second is centred, 2 lower.
    EXPECT_TRUE(screen_check::area_has_other_than(shot, 244, 160, 251, 173, 1));
    // The second row's 24 pixels are centred in the 152 of the longer row: 244 + (152 - 24) / 2 =
    // 308, and they end at 331. On both sides of that only the fill may show.
    EXPECT_TRUE(area_is(shot, 239, 176, 307, 193, 1));
    EXPECT_TRUE(screen_check::area_has_other_than(shot, 308, 176, 331, 189, 1));
    EXPECT_TRUE(area_is(shot, 332, 176, 401, 193, 1));
}

TEST_F(kit_screen, MessageBoxOffTheScreenDrawsNothingAndDoesNotWait) {
    script("pause 0 Enter");
    fill_screen(7);
    const picture before = live_page(0);
    // Eight characters and the margins need 76 pixels, so the right edge would be 676, past column
    // 639. The Enter in the script must stay unread, or a box nobody sees would hold up the
    // program.
    kit::window_record w = window(600, 10, 0, 0, 6, 4);
    const kit::marked_text row = kit::make_row("abcdefgh");
    kit::message_box({&row, 1}, 1, kit::box_mode::wait, colours(3), w);
    EXPECT_TRUE(same_picture(live_page(0), before));
    EXPECT_EQ(kit::script_keys_read(), 0);
}

TEST_F(kit_screen, MessageBoxModesAndTheirSavedBackground) {
    script("pause 0 Enter Enter");
    fill_screen(7);
    plat::set_colour(2);
    plat::bar(0, 0, 639, 20); // something to save under the boxes
    const picture before = live_page(0);
    const kit::marked_text row = kit::make_row("abc");
    // The box covers rows 5 to 27 and so crosses the lower end of the bar at row 20; a background
    // of two colours cannot be put back by a plain fill.
    kit::window_record w = window(10, 5, 0, 0, 6, 4);

    kit::message_box({&row, 1}, 1, kit::box_mode::wait, colours(3), w);
    EXPECT_EQ(kit::script_keys_read(), 1) << "one key";
    EXPECT_TRUE(same_picture(live_page(0), before)) << "put back after the key";

    kit::box_background under;
    kit::message_box({&row, 1}, 1, kit::box_mode::keep, colours(3), w, under);
    EXPECT_TRUE(area_is(live_page(0), w.x1 + 1, w.y1 + 1, w.x1 + 5, w.y2 - 1, 1));
    kit::box_colours red = colours(3);
    red.fill = 4;
    // The redraw must not save again: the pixels under it are now the blue box itself, and remove
    // would then bring that box back instead of the screen.
    kit::message_box({&row, 1}, 1, kit::box_mode::redraw, red, w, under);
    EXPECT_TRUE(area_is(live_page(0), w.x1 + 1, w.y1 + 1, w.x1 + 5, w.y2 - 1, 4));
    kit::message_box({&row, 1}, 1, kit::box_mode::remove, colours(3), w, under);
    EXPECT_TRUE(same_picture(live_page(0), before))
        << "redraw kept the background; remove put it back";
    EXPECT_TRUE(under.empty());

    kit::message_box({&row, 1}, 1, kit::box_mode::keep, colours(3), w, under);
    // Drawing over the kept box with the same background object empties it, so the remove that
    // follows has no pixels to put back and falls to the restore colour, border included.
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours(3), w, under);
    kit::message_box({&row, 1}, 1, kit::box_mode::remove, colours(3), w, under);
    EXPECT_TRUE(area_is(live_page(0), w.x1, w.y1, w.x2, w.y2, 3))
        << "draw emptied the background given: remove only fills";

    fill_screen(7);
    kit::message_box({&row, 1}, 1, kit::box_mode::keep, colours(3), w);
    kit::message_box({&row, 1}, 1, kit::box_mode::remove, colours(3), w);
    EXPECT_TRUE(area_is(live_page(0), w.x1, w.y1, w.x2, w.y2, 3))
        << "without a background of the caller's, remove only fills";
    // One of the two scripted keys is still unread, which shows that keep, redraw, draw and remove
    // do not wait.
    EXPECT_EQ(kit::script_keys_read(), 1);
}

TEST_F(kit_screen, MessageBoxesKeptAtOnceEachPutBackTheirOwnBackground) {
    script("pause 0 Enter");
    fill_screen(7);
    plat::set_colour(2);
    plat::bar(0, 0, 639, 30);
    const picture before = live_page(0);
    const kit::marked_text row = kit::make_row("abc");
    kit::window_record first = window(10, 5, 0, 0, 6, 4);
    kit::window_record second = window(20, 15, 0, 0, 6, 4); // overlaps the first
    kit::window_record waiting = window(200, 5, 0, 0, 6, 4);
    kit::window_record drawn = window(300, 5, 0, 0, 6, 4);
    kit::box_background under_first, under_second;

    kit::message_box({&row, 1}, 1, kit::box_mode::keep, colours(), first, under_first);
    const picture with_first = live_page(0);
    // What is saved here includes a corner of the first box, so the two have to be removed in the
    // reverse order of their drawing.
    kit::message_box({&row, 1}, 1, kit::box_mode::keep, colours(), second, under_second);
    // Boxes drawn meanwhile take nothing from the kept ones.
    kit::message_box({&row, 1}, 1, kit::box_mode::wait, colours(), waiting);
    kit::message_box({&row, 1}, 1, kit::box_mode::draw, colours(), drawn);
    // That one goes by hand.
    kit::clear_window(drawn, 7);
    // The bar ran from row 0 to row 30 and the drawn box covered rows 5 to 27 of it. Painting that
    // stretch again makes the screen match with_first and before once the kept boxes are gone.
    plat::set_colour(2);
    plat::bar(drawn.x1, 0, drawn.x2, 30);

    kit::message_box({&row, 1}, 1, kit::box_mode::remove, colours(), second, under_second);
    EXPECT_TRUE(same_picture(live_page(0), with_first)) << "the second box's background is back";
    kit::message_box({&row, 1}, 1, kit::box_mode::remove, colours(), first, under_first);
    EXPECT_TRUE(same_picture(live_page(0), before)) << "and then the first one's";
}

} // namespace
