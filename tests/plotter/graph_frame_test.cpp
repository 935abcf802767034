#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "experiment/records.h"
#include "platform/platform.h"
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

    // Lays out and draws the frame of x_min..x_max against y_min..y_max; the layout it leaves.
    static const lab::plot_variables& draw(float x_min, float x_max, float y_min, float y_max) {
        plat::set_drawing_page(0);
        plat::set_displayed_page(0);
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        plat::set_colour(PAPER);
        plat::bar(LEFT, TOP, RIGHT, BOTTOM);
        lab::plot_variables& p = lab::records().plot;
        p = {x_min, x_max, y_min, y_max};
        for (std::int16_t mode : {processing::FRAME_LAYOUT, processing::FRAME_DRAW})
            processing::draw_graph_frame(LEFT, TOP, RIGHT, BOTTOM, lab::energy_captions()[0], 1, 1,
                                         AXIS, CAPTION, PAPER, mode, 0);
        return p;
    }
};

// A minus is a 5-pixel dash in the cell left of the number field, level with the digits' middle.
TEST_F(GraphFrame, NegativeLabelsHaveTheirDashLeftOfTheField) {
    const lab::plot_variables& p = draw(-0.5f, -0.1f, -3, -1);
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
    const lab::plot_variables& p = draw(0, 1e13f, 0, 0.88f);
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
    const lab::plot_variables& p = draw(-0.4f, 0.02f, -2, 0.05f);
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

} // namespace
