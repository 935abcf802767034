#include <gtest/gtest.h>

#include <string>

#include "plotter/graph_layout.h"

namespace {

using plotter::axis_scale;
using plotter::caption_texts;
using plotter::graph_box;
using plotter::graph_frame_state;

// The lab font is 8 pixels wide for every character, markers included.
int width_of(std::string_view text) {
    return static_cast<int>(text.size()) * 8;
}

const caption_texts time_height = {{"t", ""}, {",c", ""}, {"H", ""}, {",m", ""}};

struct layout_case {
    const char* name;
    float x_min, x_max, y_min, y_max;
    int decimals;
    // Expected: rewritten minima, data area and axes.
    float world_x_min, world_y_min;
    int plot_x0, plot_x1, plot_y0, plot_y1, axis_x, axis_y;
    // Expected scaling and steps of both axes.
    int x_exponent, x_digits, x_step_px, x_decimals;
    bool x_scaled, x_down;
    float x_step;
    int y_exponent, y_units, y_digits, y_step_px, y_decimals;
    bool y_scaled, y_down;
    float y_step;
};

// Box 72..600 x 50..300: with the vertical caption "H,m" (24 px) the axis stands 28 px right of
// the left edge, which leaves a data area of 500 px; 16 px are kept under the horizontal axis.
// clang-format off
const layout_case cases[] = {
    // 0..0.44 s over 500 px, one decimal: 4 intervals of 0.1 (113 px).
    {"time 0..0.44", 0, 0.44f, 0, 0.88f, 1, 0, 0, 100, 600, 50, 284, 100, 284,
     0, 1, 113, 1, false, false, 0.1f, 0, 0, 1, 26, 1, false, false, 0.1f},
    // 0..5000 is divided three times (4900, 490, 49 >= 10); the caption grows by "10", the
    // dash and one digit, 56 px.
    {"divided 0..5000", 0, 0.44f, 0, 5000, 1, 0, 0, 132, 600, 50, 284, 132, 284,
     0, 1, 106, 1, false, false, 0.1f, 3, 0, 1, 23, 1, true, true, 0.5f},
    // 0..0.004 is multiplied three times (0.0392, 0.392, 3.92 > 1); no dash, so the caption is
    // 6 px narrower. 4 over 234 px: 10 steps of 0.4 (a multiple of one unit, as no step of five
    // units lies 21 px apart).
    {"multiplied 0..0.004", 0, 0.44f, 0, 0.004f, 1, 0, 0, 126, 600, 50, 284, 126, 284,
     0, 1, 107, 1, false, false, 0.1f, 3, 0, 1, 23, 1, true, false, 0.4f},
    // 1e13: twelve divisions, written with two digits 1 and 2.
    {"exponent 12", 0, 0.44f, 0, 1e13f, 1, 0, 0, 138, 600, 50, 284, 138, 284,
     0, 1, 105, 1, false, false, 0.1f, 1, 2, 2, 23, 1, true, true, 1.0f},
    // 0..0.15: no count from 19 to 3 gives a step in one decimal; 3 intervals of 0.05 stay.
    {"extra decimal", 0, 0.15f, 0, 0.88f, 1, 0, 0, 100, 600, 50, 284, 100, 284,
     0, 1, 166, 2, false, false, 0.05f, 0, 0, 1, 26, 1, false, false, 0.1f},
    // The minima are rounded down to the decimals: 0.123 becomes 0.1 and 0.55 0.5; both ranges
    // then take 3 steps of 0.1.
    {"rounded minimum", 0.123f, 0.44f, 0.55f, 0.88f, 1, 0.1f, 0.5f, 100, 600, 50, 284, 100, 284,
     0, 1, 147, 1, false, false, 0.1f, 0, 0, 1, 61, 1, false, false, 0.1f},
};

TEST(GraphLayout, ScalingPlacesAndSteps) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        graph_frame_state state;
        plotter::plot_variables plot;
        plot.world_x_min = c.x_min;
        plot.world_x_max = c.x_max;
        plot.world_y_min = c.y_min;
        plot.world_y_max = c.y_max;
        plotter::lay_out_graph_frame(state, plot, graph_box{72, 50, 600, 300}, time_height, 1,
                                        c.decimals, false, width_of);
        EXPECT_FLOAT_EQ(plot.world_x_min, c.world_x_min);
        EXPECT_FLOAT_EQ(plot.world_y_min, c.world_y_min);
        EXPECT_EQ(plot.plot_x0, c.plot_x0);
        EXPECT_EQ(plot.plot_x1, c.plot_x1);
        EXPECT_EQ(plot.plot_y0, c.plot_y0);
        EXPECT_EQ(plot.plot_y1, c.plot_y1);
        EXPECT_EQ(plot.axis_x, c.axis_x);
        EXPECT_EQ(plot.axis_y, c.axis_y);
        EXPECT_EQ(state.x.exponent, c.x_exponent);
        EXPECT_EQ(state.x.exponent_digits, c.x_digits);
        EXPECT_EQ(state.x.scaled, c.x_scaled);
        EXPECT_EQ(state.x.scaled_down, c.x_down);
        EXPECT_FLOAT_EQ(state.x.step, c.x_step);
        EXPECT_EQ(state.x.step_px, c.x_step_px);
        EXPECT_EQ(state.x.decimals, c.x_decimals);
        EXPECT_EQ(state.y.exponent, c.y_exponent);
        EXPECT_EQ(state.y.exponent_units, c.y_units);
        EXPECT_EQ(state.y.exponent_digits, c.y_digits);
        EXPECT_EQ(state.y.scaled, c.y_scaled);
        EXPECT_EQ(state.y.scaled_down, c.y_down);
        EXPECT_FLOAT_EQ(state.y.step, c.y_step);
        EXPECT_EQ(state.y.step_px, c.y_step_px);
        EXPECT_EQ(state.y.decimals, c.y_decimals);
    }
}

