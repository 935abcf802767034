/*
 * Draws through the plat calls into the shared screen block and compares the resulting page, pixel
 * by pixel, with text patterns, mirror images, a second drawing or computed colours. The fixture
 * sets the video mode before each test and restores it afterwards, while colour, line style and
 * pixels carry over within a test, so loops wipe the page with a bar of colour 0 between cases.
 * Some tests also read the block's own fields to see that drawing leaves the other page and the
 * bookkeeping alone, or that it changes the generation. The last test checks the comparison
 * helpers themselves on a small picture made by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "support/screen_check.h"

using screen_check::live_page;
using screen_check::pattern_is;
using screen_check::picture;

namespace {

class Screen : public ::testing::Test {
  protected:
    // Tests rely on the state this leaves: both pages at colour 0, page 0 drawn on and displayed,
    // colour 15 and a solid line style.
    void SetUp() override { plat::set_video_mode(); }
    void TearDown() override { plat::restore_video_mode(); }
};

// Counts the pixels that differ from paper over the whole picture, which is how drawn_exactly
// notices a stray pixel far from its pattern.
int count_drawn(const picture& p, int paper = 0) {
    int n = 0;
    for (auto v : p.pixels)
        n += v != paper;
    return n;
}

// The pattern holds exactly what was drawn on page 0: its '#' pixels and nothing else anywhere.
::testing::AssertionResult drawn_exactly(int x, int y, const std::vector<std::string_view>& rows,
                                         int ink) {
    picture page = live_page(0);
    // This compares the area under the pattern and can name the wrong pixel; the count below
    // covers the rest of the page. For a 4 by 3 bar the pattern has 12 '#', so one stray pixel
    // elsewhere gives 13 and fails.
    auto r = pattern_is(page, x, y, rows, ink, 0);
    if (!r) return r;
    int expected = 0;
    for (auto row : rows)
        for (char c : row)
            expected += c == '#';
    if (int n = count_drawn(page); n != expected)
        return ::testing::AssertionFailure()
               << n << " pixels drawn, the pattern has " << expected << " (some lie outside it)";
    return ::testing::AssertionSuccess();
}

// The rows are matched from (0, 0) whatever the line's own start, so a pattern also shows blank
// rows and columns before the line.
struct line_case {
    const char* name;
    int x1, y1, x2, y2;
    std::uint16_t style;
    std::vector<std::string_view> rows; // drawn at (0, 0)
};

} // namespace

TEST_F(Screen, LinesCoverBothEndsAndFollowTheStyle) {
    // Where a line passes exactly between two pixels it takes the step towards its end: from (0,
    // 0) to (4, 1) the height at x = 2 is 0.5 and the pixel is in row 1, and from (0, 1) to (4, 0)
    // it is in row 0. The style is read from its highest bit, one bit a pixel from the line's
    // start, and repeats after 16. With 0xC000 from x = 19 leftwards, steps 0, 1, 16 and 17 are
    // drawn, which are x = 19, 18, 3 and 2.
    const std::vector<line_case> cases = {
        {"shallow", 0, 0, 5, 2, 0xFFFF, {"##....", "..##..", "....##"}},
        {"shallow reversed", 5, 2, 0, 0, 0xFFFF, {"##....", "..##..", "....##"}},
        {"steep", 0, 0, 2, 5, 0xFFFF, {"#..", "#..", ".#.", ".#.", "..#", "..#"}},
        {"steep upwards", 2, 0, 0, 5, 0xFFFF, {"..#", "..#", ".#.", ".#.", "#..", "#.."}},
        {"halfway steps", 0, 0, 4, 1, 0xFFFF, {"##...", "..###"}},
        {"halfway steps upwards", 0, 1, 4, 0, 0xFFFF, {"..###", "##..."}},
        {"horizontal", 4, 1, 1, 1, 0xFFFF, {".....", ".####", "....."}},
        {"vertical", 1, 3, 1, 0, 0xFFFF, {".#.", ".#.", ".#.", ".#."}},
        {"diagonal", 0, 0, 3, 3, 0xFFFF, {"#...", ".#..", "..#.", "...#"}},
        {"single point", 1, 1, 1, 1, 0xFFFF, {"...", ".#.", "..."}},
        {"dashed", 0, 0, 19, 0, 0xF0F0, {"####....####....####"}},
        {"dashed from the right", 19, 0, 0, 0, 0xC000, {"..##..............##"}},
        {"dotted vertical", 0, 0, 0, 4, 0xAAAA, {"#", ".", "#", ".", "#"}},
        {"empty style", 0, 0, 9, 0, 0x0000, {".........."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::set_colour(14);
        plat::bar(0, 0, 639, 349);
        // The mode is set once for the whole test, so the page is painted over in full here;
        // otherwise pixels of the previous case would be counted with this one.
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(14);
        plat::set_line_style(c.style);
        plat::line(c.x1, c.y1, c.x2, c.y2);
        // The style stays in force until it is changed, so it goes back to solid before the next
        // case.
        plat::set_line_style(0xFFFF);
        EXPECT_TRUE(drawn_exactly(0, 0, c.rows, 14));
    }
}

TEST_F(Screen, LineToDrawsFromThePositionAndMovesThere) {
    plat::set_colour(3);
    plat::move_to(1, 1);
    plat::line_to(3, 1);
    // This call gives no start of its own. The pixels at (3, 2) and (3, 3) come out right only if
    // the line before it left the position at (3, 1).
    plat::line_to(3, 3);
    EXPECT_EQ(plat::current_x(), 3);
    EXPECT_EQ(plat::current_y(), 3);
    EXPECT_TRUE(drawn_exactly(0, 0, {".....", ".###.", "...#.", "...#."}, 3));
}

TEST_F(Screen, BarAndRectangleCoverTheSameAreaWhateverTheCornerOrder) {
    // The same two corners in the four orders a caller can give them. Both corners belong to the
    // shape, so x runs from 2 to 5 and y from 1 to 3: 12 pixels for the bar and 10 for the
    // rectangle, whose two inner pixels stay empty.
    const std::array<std::array<int, 4>, 4> corners = {
        {{2, 1, 5, 3}, {5, 3, 2, 1}, {5, 1, 2, 3}, {2, 3, 5, 1}}};
    for (auto [x1, y1, x2, y2] : corners) {
        SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) +
                     "," + std::to_string(y2));
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(9);
        plat::bar(x1, y1, x2, y2);
        EXPECT_TRUE(
            drawn_exactly(0, 0, {"........", "..####..", "..####..", "..####..", "........"}, 9));
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(9);
        plat::rectangle(x1, y1, x2, y2);
        EXPECT_TRUE(
            drawn_exactly(0, 0, {"........", "..####..", "..#..#..", "..####..", "........"}, 9));
    }
}

TEST_F(Screen, RectangleSidesStartTheStyleAtEachCorner) {
    plat::set_colour(1);
    // Two pixels on and fourteen off, longer than either side, so a style carried on round a
    // corner would leave later sides blank. Top: (0, 0) and (1, 0); right: (5, 0) and (5, 1);
    // bottom: (5, 4) and (4, 4); left: (0, 4) and (0, 3).
    plat::set_line_style(0xC000);
    plat::rectangle(0, 0, 5, 4);
    // Clockwise from the top-left corner: each side draws its first two pixels.
    EXPECT_TRUE(drawn_exactly(0, 0, {"##...#", ".....#", "......", "#.....", "#...##"}, 1));
}

// With equal y or equal x the opposite sides fall on each other, leaving a row of 4 pixels and a
// column of 3.
TEST_F(Screen, DegenerateRectanglesAreLines) {
    plat::set_colour(5);
    plat::rectangle(1, 1, 4, 1);
    plat::rectangle(6, 0, 6, 2);
    EXPECT_TRUE(drawn_exactly(0, 0, {"......#", ".####.#", "......#"}, 5));
}

namespace {

struct bounds {
    // The starting values lie outside any page, so the first drawn pixel replaces all four. If
    // nothing is drawn, left stays greater than right and the comparisons with a real box fail.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// Takes any colour other than 0 as drawn, so it works on a page wiped to colour 0 whatever the
// ink.
bounds drawn_bounds(const picture& p) {
    bounds b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y)) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// The first pixel where the picture differs from its mirror image inside the box, or "".
std::string asymmetry(const picture& p, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            // The mirror of x is x1 + x2 - x: in a box from 100 to 121, column 100 is compared
            // with 121 and 110 with 111. This works for odd and even widths alike. Left-right is
            // tested first, so it is the answer when a pixel fails both ways.
            if (p.at(x, y) != p.at(x1 + x2 - x, y))
                return "left-right at " + screen_check::pixel_name(x, y);
            if (p.at(x, y) != p.at(x, y1 + y2 - y))
                return "top-bottom at " + screen_check::pixel_name(x, y);
        }
    return "";
}

} // namespace

TEST_F(Screen, EllipsesTouchTheirBoxSymmetricallyAndTheFillCoversTheOutline) {
    // The boxes go from a single pixel through two-pixel and one-pixel-wide shapes to nearly the
    // full page. One is given with its corners reversed, which is why the expected edges are
    // sorted before use.
    const std::array<std::array<int, 4>, 10> boxes = {{{100, 100, 100, 100},
                                                       {100, 100, 101, 101},
                                                       {100, 100, 140, 100},
                                                       {100, 100, 100, 130},
                                                       {100, 100, 101, 130},
                                                       {100, 100, 140, 101},
                                                       {100, 100, 120, 120},
                                                       {100, 100, 121, 111},
                                                       {160, 120, 100, 100},
                                                       {10, 10, 630, 340}}};
    for (auto [x1, y1, x2, y2] : boxes) {
        const int left = std::min(x1, x2), right = std::max(x1, x2);
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        SCOPED_TRACE("box " + screen_check::pixel_name(left, top) + ".." +
                     screen_check::pixel_name(right, bottom));
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(2);
        plat::ellipse(x1, y1, x2, y2);
        picture outline = live_page(0);
        // The box edges count as part of the ellipse, so the drawn bounds must equal the box and
        // not stop a pixel short of it.
        bounds b = drawn_bounds(outline);
        EXPECT_EQ(b.left, left);
        EXPECT_EQ(b.right, right);
        EXPECT_EQ(b.top, top);
        EXPECT_EQ(b.bottom, bottom);
        EXPECT_EQ(asymmetry(outline, left, top, right, bottom), "");

        plat::set_colour(0);
        // The outline is wiped before the fill is drawn, so the fill has to cover those pixels by
        // itself. The copy in outline keeps them for the comparison.
        plat::bar(0, 0, 639, 349);
        plat::set_colour(4);
        plat::fill_ellipse(x1, y1, x2, y2);
        picture filled = live_page(0);
        b = drawn_bounds(filled);
        EXPECT_EQ(b.left, left);
        EXPECT_EQ(b.right, right);
        EXPECT_EQ(b.top, top);
        EXPECT_EQ(b.bottom, bottom);
        EXPECT_EQ(asymmetry(filled, left, top, right, bottom), "");
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (outline.at(x, y)) {
                    ASSERT_EQ(filled.at(x, y), 4) << "outline pixel " << x << "," << y;
                }
        // Each row of the fill is one run, centred in the box.
        for (int y = top; y <= bottom; ++y) {
            int runs = 0;
            // A run starts at a drawn pixel that is at the left edge or has an undrawn pixel
            // before it. One start means a row without gaps, and with the mirror check above that
            // one run must be centred.
            for (int x = left; x <= right; ++x)
                runs += filled.at(x, y) && (x == left || !filled.at(x - 1, y));
            ASSERT_EQ(runs, 1) << "row " << y;
        }
    }
}

TEST_F(Screen, SmallCircleShape) {
    plat::set_colour(15);
    // The box from 0 to 4 is five pixels wide with both edges counted. The four corner pixels stay
    // empty, leaving 12 drawn.
    plat::ellipse(0, 0, 4, 4);
    EXPECT_TRUE(drawn_exactly(0, 0, {".###.", "#...#", "#...#", "#...#", ".###."}, 15));
}

TEST_F(Screen, PolygonOutlineJoinsThePointsAndCloses) {
    plat::set_colour(6);
    // The last point does not repeat the first; the side from (0, 4) back to (0, 0) has to be
    // added by polygon. The fill includes the edges, so row y runs from 0 to 4 - y, 15 pixels in
    // all against 12 for the outline.
    const plat::point triangle[] = {{0, 0}, {4, 0}, {0, 4}};
    plat::polygon(triangle);
    EXPECT_TRUE(drawn_exactly(0, 0, {"#####", "#..#.", "#.#..", "##...", "#...."}, 6));
    plat::set_colour(0);
    plat::bar(0, 0, 639, 349);
    plat::set_colour(6);
    plat::fill_polygon(triangle);
    EXPECT_TRUE(drawn_exactly(0, 0, {"#####", "####.", "###..", "##...", "#...."}, 6));
}

TEST_F(Screen, FilledPolygonCoversItsOutline) {
    // Besides a plain triangle there are a shape with an inward corner, one just two rows high,
    // one whose two points coincide and one with a single point. The last three have no interior,
    // yet the fill must still show their outline.
    const std::vector<std::vector<plat::point>> shapes = {
        {{50, 40}, {90, 45}, {70, 80}},
        {{20, 20}, {60, 25}, {55, 70}, {35, 40}, {10, 65}},
        {{100, 100}, {160, 100}, {160, 101}, {100, 101}},
        {{30, 30}, {30, 30}},
        {{5, 5}}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE("shape " + std::to_string(i));
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(11);
        plat::polygon(shapes[i]);
        picture outline = live_page(0);
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(12);
        plat::fill_polygon(shapes[i]);
        picture filled = live_page(0);
        for (int y = 0; y < outline.height; ++y)
            for (int x = 0; x < outline.width; ++x)
                if (outline.at(x, y)) {
                    ASSERT_EQ(filled.at(x, y), 12) << "outline pixel " << x << "," << y;
                }
        // Equality is allowed because a shape without interior pixels is all outline.
        EXPECT_GE(count_drawn(filled), count_drawn(outline));
    }
}

TEST_F(Screen, FilledArrowShowsShaftHeadAndNotch) {
    // The kit's arrow: tail, tip, a notched head and back to the tip, closing along the shaft.
    const plat::point arrow[] = {{20, 50}, {120, 50}, {100, 47}, {110, 50}, {100, 53}, {120, 50}};
    // The fill comes first and the outline is drawn over it, so the page shows both together.
    plat::set_colour(1);
    plat::fill_polygon(arrow);
    plat::polygon(arrow);
    picture page = live_page(0);
    EXPECT_TRUE(screen_check::area_is(page, 20, 50, 120, 50, 1)); // the shaft
    // At x = 112 the head's upper edge is at 50 - 3 * 8 / 20 = 48.8, so row 49 is inside it.
    EXPECT_EQ(page.at(112, 49), 1);                               // the head, both halves
    EXPECT_EQ(page.at(112, 51), 1);
    // At x = 104 the head lies between 47.6 and 48.2, so row 49 is already in the gap between head
    // and shaft.
    EXPECT_EQ(page.at(104, 49), 0); // the notch stays open
    EXPECT_EQ(page.at(104, 51), 0);
    EXPECT_EQ(page.at(121, 50), 0);
    // asymmetry names the first mismatch in reading order. The arrow points right, so a left-right
    // difference is expected; the loop below then compares the rows above and below the shaft
    // directly.
    EXPECT_EQ(asymmetry(page, 20, 46, 120, 54).substr(0, 10), "left-right"); // not top-bottom
    for (int x = 20; x <= 120; ++x)
        for (int d = 1; d <= 4; ++d)
            ASSERT_EQ(page.at(x, 50 - d), page.at(x, 50 + d)) << x << "," << 50 - d;
}

TEST_F(Screen, SelfCrossingPolygonFillsByTheEvenOddRule) {
    // A five-pointed star drawn in one stroke: its centre is crossed twice, so it stays empty.
    const plat::point star[] = {{100, 10}, {130, 100}, {55, 45}, {145, 45}, {70, 100}};
    plat::set_colour(10);
    plat::fill_polygon(star);
    picture page = live_page(0);
    // Row 60 meets the sides at about x = 75.5, 83.3, 116.7 and 124.5. The fill takes the first
    // pair and the second pair, so x = 100 lies between them and stays empty.
    EXPECT_EQ(page.at(100, 60), 0);
    EXPECT_EQ(page.at(100, 30), 10); // a point of the star
    // Row 50 meets the two left sides at about x = 61.8 and 86.7, so x = 75 is inside the first
    // pair.
    EXPECT_EQ(page.at(75, 50), 10);
}

namespace {

// Draws every primitive with the given coordinates.
void draw_everything(int x1, int y1, int x2, int y2) {
    plat::line(x1, y1, x2, y2);
    plat::move_to(x1, y2);
    plat::line_to(x2, y1);
    plat::rectangle(x1, y1, x2, y2);
    plat::bar(x1, y1, x2, y2);
    plat::ellipse(x1, y1, x2, y2);
    plat::fill_ellipse(x1, y1, x2, y2);
    // The sums are formed in int, so a caller must choose boxes where x1 + x2 and y1 + y2 stay in
    // range. The widest box here pairs -2147483647 with 2147483647, which add up to 0.
    const plat::point shape[] = {{x1, y1}, {x2, (y1 + y2) / 2}, {x1, y2}, {(x1 + x2) / 2, y1}};
    plat::polygon(shape);
    plat::fill_polygon(shape);
    plat::put_pixel(x1, y1, 13);
    plat::put_pixel(x2, y2, 13);
    plat::saved_image image = plat::save_image(0, 0, 99, 99);
    // The image is put at both corners with each operation, so it is cut at whichever edges those
    // corners lie near or beyond.
    for (auto op : {plat::put_op::copy, plat::put_op::exclusive_or, plat::put_op::and_op,
                    plat::put_op::or_op}) {
        plat::put_image(x1, y1, image, op);
        plat::put_image(x2, y2, image, op);
    }
}

} // namespace

TEST_F(Screen, NothingIsWrittenOutsideTheDrawingPage) {
    // The boxes cross one edge, a corner or the whole page; the last two have spans that do not
    // fit in an int, so a width computed in int would overflow.
    const std::array<std::array<int, 4>, 9> boxes = {{{-30000, -30000, 30000, 30000},
                                                      {-40000, 5, 40000, 200},
                                                      {600, 300, 700, 400},
                                                      {-50, -40, 30, 20},
                                                      {630, -10, 650, 10},
                                                      {-10, 340, 10, 360},
                                                      {639, 349, 30000, -30000},
                                                      {-2147483647, 0, 2147483647, 349},
                                                      {0, -2147483647, 639, 2147483647}}};
    auto& block = plat::detail::screen_block();
    for (int page : {0, 1}) {
        for (auto [x1, y1, x2, y2] : boxes) {
            SCOPED_TRACE("page " + std::to_string(page) + " box " +
                         screen_check::pixel_name(x1, y1) + ".." +
                         screen_check::pixel_name(x2, y2));
            plat::set_video_mode();
            // A recognisable value, written after the mode is set so that the drawing alone lies
            // between it and the check below.
            block.screenshot_count = 77;
            // Setting the mode selects page 0 again, so the page has to be chosen after it in each
            // round.
            plat::set_drawing_page(page);
            plat::set_colour(7);
            draw_everything(x1, y1, x2, y2);
            // The mode call left both pages at colour 0, so any pixel on the page not drawn on
            // came from drawing that ran over.
            EXPECT_TRUE(screen_check::page_area_is(1 - page, 0, 0, 639, 349, 0));
            EXPECT_EQ(block.displayed_page, 0);
            EXPECT_EQ(block.mode_set, 1);
            EXPECT_EQ(block.screenshot_count, 77u);
        }
    }
}

TEST_F(Screen, ClippedPrimitivesKeepTheirPixelsOnThePage) {
    // Drawn once straddling the top-left corner and once shifted fully onto the page, every
    // primitive shows the same pixels where both lie on the page.
    const int sx = 200, sy = 150;
    const std::vector<std::function<void(int, int)>> primitives = {
        [](int dx, int dy) { plat::line(dx - 120, dy - 50, dx + 90, dy + 75); },
        [](int dx, int dy) { plat::ellipse(dx - 150, dy - 60, dx + 40, dy + 50); },
        [](int dx, int dy) { plat::fill_ellipse(dx - 150, dy - 60, dx + 40, dy + 50); },
        [](int dx, int dy) {
            const plat::point shape[] = {
                {dx - 100, dy - 90}, {dx + 60, dy + 10}, {dx - 30, dy + 80}, {dx - 10, dy}};
            plat::fill_polygon(shape);
        },
    };
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        SCOPED_TRACE("primitive " + std::to_string(i));
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(12);
        primitives[i](0, 0);
        picture clipped = live_page(0);
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(12);
        primitives[i](sx, sy);
        picture shifted = live_page(0);
        // Pixel (x, y) of the clipped drawing belongs to (x + 200, y + 150) of the shifted one, so
        // the loop ends where the shifted pixel would leave the page. That still takes in x up to
        // 439 and y up to 199, beyond the reach of these shapes.
        for (int y = 0; y + sy < 350; ++y) {
            for (int x = 0; x + sx < 640; ++x)
                ASSERT_EQ(clipped.at(x, y), shifted.at(x + sx, y + sy))
                    << "pixel " << x << "," << y;
        }
        // Two blank pages would also match, so something must have been drawn.
        EXPECT_GT(count_drawn(clipped), 0);
    }
}

TEST_F(Screen, PagesColourAndPixelsAreSetAndReadBack) {
    auto& block = plat::detail::screen_block();
    EXPECT_TRUE(plat::video_mode_set());
    EXPECT_EQ(plat::drawing_page(), 0);
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_EQ(plat::colour(), 15);
    EXPECT_EQ(plat::line_style(), 0xFFFF);

    // A colour is cut to its low four bits: 19 is 16 + 3 and becomes 3, and -1 becomes 15.
    plat::set_colour(19);
    EXPECT_EQ(plat::colour(), 3);
    plat::set_colour(-1);
    EXPECT_EQ(plat::colour(), 15);

    std::uint32_t before = block.generation;
    plat::set_drawing_page(1);
    plat::put_pixel(5, 6, 9);
    EXPECT_NE(block.generation, before);
    EXPECT_EQ(plat::get_pixel(5, 6), 9);
    // Reading outside the page gives colour 0, here just past the left, right and bottom edges.
    EXPECT_EQ(plat::get_pixel(-1, 6), 0);
    EXPECT_EQ(plat::get_pixel(640, 6), 0);
    EXPECT_EQ(plat::get_pixel(5, 350), 0);
    plat::set_drawing_page(0);
    // The same position on page 0 is untouched, which shows that the pixel went to page 1 alone.
    EXPECT_EQ(plat::get_pixel(5, 6), 0);
    plat::set_drawing_page(7);
    EXPECT_EQ(plat::drawing_page(), 0);

    before = block.generation;
    plat::set_displayed_page(1);
    EXPECT_EQ(plat::displayed_page(), 1);
    EXPECT_NE(block.generation, before);
    // A page number out of range leaves the displayed page as it was: still 1, not back to 0.
    plat::set_displayed_page(-1);
    EXPECT_EQ(plat::displayed_page(), 1);

    // Setting the mode again while it is on starts over: page 0 is displayed and the pixel put on
    // page 1 is gone.
    plat::set_video_mode();
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_TRUE(screen_check::page_area_is(1, 0, 0, 639, 349, 0));
    plat::restore_video_mode();
    EXPECT_FALSE(plat::video_mode_set());
}

TEST_F(Screen, SavedImagesPutBackWithEveryOperation) {
    // Sixteen columns of colours 0..15 under a page of colour 10 (binary 1010).
    for (int c = 0; c < 16; ++c)
        plat::put_pixel(100 + c, 100, c);
    // The corners are given right to left, but the image still runs left to right, so column x
    // holds colour x. The size is 4 plus one for each pixel: 20 for one row of 16 and 36 for two.
    plat::saved_image image = plat::save_image(115, 100, 100, 100);
    ASSERT_EQ(image.width(), 16);
    ASSERT_EQ(image.height(), 1);
    EXPECT_EQ(plat::image_size(100, 100, 115, 100), 4 + 16);
    EXPECT_EQ(plat::image_size(115, 101, 100, 100), 4 + 32);

    struct op_case {
        plat::put_op op;
        // The expected colour is computed from the page's colour and the image's. With page 10 and
        // image 6, exclusive-or gives 12, and gives 2 and or gives 14.
        int (*combine)(int page, int image);
    };
    const op_case cases[] = {
        {plat::put_op::copy, [](int, int i) { return i; }},
        {plat::put_op::exclusive_or, [](int p, int i) { return p ^ i; }},
        {plat::put_op::and_op, [](int p, int i) { return p & i; }},
        {plat::put_op::or_op, [](int p, int i) { return p | i; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.op));
        plat::set_colour(10);
        plat::bar(0, 0, 639, 349);
        plat::put_image(200, 50, image, c.op);
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(plat::get_pixel(200 + x, 50), c.combine(10, x)) << x;
        EXPECT_TRUE(screen_check::page_area_is(0, 0, 51, 639, 349, 10));
        EXPECT_TRUE(screen_check::page_area_is(0, 216, 0, 639, 50, 10));
        EXPECT_TRUE(screen_check::page_area_is(0, 0, 0, 199, 50, 10));
    }
    plat::bar(0, 0, 639, 349);
    // An image that holds nothing may be put and changes no pixel.
    plat::put_image(0, 0, plat::saved_image{});
    EXPECT_TRUE(screen_check::page_area_is(0, 0, 0, 639, 349, 10));
}

TEST_F(Screen, SavedImagesAreClippedAtEveryEdge) {
    // A 4x3 image with a distinct colour per pixel.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            plat::put_pixel(300 + x, 200 + y, 1 + y * 4 + x);
    // The pixels hold colours 1 to 12, none of them 0, so each one that lands on the page is
    // counted as drawn and a shifted row or column shows as a wrong colour.
    const plat::saved_image image = plat::save_image(300, 200, 303, 202);
    plat::set_colour(0);
    plat::bar(0, 0, 639, 349);

    struct put_case {
        int x, y;
    };
    // At (-3, -2) just the image's last pixel, colour 12, remains and lands on (0, 0). At (637,
    // 348) three columns and two rows remain. The last four positions miss the page altogether.
    const put_case cases[] = {{-2, 100},  {638, 100}, {100, -1},  {100, 348}, {-3, -2},
                              {637, 348}, {-4, 100},  {640, 100}, {100, 350}, {-30000, 30000}};
    for (auto [x, y] : cases) {
        SCOPED_TRACE(screen_check::pixel_name(x, y));
        plat::set_colour(0);
        plat::bar(0, 0, 639, 349);
        plat::put_image(x, y, image);
        int expected = 0;
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 4; ++ix) {
                int px = x + ix, py = y + iy;
                if (px < 0 || py < 0 || px >= 640 || py >= 350) continue;
                ++expected;
                ASSERT_EQ(plat::get_pixel(px, py), 1 + iy * 4 + ix) << px << "," << py;
            }
        // The count catches pixels that were cut from one edge but turned up elsewhere, such as at
        // the start of the next row.
        EXPECT_EQ(count_drawn(live_page(0)), expected);
        EXPECT_TRUE(screen_check::page_area_is(1, 0, 0, 639, 349, 0));
    }
}

TEST_F(Screen, SavingOffThePageReadsColourZero) {
    plat::set_colour(6);
    plat::bar(0, 0, 639, 349);
    plat::saved_image image = plat::save_image(-2, -1, 1, 0);
    ASSERT_EQ(image.width(), 4);
    ASSERT_EQ(image.height(), 2);
    // The first row lies above the page and reads as 0. The second is row 0 of the page, where
    // columns -2 and -1 read as 0 and columns 0 and 1 as 6.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 6, 6};
    EXPECT_EQ(std::vector<std::uint8_t>(image.pixels().begin(), image.pixels().end()), expected);

    plat::saved_image corner = plat::save_image(638, 348, 641, 351);
    EXPECT_EQ(std::vector<std::uint8_t>(corner.pixels().begin(), corner.pixels().end()),
              (std::vector<std::uint8_t>{6, 6, 0, 0, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // An area of 60001 by 60001 pixels is more than an int can count; the result is an empty
    // image.
    EXPECT_TRUE(plat::save_image(-30000, -30000, 30000, 30000).empty());
    // A full page comes to 224004, more than 16 bits can hold.
    EXPECT_EQ(plat::image_size(0, 0, 639, 349), 4 + 640L * 350);
}

TEST_F(Screen, EveryPrimitiveTellsThePresenterThatThePageChanged) {
    const plat::point triangle[] = {{10, 10}, {20, 10}, {15, 20}};
    const plat::saved_image image = plat::save_image(0, 0, 3, 3);
    // The lambdas for polygons and images hold references to triangle and image, so those must
    // outlive this table.
    const std::vector<std::pair<const char*, std::function<void()>>> primitives = {
        {"put_pixel", [] { plat::put_pixel(1, 1, 3); }},
        {"line", [] { plat::line(0, 0, 9, 9); }},
        {"line_to", [] { plat::line_to(20, 5); }},
        {"rectangle", [] { plat::rectangle(1, 1, 9, 9); }},
        {"bar", [] { plat::bar(1, 1, 9, 9); }},
        {"ellipse", [] { plat::ellipse(1, 1, 9, 9); }},
        {"fill_ellipse", [] { plat::fill_ellipse(1, 1, 9, 9); }},
        {"polygon", [&] { plat::polygon(triangle); }},
        {"fill_polygon", [&] { plat::fill_polygon(triangle); }},
        {"put_image", [&] { plat::put_image(5, 5, image); }},
    };
    for (const auto& [name, draw] : primitives) {
        std::uint32_t before = plat::detail::screen_block().generation;
        draw();
        // Just a difference is asked for, as a primitive may raise the number more than once.
        EXPECT_NE(plat::detail::screen_block().generation, before) << name;
    }
}

TEST(ScreenCheck, FailuresNameTheFirstDifferingPixel) {
    // A picture 4 wide and 3 high in colour 7, with index 1 * 4 + 2 as the one odd pixel, at (2,
    // 1). No video mode is needed because nothing is drawn.
    screen_check::picture p{4, 3, std::vector<std::uint8_t>(12, 7)};
    p.pixels[1 * 4 + 2] = 9;
    auto area = screen_check::area_is(p, 0, 0, 3, 2, 7);
    ASSERT_FALSE(area);
    EXPECT_NE(std::string(area.message()).find("pixel (2, 1) is colour 9, expected 7"),
              std::string::npos)
        << area.message();
    // Row 0 alone passes, since the odd pixel is in row 1.
    EXPECT_TRUE(screen_check::area_is(p, 0, 0, 3, 0, 7));
    EXPECT_TRUE(screen_check::pattern_is(p, 1, 0, {"..7", ".#?"}, 9, 7));
    // The pattern starts at x = 1, so the odd pixel is under its column 1, yet the message must
    // name it by its place in the picture, (2, 1).
    auto pattern = screen_check::pattern_is(p, 1, 0, {"...", "..."}, 9, 7);
    ASSERT_FALSE(pattern);
    EXPECT_NE(std::string(pattern.message()).find("pixel (2, 1) is colour 9, expected 7"),
              std::string::npos)
        << pattern.message();
    screen_check::picture q = p;
    // q keeps the 9 at (2, 1) that p also has, so the first difference is the new one at (3, 2).
    q.pixels[2 * 4 + 3] = 0;
    auto same = screen_check::same_picture(q, p);
    ASSERT_FALSE(same);
    EXPECT_NE(std::string(same.message()).find("pixel (3, 2)"), std::string::npos);
}
