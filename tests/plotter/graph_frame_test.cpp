#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "platform/platform.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "support/screen_check.h"

namespace {

using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::pattern_is;

constexpr int LEFT = 20, TOP = 20, RIGHT = 320, BOTTOM = 170;
constexpr int AXIS = 0, CAPTION = 9, PAPER = 15;

// Frames drawn in a white box on page 0, with the captions t ",с" and E ",Дж".
class GraphFrame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static char name[] = "processing_tests";
        static char* argv[] = {name, nullptr};
        plat::start_program("processing_tests", 1, argv, "");
        if (!plat::video_mode_set()) plat::set_video_mode();
        if (!plat::font_selected()) {
            ASSERT_GE(plat::register_fonts(LAB_DIR "/russ.fon"), 1);
            ASSERT_TRUE(plat::select_font("n1"));
        }
    }

    // A white box on a grey page 0.
    static void clear() {
        plat::set_drawing_page(0);
        plat::set_displayed_page(0);
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(PAPER);
        plat::bar(LEFT, TOP, RIGHT, BOTTOM);
    }

    plotter::plot_variables frame_call(const plotter::plot_variables& plot,
                                       plotter::frame_mode mode, int int_digits = 1,
                                       int decimals = 1) {
        return plotter::draw_graph_frame(
            frame, plot, LEFT, TOP, RIGHT, BOTTOM, plotter::energy_captions()[0],
            static_cast<std::int16_t>(int_digits), static_cast<std::int16_t>(decimals), AXIS,
            CAPTION, PAPER, mode, 0);
    }

    // Lays out and draws the frame of x_min..x_max against y_min..y_max; the layout it returned.
    plotter::plot_variables draw(float x_min, float x_max, float y_min, float y_max) {
        clear();
        const plotter::plot_variables p =
            frame_call({x_min, x_max, y_min, y_max}, plotter::FRAME_LAYOUT);
        frame_call(p, plotter::FRAME_DRAW);
        return p;
    }

    plotter::graph_frame_state frame;
};

// A minus is a 5-pixel dash in the cell left of the number field, level with the digits' middle.
TEST_F(GraphFrame, NegativeLabelsHaveTheirDashLeftOfTheField) {
    const plotter::plot_variables p = draw(-0.5f, -0.1f, -3, -1);
    const auto screen = screen_check::live_page(0);
    const std::vector<std::string_view> dash = {"......", "......", "......",
                                                "#####.", "......", "......"};
    // The first horizontal label, -0.6, is centred under the axis' left end (its field is 16 px).
    EXPECT_TRUE(pattern_is(screen, p.plot_x0 - 8 - 6, p.axis_y + 2, dash, AXIS, PAPER));
    // The lowest vertical label, -3.1, ends 2 px left of the axis, one cell higher than the rest.
    EXPECT_TRUE(pattern_is(screen, p.axis_x - 2 - 16 - 6, p.plot_y1 - 6, dash, AXIS, PAPER));
}

// 0..1e13 is divided twelve times: the caption ends in "10", a dash and the raised digits 1, 2.
TEST_F(GraphFrame, TwoDigitExponentIsRaisedAfterTheDash) {
    const plotter::plot_variables p = draw(0, 1e13f, 0, 0.88f);
    const int symbol = kit::text_width("t|");
    const int width = symbol + kit::text_width(",с"_cp) + 2 + (2 + 1 + 2) * 6;
    const int ten_x = RIGHT - width + 2 + symbol;
    // 16 px are kept under the axis; the "10" stands 8 px above their end.
    const int ten_row = p.axis_y + 16 - 8;
    const std::vector<std::string_view> power = {
        "....................##...###..", "...................###..##.##.",
        "..................####..#..##.", "..##...###...####.#.##....##..",
        ".###..##.##.........##...##...", "####..##.##........####.#####.",
        "#.##..##.##...................", "..##..##.##...................",
        ".####..###....................",
    };
    EXPECT_TRUE(pattern_is(screen_check::live_page(0), ten_x, ten_row - 3, power, CAPTION, PAPER));
}