// The horizontal exponent is kept whole, also when it is drawn with two digits.
TEST(GraphLayout, HorizontalExponentIsSavedWhole) {
    const struct {
        float x_max;
        int saved_exponent;
    } cases[] = {{0.44f, 0}, {5000, 3}, {0.004f, 3}, {1e13f, 12}};
    for (const auto& c : cases) {
        graph_frame_state state;
        plotter::plot_variables plot;
        plot.world_x_max = c.x_max;
        plot.world_y_max = 0.88f;
        plotter::lay_out_graph_frame(state, plot, graph_box{72, 50, 600, 300}, time_height, 1, 1,
                                        false, width_of);
        EXPECT_EQ(state.saved_exponent, c.saved_exponent) << "0.." << c.x_max;
    }
}

// Pixel of a world value on an axis, as the data is mapped.
int column_of(const plotter::plot_variables& p, float x) {
    return p.plot_x0 + static_cast<int>((x - p.world_x_min) / (p.world_x_max - p.world_x_min) *
                                            (p.plot_x1 - p.plot_x0) +
                                        0.5f);
}
int row_of(const plotter::plot_variables& p, float y) {
    return p.plot_y1 - static_cast<int>((p.plot_y1 - p.plot_y0) / (p.world_y_max - p.world_y_min) *
                                            (y - p.world_y_min) +
                                        0.5f);
}

TEST(GraphLayout, AxesStraddlingZeroStandAtValueZero) {
    struct straddle {
        float x_min, x_max, y_min, y_max;
    };
    const straddle cases[] = {
        {-0.2f, 0.4f, -1.0f, 2.0f},   // zero inside both ranges
        {-0.4f, 0.02f, -2.0f, 0.05f}, // zero near the right and the top ends
        {0, 0.44f, -1.0f, 0.1f},      // only the vertical range straddles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x_min << ".." << c.x_max << " x " << c.y_min << ".."
                                        << c.y_max);
        graph_frame_state state;
        plotter::plot_variables plot;
        plot.world_x_min = c.x_min;
        plot.world_x_max = c.x_max;
        plot.world_y_min = c.y_min;
        plot.world_y_max = c.y_max;
        const graph_box box{72, 50, 600, 300};
        plotter::lay_out_graph_frame(state, plot, box, time_height, 1, 1, false, width_of);
        if (c.x_min < 0) {
            EXPECT_NEAR(plot.axis_x, column_of(plot, 0), 1);
            EXPECT_GE(plot.axis_x - box.left, state.left_of_axis);
            EXPECT_LT(plot.axis_x, box.right);
        }
        EXPECT_NEAR(plot.axis_y, row_of(plot, 0), 1);
        EXPECT_GE(box.bottom - plot.axis_y, state.below_axis);
        EXPECT_GE(plot.plot_y0, box.top);
    }
}

TEST(GraphLayout, KeptAxisStaysWhereTheCallerPutIt) {
    graph_frame_state state;
    plotter::plot_variables plot;
    plot.world_x_max = 0.44f;
    plot.world_y_max = 0.88f;
    plot.plot_x0 = plot.axis_x = 70;
    plotter::lay_out_graph_frame(state, plot, graph_box{5, 80, 300, 200}, time_height, 1, 1,
                                    true, width_of);
    EXPECT_EQ(plot.plot_x0, 70);
    EXPECT_EQ(plot.axis_x, 70);
    EXPECT_EQ(state.caption_left, 70 - state.left_of_axis);
}

} // namespace
