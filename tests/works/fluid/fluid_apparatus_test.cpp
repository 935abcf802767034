/*
 * Plays a whole scripted run of the sinking ball through the general experiment runner, then
 * checks both of its outcomes: the measured points against the motion model, and the final picture
 * on page 0 against the geometry helpers that place the rings and the ball. The setup and the key
 * script have to be in place before the run starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "experiment/experiment_run.h"
#include "experiment/lab_setup.h"
#include "plotter/graph_layout.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/fluid/fluid_apparatus.h"
#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_picture.h"

namespace {

using screen_check::area_is;
using screen_check::live_page;

// A run in the workbench laid out as the free fall's: menu bar 21..37, results title 39..61; the
// animation area is then 320..600 x 67..262, its inner rectangle 340..580 x 81..248.
class FluidApparatus : public lab_test::lab_screen {
  protected:
    lab::run_result run() {
        return lab::run_experiment(lab::fluid_apparatus(), setup, bar, title, prompt, frame, 8);
    }
    lab::lab_setup setup;
    const kit::window_record bar{48, 21, 592, 37, 1, 0, 640, 0, 0, 0, 10, 2};
    const kit::window_record title{5, 39, 273, 61, 0, 0, 0, 0, 0, 0, 10, 4};
    kit::window_record prompt{0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    plotter::graph_frame_state frame;
};

TEST_F(FluidApparatus, TheSteelBallInGlycerineIsMeasuredDownToTheTenthRing) {
    setup.liquid_index = 0;
    setup.ball_index = 0;
    setup.ball_radius = 2e-3f;
    script("pause 0 Enter");
    const lab::experiment r = run().measured;
    const lab::fluid_motion m =
        lab::make_fluid_motion(lab::FLUID_LIQUIDS[0], lab::FLUID_BALLS[0], setup.ball_radius);
    EXPECT_FLOAT_EQ(r.path_length, 0.5f);
    EXPECT_EQ(r.point_count, 8);
    EXPECT_FLOAT_EQ(r.measured_time[7], static_cast<float>(m.run_time));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const double depth = lab::depth_at(m, r.measured_time[i]);
        // Each depth may be off by 2 % of itself; the extra 1e-6 leaves room for rounding at the
        // first point, where the depth is 0.
        EXPECT_LE(std::fabs(r.measured_position[i] - depth), 0.02 * depth + 1e-6);
    }

    // Page 0 at the end: the glycerine, every ring lit, the ball just under the tenth ring.
    const lab::fluid_scene s{340, 81, 580, 248, 11, 8};
    const auto p = live_page(0);
    for (int ring = 1; ring <= 10; ++ring) {
        SCOPED_TRACE(ring);
        const int y = lab::fluid_ring_y(s, ring);
        // Only the part left of the ball is checked, since at the end the ball covers the middle
        // of the tenth ring.
        EXPECT_TRUE(area_is(p, 490, y, 515, y, 12));
    }
    const lab::fluid_box end = lab::fluid_ball_box(s, 0.5, 3);
    // Two pixels are cut off each side because the corners of the box lie outside the round ball.
    EXPECT_TRUE(area_is(p, end.x1 + 2, end.y1 + 2, end.x2 - 2, end.y2 - 2, 8));
    EXPECT_TRUE(area_is(p, 490, lab::fluid_ring_y(s, 10) + 8, 550, 248, 11));
    // The left glass wall runs from 6 pixels above the surface (81 - 6 = 75) to one below the
    // liquid (249).
    EXPECT_TRUE(area_is(p, 489, 75, 489, 249, 0));
}

} // namespace
