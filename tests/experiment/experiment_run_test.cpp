#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "experiment/experiment_run.h"
#include "experiment/lab_setup.h"
#include "experiment/motion_model.h"
#include "kit/message_box.h"
#include "platform/session/random.h"
#include "plotter/graph_layout.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"

namespace {

using screen_check::live_page;
using screen_check::page_area_is;

// The free-fall workbench as laid out under its header: menu bar 21..37, results title box
// 5..273 x 39..61.
class ExperimentRun : public lab_test::lab_screen {
  protected:
    // One run of 8 points, the start prompt taking a key.
    lab::run_result run() {
        return lab::run_experiment(apparatus(), setup, bar, title, prompt, frame, 8);
    }

    // The apparatus of the set-up's motion.
    const lab::apparatus& apparatus() const {
        if (setup.motion_kind == lab::motion::rolling) return lab::rolling_apparatus();
        if (setup.motion_kind == lab::motion::sliding) return lab::sliding_apparatus();
        return lab::free_fall_apparatus();
    }

    void set_plane(int motion_kind, int body_kind, float angle) {
        setup.motion_kind = static_cast<lab::motion>(motion_kind);
        setup.body_kind = static_cast<lab::body>(body_kind);
        setup.plane_angle_deg = angle;
        setup.measured_caption_index = 1;
    }

    lab::lab_setup setup; // the free fall
    const kit::window_record bar{48, 21, 592, 37, 1, 0, 640, 0, 0, 0, 10, 2};
    const kit::window_record title{5, 39, 273, 61, 0, 0, 0, 0, 0, 0, 10, 4};
    kit::window_record prompt{0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    plotter::graph_frame_state frame;
};

TEST_F(ExperimentRun, FreeFallIsMeasuredAtSevenEqualSteps) {
    script("pause 0 Enter");
    const lab::experiment r = run().measured;
    const float total = std::sqrt(1.6f / 9.8f);
    EXPECT_FLOAT_EQ(r.path_length, 0.8f);
    EXPECT_EQ(r.point_count, 8);
    EXPECT_EQ(r.measured_time[0], 0.0f);
    EXPECT_NEAR(r.measured_time[7], total, 1e-6);
    EXPECT_EQ(r.measured_time[7], lab::make_motion_model(setup).total_time);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const float t = r.measured_time[i];
        EXPECT_FLOAT_EQ(t, i * r.measured_time[7] / 7);
        const float height = 0.8f - 4.9f * t * t;
        EXPECT_LE(std::fabs(r.measured_position[i] - height), 0.02f * std::fabs(height) + 1e-6f);
    }
    EXPECT_NEAR(r.measured_position[7], 0, 1e-5);
}

TEST_F(ExperimentRun, PlaneRunsStartAtZeroAndEndAtThePathLength) {
    struct plane {
        const char* name;
        int motion_kind, body_kind;
        float angle;
    };
    const plane cases[] = {{"ball at 30", 1, 1, 30}, {"block at 40", 2, 0, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        set_plane(c.motion_kind, c.body_kind, c.angle);
        script("pause 0 Enter");
        const lab::experiment r = run().measured;
        EXPECT_FLOAT_EQ(r.path_length, 0.7f / std::cos(c.angle * 0.017453292f));
        EXPECT_EQ(r.measured_position[0], 0.0f);
        EXPECT_LE(std::fabs(r.measured_position[7] - r.path_length), 0.02f * r.path_length);
        for (int i = 1; i < 8; ++i)
            EXPECT_LT(r.measured_time[i - 1], r.measured_time[i]);
    }
}

TEST_F(ExperimentRun, BlockOnTenDegreesStaysAtTheTopForOneSecond) {
    set_plane(2, 0, 10);
    script("pause 0 Enter");
    const lab::experiment r = run().measured;
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(r.measured_time[i], i / 7.0f);
        EXPECT_EQ(r.measured_position[i], 0.0f);
    }
    EXPECT_EQ(r.measured_time[7], 1.0f);
}

TEST_F(ExperimentRun, NoiseDiffersFromRunToRunAndRepeatsWithTheSeed) {
    script("pause 0 Enter Enter Enter");
    const std::uint32_t seed = plat::reseed_random();
    const auto first = run().measured.measured_position;
    const auto second = run().measured.measured_position;
    EXPECT_NE(first, second);
    plat::seed_random(seed);
    EXPECT_EQ(run().measured.measured_position, first);
}

TEST_F(ExperimentRun, EndsOnPageZeroWithBodyLampAndMarkers) {
    script("pause 0 Enter");
    const lab::run_result result = run();
    const lab::experiment& r = result.measured;
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_EQ(plat::drawing_page(), 0);
    EXPECT_EQ(result.animation.anim_left, 320);
    EXPECT_EQ(result.animation.anim_right, 600);
    EXPECT_EQ(result.animation.anim_top, 67);
    EXPECT_EQ(result.animation.anim_bottom, 262);
    // The lamp (centre 460, 52) is grey, the ball (radius 8 x 5) lies on the floor at the bottom
    // of the drawing rectangle 340..580 x 81..248.
    EXPECT_TRUE(page_area_is(0, 450, 44, 470, 60, 7));
    EXPECT_TRUE(page_area_is(0, 456, 246, 464, 250, 12));
    EXPECT_TRUE(page_area_is(0, 340, 81, 450, 81, 0));
    EXPECT_TRUE(page_area_is(0, 340, 254, 450, 254, 0));
    EXPECT_TRUE(page_area_is(0, 321, 100, 330, 200, 15));
    // Every measured point is marked on both pages, in the time column the layout gives it and
    // in the row of its height through the layout the run returned.
    const plotter::plot_variables& p = result.graph.plot;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const int column =
            70 +
            static_cast<int>(r.measured_time[i] / (1.1f * r.measured_time[7]) * (273 - 70) + 0.5f);
        EXPECT_EQ(r.point_screen_x[i], column);
        const int row =
            p.plot_y1 - static_cast<int>((p.plot_y1 - p.plot_y0) / (p.world_y_max - p.world_y_min) *
                                             (r.measured_position[i] - p.world_y_min) +
                                         0.5f);
        EXPECT_EQ(r.point_screen_y[i], row);
        for (int page : {0, 1})
            EXPECT_TRUE(page_area_is(page, r.point_screen_x[i] - 1, r.point_screen_y[i] - 1,
                                     r.point_screen_x[i] + 1, r.point_screen_y[i] + 1, 6));
    }
}

