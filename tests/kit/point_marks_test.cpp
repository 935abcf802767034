/*
 * Draws point markers and the stemmed point cursor on a filled screen and compares the result
 * pixel by pixel. A point_cursor holds the strip of screen that its drawing covered, so the same
 * object has to go through save, move and put back. The cursor tests lay a line across the strip
 * first, because a plain fill could not bring it back.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;
using screen_check::same_picture;

TEST_F(kit_screen, MarkersPixelByPixel) {
    using enum kit::marker_shape;
    struct row {
        kit::marker_shape shape;
        std::vector<std::string_view> pattern; // centred on (20, 20), half-size 2
    };
    // A half-size of 2 gives 5 by 5 pixels, from 18 to 22 each way. The value 9 names no listed
    // shape and is drawn as a cross.
    const row rows[] = {
        {plus, {"..#..", "..#..", "#####", "..#..", "..#.."}},
        {cross, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
        {kit::marker_shape{9}, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
        {triangle, {"#####", ".#.#.", ".#.#.", "..#..", "..#.."}},
        {filled_circle, {".###.", "#####", "#####", "#####", ".###."}},
        {circle, {".###.", "#...#", "#...#", "#...#", ".###."}},
    };
    for (const row& r : rows) {
        fill_screen(7);
        kit::draw_marker(20, 20, 2, r.shape, 4);
        const int shape = static_cast<int>(r.shape);
        EXPECT_TRUE(screen_check::pattern_is(live_page(0), 18, 18, r.pattern, 4, 7))
            << "shape " << shape;
        EXPECT_TRUE(area_is(live_page(0), 23, 10, 30, 30, 7)) << "shape " << shape;
    }
}

TEST_F(kit_screen, PointCursorSavesAndPutsBackItsStrip) {
    fill_screen(7);
    plat::set_colour(2);
    plat::line(0, 60, 639, 60); // a graph line the cursor crosses
    const picture clean = live_page(0);
    kit::point_cursor cursor;
    auto draw = [&](int x, int y_from, int y_to, kit::cursor_mode mode) {
        kit::draw_point_cursor(cursor, std::int16_t(x), std::int16_t(y_from), std::int16_t(y_to), 4,
                               14, mode, 2, kit::marker_shape::plus);
    };
    // The stem is three columns wide and starts just below the point's row, at 51, running to row
    // 80. The marker goes on top of it, so its lower arm shows in the middle of rows 51 and 52.
    draw(100, 50, 80, kit::cursor_mode::save_and_draw);
    EXPECT_TRUE(area_is(live_page(0), 99, 53, 101, 80, 4));
    EXPECT_TRUE(screen_check::pattern_is(
        live_page(0), 98, 48, {"..E..", "..E..", "EEEEE", ".4E4.", ".4E4.", ".444."}, 14, 7));
    EXPECT_TRUE(area_is(live_page(0), 97, 40, 97, 59, 7));

    // A move puts the old strip back before it saves the new one. With y_from below y_to on the
    // screen the stem runs upward, and the marker covers rows 78 to 82, so the stem alone is seen
    // up to row 77.
    draw(120, 80, 50, kit::cursor_mode::move);
    EXPECT_TRUE(area_is(live_page(0), 98, 40, 102, 59, 7)) << "the old strip is back";
    EXPECT_TRUE(area_is(live_page(0), 98, 60, 102, 60, 2)) << "with the graph line";
    EXPECT_TRUE(area_is(live_page(0), 119, 50, 121, 77, 4));

    // The zero coordinates do not matter here: the place to put back comes from the cursor object,
    // which is emptied afterwards, so a second put_back changes nothing.
    draw(0, 0, 0, kit::cursor_mode::put_back);
    EXPECT_TRUE(same_picture(live_page(0), clean));
    EXPECT_TRUE(cursor.empty());
    draw(0, 0, 0, kit::cursor_mode::put_back);
    EXPECT_TRUE(same_picture(live_page(0), clean)) << "nothing stale is put back";
}

TEST_F(kit_screen, PointCursorsEachKeepTheirOwnStrip) {
    fill_screen(7);
    plat::set_colour(2);
    plat::line(0, 60, 639, 60);
    const picture clean = live_page(0);
    kit::point_cursor left, right;
    auto draw = [](kit::point_cursor& cursor, int x, kit::cursor_mode mode) {
        kit::draw_point_cursor(cursor, std::int16_t(x), 50, 80, 4, 14, mode, 3,
                               kit::marker_shape::filled_circle);
    };
    draw(left, 100, kit::cursor_mode::save_and_draw);
    draw(right, 200, kit::cursor_mode::save_and_draw);
    const picture both = live_page(0);
    // Drawn only: nothing is saved, and the strip saved before stays.
    draw(left, 100, kit::cursor_mode::draw_only);
    EXPECT_TRUE(same_picture(live_page(0), both));
    draw(left, 100, kit::cursor_mode::put_back);
    EXPECT_TRUE(area_is(live_page(0), 96, 40, 104, 59, 7)) << "the left strip is back";
    EXPECT_TRUE(area_is(live_page(0), 199, 54, 201, 80, 4)) << "the right cursor is still drawn";
    draw(right, 200, kit::cursor_mode::put_back);
    EXPECT_TRUE(same_picture(live_page(0), clean));
}

} // namespace
