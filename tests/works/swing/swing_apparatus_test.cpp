/*
 * Runs the whole pendulum experiment through lab::run_experiment and checks both the measurements
 * it returns and the picture it leaves. The fixture holds the set-up, the window records and the
 * graph frame that the run needs, and its run method fills in length and amplitude, scripts the
 * key and starts the experiment. One test compares the eight points with the swing model, the
 * other looks at the ball, its trace and the stand on the page displayed at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "experiment/experiment_run.h"
#include "experiment/lab_setup.h"
#include "kit/message_box.h"
#include "plotter/graph_layout.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/swing/pendulum_picture.h"
#include "works/swing/swing_apparatus.h"
#include "works/swing/swing_model.h"

namespace {

using screen_check::page_area_is;

constexpr double DEGREE = swing::PI / 180.0;

// A run under the workbench's menu bar (21..37) beside its results title box (5..273 x 39..61):
// the animation area 320..600 x 67..262, the pivot at (460, 97).
class SwingRun : public lab_test::lab_screen {
  protected:
    // The key has to be scripted before run_experiment is called, as the run reads it. The members
    // below are shared by all runs of one test, so a second run starts with the prompt and frame
    // the first one left.
    lab::run_result run(float length, float amplitude_deg) {
        setup.length = length;
        setup.amplitude_deg = amplitude_deg;
        setup.measured_caption_index = 1;
        script("pause 0 Enter");
        return lab::run_experiment(swing::swing_apparatus(), setup, bar, title, prompt, frame, 8);
    }

    lab::lab_setup setup;
    const kit::window_record bar{48, 21, 592, 37, 1, 0, 640, 0, 0, 0, 10, 2};
    const kit::window_record title{5, 39, 273, 61, 0, 0, 0, 0, 0, 0, 10, 4};
    kit::window_record prompt{0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    plotter::graph_frame_state frame;
};

// Half a period from one extreme to the other: the times exact, the arcs L·θ with the noise, the
// measured graph reaching below zero for them.
TEST_F(SwingRun, MeasuresHalfAPeriodOfArcs) {
    for (float deg : {5.0f, 60.0f}) {
        SCOPED_TRACE(deg);
        const double amplitude = deg * DEGREE;
        const lab::run_result result = run(1.0f, deg);
        const lab::experiment& r = result.measured;
        const double period = swing::exact_period(1.0, amplitude);
        EXPECT_EQ(r.point_count, 8);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            // Eight points make seven equal steps over half a period, hence the 14: point 7 falls
            // on period * 7 / 14, half the period.
            EXPECT_NEAR(r.measured_time[i], period * i / 14, 1e-6);
            // With a length of 1 the arc L·θ equals the angle in radians, so angle_at gives it
            // directly. The noise may reach 2 percent of the arc; the added 1e-6 leaves room for
            // rounding where the arc is close to zero.
            const double arc = swing::angle_at(1.0, amplitude, r.measured_time[i]);
            EXPECT_LE(std::fabs(r.measured_position[i] - arc), 0.02 * std::fabs(arc) + 1e-6);
            for (int page : {0, 1})
                EXPECT_TRUE(page_area_is(page, r.point_screen_x[i] - 1, r.point_screen_y[i] - 1,
                                         r.point_screen_x[i] + 1, r.point_screen_y[i] + 1, 6));
        }
        EXPECT_NEAR(r.measured_position[0], amplitude, 0.02 * amplitude);
        EXPECT_NEAR(r.measured_position[7], -amplitude, 0.02 * amplitude);
        // The axis goes a tenth past the amplitude on both sides, which leaves room for the 2
        // percent of noise. At 60 degrees the amplitude is 1.0472 and the limits are about
        // ±1.1519.
        EXPECT_NEAR(result.graph.plot.world_y_min, -1.1 * amplitude, 1e-6);
        EXPECT_NEAR(result.graph.plot.world_y_max, 1.1 * amplitude, 1e-6);
    }
}

// After the run the ball hangs at the other extreme, the arc it traced behind it, on page 0.
TEST_F(SwingRun, EndsAtTheOtherExtremeWithItsArc) {
    run(0.7f, 60.0f);
    EXPECT_EQ(plat::displayed_page(), 0);
    const screen_check::picture p = screen_check::live_page(0);
    // The layout depends on the area alone, so the thread is drawn equally long for 0.7 as for any
    // other length.
    const swing::pendulum_geometry g = swing::lay_out_pendulum(320, 67, 600, 262);
    const plat::point end = swing::ball_centre(g, -60 * DEGREE);
    // 460 - round(124 sin 60°) = 460 - 107 = 353, and 97 + round(86 cos 60°) = 97 + 43 = 140.
    EXPECT_EQ(end.x, 353);
    EXPECT_EQ(end.y, 140);
    EXPECT_TRUE(
        screen_check::area_is(p, end.x - 3, end.y - 1, end.x + 3, end.y + 1, swing::BALL_COLOUR));
    const plat::point lowest = swing::ball_centre(g, 0);
    EXPECT_EQ(p.at(lowest.x + 1, lowest.y), swing::TRACE_COLOUR);
    // The lowest point and this one near the start, 55 of the 60 degrees, together show that the
    // trace covers the swing from its beginning.
    const plat::point start = swing::ball_centre(g, 55 * DEGREE);
    EXPECT_EQ(p.at(start.x, start.y), swing::TRACE_COLOUR);
    EXPECT_EQ(p.at(460 + 48, 97 + 40), swing::PROTRACTOR_COLOUR);
    EXPECT_EQ(p.at(400, 94), swing::STAND_COLOUR);
    EXPECT_TRUE(page_area_is(0, 450, 44, 470, 60, 7)) << "the lamp is off";
}

} // namespace