TEST_F(ExperimentRun, MeasuredGraphFrame) {
    script("pause 0 Enter");
    const lab::run_result result = run();
    const lab::experiment& r = result.measured;
    const lab::panel_layout& panels = result.graph.panels;
    const plotter::plot_variables& p = result.graph.plot;
    // The panel under the title box, h = (350 - 39 - 50) / 2 - 10 = 120, and the second one 6
    // below it, both as wide as the title box.
    EXPECT_EQ(panels.experiment_panel.left, 5);
    EXPECT_EQ(panels.experiment_panel.right, 273);
    EXPECT_EQ(panels.experiment_panel.top, 65);
    EXPECT_EQ(panels.experiment_panel.bottom, 185);
    EXPECT_EQ(panels.second_panel.left, 5);
    EXPECT_EQ(panels.second_panel.right, 273);
    EXPECT_EQ(panels.second_panel.top, 191);
    EXPECT_EQ(panels.second_panel.bottom, 311);
    EXPECT_EQ(p.plot_x0, 70);
    EXPECT_EQ(p.axis_x, 70);
    EXPECT_EQ(p.plot_x1, 273);
    EXPECT_EQ(p.plot_y0, 65);
    EXPECT_EQ(p.plot_y1, 169);
    EXPECT_EQ(p.axis_y, 169);
    // 0 .. 1.1 T against 0 .. 1.1 x 0.8 m.
    EXPECT_FLOAT_EQ(p.world_x_max, 1.1f * r.measured_time[7]);
    EXPECT_FLOAT_EQ(p.world_y_max, 1.1f * 0.8f);

    const auto screen = live_page(0);
    using screen_check::area_is;
    // Blue double frame one and two pixels outside the panel.
    EXPECT_TRUE(area_is(screen, 4, 64, 274, 64, 9));
    EXPECT_TRUE(area_is(screen, 3, 63, 275, 63, 9));
    EXPECT_TRUE(area_is(screen, 3, 187, 275, 187, 9));
    EXPECT_TRUE(area_is(screen, 4, 64, 4, 186, 9));
    // The axes, clear of the first and the last marker.
    EXPECT_TRUE(area_is(screen, 70, r.point_screen_y[0] + 3, 70, 169, 0));
    EXPECT_TRUE(area_is(screen, 70, 169, r.point_screen_x[7] - 3, 169, 0));
    // A major tick 4 pixels high every step from the axis, white above it.
    ASSERT_GT(p.world_x_max, 0);
    const int step_px = 45; // 0.1 s of the 0.444 s range over 203 pixels, cut
    for (int x = 70; x < 273; x += step_px) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(area_is(screen, x, 165, x, 169, 0));
        if (x != 70) {
            EXPECT_TRUE(area_is(screen, x, 160, x, 164, 15));
        }
    }
    // Captions in light blue: "t,с" at the right end under the axis, "H,м" at the top left.
    EXPECT_TRUE(screen_check::area_has_other_than(screen, 249, 171, 273, 185, 15));
    EXPECT_TRUE(screen_check::area_has_other_than(screen, 42, 65, 68, 81, 15));
}

