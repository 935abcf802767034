#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/impact/impact_picture.h"
#include "works/impact/impact_run.h"

namespace {

using screen_check::live_page;
using screen_check::pattern_is;

constexpr lab::impact_area AREA{320, 60, 600, 255};

// A measured graph laid out by hand: 0 .. 1.32 s across 70 .. 300, 0 .. 1 m up 80 .. 200.
plotter::plot_variables graph() {
    plotter::plot_variables g;
    g.world_x_max = 1.32f;
    g.world_y_max = 1.0f;
    g.plot_x0 = 70;
    g.plot_x1 = 300;
    g.plot_y0 = 80;
    g.plot_y1 = 200;
    return g;
}

class ImpactRun : public lab_test::lab_screen {};

// Wooden balls, ball 2 three times as heavy: the start prompt takes a key, the eight instants
// hold both balls' coordinates within 2 % of the model's, marked on both pages, ball 1 with a
// red dot and ball 2 with a blue triangle; page 0 shows the balls where the run ends.
TEST_F(ImpactRun, BothBallsMeasuredAndMarked) {
    script("pause 0 Enter");
    const lab::impact_model m = lab::make_impact_model(0.3f, 0.6f);
    kit::window_record prompt = {0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    const lab::impact_points points = lab::run_impact(m, AREA, graph(), prompt, lab::IMPACT_BODIES);
    EXPECT_EQ(kit::script_keys_read(), 1);
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_EQ(plat::drawing_page(), 0);
    EXPECT_EQ(points[0].x.x1, 0.0f);
    for (int i = 0; i < lab::IMPACT_POINTS; ++i) {
        SCOPED_TRACE(i);
        const lab::impact_point& p = points[std::size_t(i)];
        EXPECT_FLOAT_EQ(p.t, lab::measured_time(m, i));
        const lab::ball_positions exact = lab::positions_at(m, p.t);
        EXPECT_LE(std::fabs(p.x.x1 - exact.x1), 0.02f * exact.x1 + 1e-7f);
        EXPECT_LE(std::fabs(p.x.x2 - exact.x2), 0.02f * exact.x2 + 1e-7f);
        for (int page : {0, 1}) {
            const auto shown = live_page(page);
            const auto [x, y1] = lab::graph_pixel(graph(), p.t, p.x.x1);
            const auto y2 = lab::graph_pixel(graph(), p.t, p.x.x2)[1];
            EXPECT_TRUE(pattern_is(shown, x - 2, y1 - 2, {".###.", "#####", "#####"}, 4, 7))
                << "page " << page;
            EXPECT_TRUE(pattern_is(shown, x - 2, y2 - 2, {"#####", ".#.#."}, 1, 7))
                << "page " << page;
        }
    }
    // The legend in the graph's corner, 4 pixels in: ball 1's dot and name, ball 2's triangle
    // and name a row lower.
    for (int page : {0, 1}) {
        const auto shown = live_page(page);
        EXPECT_TRUE(pattern_is(shown, 74, 89, {".###.", "#####", "#####", "#####", ".###."}, 4, 7))
            << "page " << page;
        EXPECT_TRUE(pattern_is(shown, 74, 103, {"#####", ".#.#.", ".#.#.", "..#..", "..#.."}, 1, 7))
            << "page " << page;
        EXPECT_TRUE(screen_check::area_has_other_than(shown, 82, 84, 130, 97, 7)) << page;
        EXPECT_TRUE(screen_check::area_has_other_than(shown, 82, 98, 130, 111, 7)) << page;
    }
    const lab::groove_scene scene =
        lab::make_groove_scene(AREA.left, AREA.top, AREA.right, AREA.bottom);
    const lab::ball_boxes end = lab::place_balls(scene, m, m.total_time);
    const auto page0 = live_page(0);
    EXPECT_EQ(
        page0.at((end.ball1.left + end.ball1.right) / 2, (end.ball1.top + end.ball1.bottom) / 2),
        12);
    EXPECT_EQ(
        page0.at((end.ball2.left + end.ball2.right) / 2, (end.ball2.top + end.ball2.bottom) / 2),
        9);
    const lab::ball_boxes start = lab::place_balls(scene, m, 0);
    EXPECT_EQ(page0.at((start.ball1.left + start.ball1.right) / 2,
                       (start.ball1.top + start.ball1.bottom) / 2),
              15)
        << "ball 1's start is white again";
    EXPECT_EQ(page0.at(460, 45), 7) << "the lamp is off";
}

// The measured graph as the workbench lays it out for a run: 0 .. 1.1 of the run's time across,
// 0 .. 1.1 of the largest coordinate either ball reaches up, in the measured graph's place.
plotter::plot_variables fitted_graph(const lab::impact_model& m) {
    plotter::plot_variables g = graph();
    g.plot_x1 = 272;
    g.plot_y0 = 73;
    g.plot_y1 = 172;
    float largest = 0;
    for (int i = 0; i < lab::IMPACT_POINTS; ++i) {
        const lab::ball_positions x = lab::positions_at(m, lab::measured_time(m, i));
        largest = std::max({largest, x.x1, x.x2});
    }
    g.world_x_max = 1.1f * m.total_time;
    g.world_y_max = 1.1f * largest;
    return g;
}

// Wherever ball 2 rests and ball 1 rebounds, the legend leaves every measured marker alone: the
// ring of 2 pixels around each marker (other markers apart) is the page's own colour.
TEST_F(ImpactRun, LegendLeavesEveryMarkerAlone) {
    struct the_case {
        float m2, e;
    };
    std::vector<the_case> cases;
    for (const lab::impact_material& material : lab::impact_materials)
        for (int step = 0; step <= 24; ++step)
            cases.push_back({0.02f + 0.02f * float(step), material.restitution});
    for (const the_case c : cases) {
        SCOPED_TRACE(testing::Message() << "m2 " << c.m2 << ", e " << c.e);
        plat::set_colour(7);
        for (int page : {0, 1}) {
            plat::set_drawing_page(page);
            plat::bar(0, 0, 639, 349);
        }
        plat::set_drawing_page(0);
        script("pause 0 Enter");
        const lab::impact_model m = lab::make_impact_model(c.m2, c.e);
        const plotter::plot_variables g = fitted_graph(m);
        kit::window_record prompt = {0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
        const lab::impact_points points = lab::run_impact(m, AREA, g, prompt, lab::IMPACT_BODIES);
        std::vector<std::array<std::int16_t, 2>> marks;
        for (const lab::impact_point& p : points)
            for (float x : {p.x.x1, p.x.x2})
                marks.push_back(lab::graph_pixel(g, p.t, x));
        const auto shown = live_page(0);
        for (const auto& [mx, my] : marks) {
            std::vector<std::string> ring(9, std::string(9, '.'));
            for (const auto& [ox, oy] : marks)
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int rx = ox + dx - mx + 4, ry = oy + dy - my + 4;
                        if (rx >= 0 && rx < 9 && ry >= 0 && ry < 9)
                            ring[std::size_t(ry)][std::size_t(rx)] = '?';
                    }
            std::vector<std::string_view> rows(ring.begin(), ring.end());
            EXPECT_TRUE(pattern_is(shown, mx - 4, my - 4, rows, 0, 7))
                << "around the marker at " << mx << ", " << my;
        }
    }
}

} // namespace