// The vertical axis near the right end sends the horizontal caption to the left end; the
// horizontal axis near the top sends the vertical caption to the bottom.
TEST_F(GraphFrame, CaptionsGiveWayToAxesNearTheirEnds) {
    const plotter::plot_variables p = draw(-0.4f, 0.02f, -2, 0.05f);
    ASSERT_GT(p.axis_x, RIGHT - 26);
    ASSERT_LT(p.axis_y, TOP + 16);
    const auto screen = screen_check::live_page(0);
    // "t,с" is 26 px wide with its margin, under the axis.
    EXPECT_TRUE(area_has_other_than(screen, LEFT, p.axis_y + 2, LEFT + 26, p.axis_y + 16, PAPER));
    EXPECT_TRUE(area_is(screen, p.axis_x + 1, p.axis_y + 9, RIGHT, p.axis_y + 16, PAPER));
    // "E,Дж" is 32 px wide and ends at least 4 px left of the axis.
    EXPECT_TRUE(
        area_has_other_than(screen, p.axis_x - 30, BOTTOM - 15, p.axis_x - 5, BOTTOM, PAPER));
    EXPECT_TRUE(area_is(screen, p.axis_x - 30, TOP, p.axis_x - 5, p.axis_y - 1, PAPER));
}

// The layout call draws nothing and returns the layout; the draw call draws the frame of the
// layout it is handed, and hands it back.
TEST_F(GraphFrame, LayoutIsReturnedAndDrawnWhereItSays) {
    clear();
    const plotter::plot_variables preset{0.123f, 0.44f, 0, 0.88f};
    const plotter::plot_variables p = frame_call(preset, plotter::FRAME_LAYOUT);
    EXPECT_TRUE(area_is(screen_check::live_page(0), LEFT, TOP, RIGHT, BOTTOM, PAPER));
    // The minimum rounded down to the decimal, the data area inside the box.
    EXPECT_FLOAT_EQ(p.world_x_min, 0.1f);
    EXPECT_EQ(p.world_x_max, 0.44f);
    EXPECT_EQ(p.plot_x1, RIGHT);
    EXPECT_EQ(p.plot_y0, TOP);
    EXPECT_GT(p.plot_x0, LEFT);
    EXPECT_LT(p.plot_y1, BOTTOM);
    EXPECT_EQ(p.axis_x, p.plot_x0);
    EXPECT_EQ(p.axis_y, p.plot_y1);

    // Handed a layout with the horizontal axis 20 rows higher, the frame is drawn there.
    plotter::plot_variables raised = p;
    raised.axis_y = static_cast<std::int16_t>(p.axis_y - 20);
    const plotter::plot_variables drawn = frame_call(raised, plotter::FRAME_DRAW);
    EXPECT_EQ(drawn.axis_y, raised.axis_y);
    const auto screen = screen_check::live_page(0);
    EXPECT_TRUE(area_is(screen, p.plot_x0, raised.axis_y, p.plot_x1, raised.axis_y, AXIS));
    // The row the layout put it on holds only the vertical axis' tick at its bottom.
    EXPECT_TRUE(area_is(screen, p.plot_x0 + 5, p.axis_y, p.plot_x1, p.axis_y, PAPER));
}

// The frame state keeps the width of the vertical labels from one layout to the next: a graph
// laid out after one with wider labels leaves their room left of its vertical axis.
TEST_F(GraphFrame, NextLayoutKeepsRoomForTheLabelsBefore) {
    const plotter::plot_variables preset{0, 0.44f, 0, 0.88f};
    // "E,Дж" is 32 px wide, the labels of one integer digit and one decimal 16 px: 4 px more.
    EXPECT_EQ(frame_call(preset, plotter::FRAME_LAYOUT).plot_x0, LEFT + 32 + 4);
    // Four integer digits and three decimals make labels of 7 cells and the point, 46 px.
    frame_call(preset, plotter::FRAME_LAYOUT, 4, 3);
    EXPECT_EQ(frame_call(preset, plotter::FRAME_LAYOUT).plot_x0, LEFT + 46 + 4);
    frame = plotter::graph_frame_state{};
    EXPECT_EQ(frame_call(preset, plotter::FRAME_LAYOUT).plot_x0, LEFT + 32 + 4);
}

} // namespace