// A motion too slow to watch plays faster, within 15 s of the real clock (here the virtual one,
// which advances by the waits), and says so in red at the top left of the animation area; its
// measured times stay the true ones, i T / 7. The block just above the friction angle would take
// 36 frames of 200 T ms, about 3.4 minutes.
TEST_F(ExperimentRun, ASlowMotionPlaysFasterAndSaysSoWithItsTrueTimes) {
    struct pace_case {
        const char* name;
        int motion_kind;
        float angle;
        int speedup;
        const char* note; // "" when it plays at its own pace
    };
    const pace_case cases[] = {{"block at 11.32", 2, 11.32f, 14, "Ускорено в 14 раз"},
                               {"ball at 1", 1, 1, 2, "Ускорено в 2 раза"},
                               {"free fall", 0, 0, 1, ""}};
    for (const pace_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setup = lab::lab_setup{};
        if (c.motion_kind != 0) set_plane(c.motion_kind, c.motion_kind == 1 ? 1 : 0, c.angle);
        script("pause 0 Enter");
        const lab::motion_model m = lab::make_motion_model(setup);
        const std::int32_t start = plat::clock_ms();
        const lab::run_result result = run();
        const std::int32_t lasted = plat::clock_ms() - start;
        const lab::experiment& r = result.measured;
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(r.measured_time[i], i * m.total_time / 7) << i;
        const int natural_ms = 36 * static_cast<int>(200 * m.total_time) + 300;
        if (*c.note == 0) {
            EXPECT_EQ(lasted, natural_ms);
        } else {
            EXPECT_GT(natural_ms, 15000);
            EXPECT_LE(lasted, 15000);
            EXPECT_NEAR(lasted - 300, (natural_ms - 300) / c.speedup, 36);
            EXPECT_GT((natural_ms - 300) / (c.speedup - 1) + 300, 15000)
                << "no faster than it must";
        }

        // The note, one line in red on the white area from 4 right and 2 below its corner.
        const auto screen = live_page(0);
        const lab::animation_area& a = result.animation;
        const int x = a.anim_left + 4, y = a.anim_top + 2;
        EXPECT_TRUE(screen_check::area_is(screen, a.anim_left + 1, a.anim_top + 1, a.anim_right - 1,
                                          y - 1, 15));
        if (*c.note == 0) {
            // Clear of the picture, whose top line stands at anim_top + 14.
            EXPECT_TRUE(screen_check::area_is(screen, a.anim_left + 1, y, x + 120, y + 11, 15));
            continue;
        }
        const int width = kit::text_width(plat::utf8_to_cp866(c.note).value());
        EXPECT_TRUE(screen_check::area_is(screen, x + width, y, a.anim_right - 1, y + 13, 15));
        int red = 0, other = 0, last_red_x = 0;
        for (int py = y; py < y + 14; ++py)
            for (int px = x; px < x + width; ++px) {
                const int colour = screen.at(px, py);
                if (colour == 4) {
                    ++red;
                    last_red_x = std::max(last_red_x, px);
                } else if (colour != 15) {
                    ++other;
                }
            }
        EXPECT_GT(red, 100);
        EXPECT_EQ(other, 0);
        EXPECT_GE(last_red_x, x + width - 8) << "the note is as wide as its text";
    }
}

} // namespace
