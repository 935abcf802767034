/*
 * Tests the curve of a polynomial law from its parts up: the value at one abscissa, the spacing of
 * the abscissae, the rule for a segment being inside the plot area, and finally the segments
 * returned for a whole curve. The curve tests share one plot whose area is 100 pixels wide, so 101
 * points fall one per pixel column and the expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "workbench/steps/law_curve.h"

namespace {

using processing::curve_segment;
using processing::pixel;

TEST(LawCurve, ValueOfTheLaw) {
    struct value_case {
        std::vector<float> c;
        float x;
        float y;
    };
    // Coefficients run from the constant term upwards: {1, 2, 3} at 2 gives 1 + 2*2 + 3*4 = 17. No
    // coefficients at all give 0.
    const value_case cases[] = {
        {{}, 3.0f, 0.0f},
        {{5.0f}, -7.0f, 5.0f},
        {{1.0f, 2.0f, 3.0f}, 2.0f, 17.0f},
        {{0.5f, 0.0f, 0.0f, -2.0f}, -1.5f, 7.25f},
        {{0.75f, 0.0f, -4.0f}, 0.25f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(processing::law_value(c.c, c.x), c.y) << "x = " << c.x;
}

TEST(LawCurve, AbscissaeSpanTheWorldRange) {
    EXPECT_EQ(processing::LAW_CURVE_POINTS, 101);
    struct abscissa_case {
        int i;
        float x; // over -0.5 .. 1.5
    };
    // The range is 2 wide and has 100 steps of 0.02, so point 1 lies at -0.48 and point 100
    // exactly on the upper end.
    const abscissa_case cases[] = {{0, -0.5f}, {1, -0.48f}, {50, 0.5f}, {100, 1.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(processing::law_curve_abscissa(-0.5f, 1.5f, c.i), c.x) << "i = " << c.i;
}

// World (x, y) lands on pixel (100 + 100x, 150 - 100y); pixel rows grow downwards, so y = 1 is the
// top edge, row 50.
plotter::plot_variables unit_plot() {
    plotter::plot_variables plot;
    plot.world_x_min = 0.0f;
    plot.world_x_max = 1.0f;
    plot.world_y_min = 0.0f;
    plot.world_y_max = 1.0f;
    plot.plot_x0 = 100;
    plot.plot_x1 = 200;
    plot.plot_y0 = 50;
    plot.plot_y1 = 150;
    return plot;
}

TEST(LawCurve, SegmentsStrictlyInsideTheDataArea) {
    struct inside_case {
        const char* name;
        curve_segment segment;
        bool inside;
    };
    // Both ends must lie within 101..199 across and 51..149 down. A segment with both ends outside
    // is refused even if it crosses the area.
    const inside_case cases[] = {
        {"well inside", {{101, 51}, {199, 149}}, true},
        {"start on the left edge", {{100, 80}, {120, 90}}, false},
        {"end on the right edge", {{180, 80}, {200, 90}}, false},
        {"end on the top edge", {{150, 60}, {151, 50}}, false},
        {"start on the bottom edge", {{150, 150}, {151, 140}}, false},
        {"end beyond the top", {{150, 60}, {152, 20}}, false},
        {"both outside", {{90, 60}, {210, 60}}, false},
        {"one pixel inside every edge", {{101, 149}, {199, 51}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(processing::segment_inside(c.segment, unit_plot()), c.inside) << c.name;
}

TEST(LawCurve, LineFromCornerToCornerLosesItsEndSegments) {
    // y = x maps point i to (100 + i, 150 - i): points 0 and 100 lie on the corners of the area.
    const std::array<float, 2> line = {0.0f, 1.0f};
    auto segments = processing::law_curve(line, unit_plot());
    // The 101 points make 100 segments; the first and last touch a corner and are dropped, leaving
    // 98. Segment s therefore starts at point s + 1.
    ASSERT_EQ(segments.size(), 98u);
    for (std::size_t s = 0; s < segments.size(); ++s) {
        std::int16_t i = static_cast<std::int16_t>(s + 1);
        EXPECT_EQ(segments[s], (curve_segment{{std::int16_t(100 + i), std::int16_t(150 - i)},
                                              {std::int16_t(101 + i), std::int16_t(149 - i)}}))
            << "segment " << s;
    }
}

TEST(LawCurve, ArcAboveTheAreaIsLeftOut) {
    // y = 4.8 x (1 - x) rises above the top edge for x between about 0.3 and 0.7.
    const std::array<float, 3> arch = {0.0f, 4.8f, -4.8f};
    auto segments = processing::law_curve(arch, unit_plot());
    ASSERT_FALSE(segments.empty());
    int left = 0;
    int right = 0;
    for (const auto& s : segments) {
        EXPECT_TRUE(processing::segment_inside(s, unit_plot()));
        EXPECT_EQ(s.to.x, s.from.x + 1) << "the curve advances one pixel per point";
        // At x = 0.29 the value is about 0.988, row 51, still inside; at 0.30 it is 1.008, above
        // the top edge. By symmetry the curve returns at 0.71, so no segment may lie between
        // columns 129 and 171.
        EXPECT_FALSE(s.from.x >= 129 && s.to.x <= 171) << "segment at x " << s.from.x;
        if (s.to.x <= 129) ++left;
        if (s.from.x >= 171) ++right;
    }
    EXPECT_EQ(left + right, static_cast<int>(segments.size()));
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
}

} // namespace
