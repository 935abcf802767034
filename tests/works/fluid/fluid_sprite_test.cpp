#include <gtest/gtest.h>

#include "platform/raster/screen.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/fluid/fluid_animation.h"
#include "works/fluid/fluid_picture.h"
#include "works/fluid/fluid_sprite.h"

namespace {

using screen_check::area_is;
using screen_check::live_page;

// A whole run of the steel ball in motor oil at 3 mm played on the two pages, as the experiment
// plays it: each frame drawn on the page not shown.
class FluidSprite : public lab_test::lab_screen {
  protected:
    const lab::fluid_scene scene{340, 103, 580, 270, 6, 8};
    const lab::fluid_motion motion =
        lab::make_fluid_motion(lab::FLUID_LIQUIDS[2], lab::FLUID_BALLS[0], 3e-3);
    lab::fluid_box box_at(int k) {
        return lab::fluid_ball_box(scene, lab::fluid_frame_at(motion, k).depth,
                                   lab::fluid_ball_px(scene, motion.radius));
    }
};

TEST_F(FluidSprite, ARunLeavesTheBallAtTheTenthRingAllRingsLitAndNoTrail) {
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(15);
        plat::bar(320, 89, 600, 284);
        lab::draw_fluid_cylinder(scene, 0);
    }
    plat::set_drawing_page(0);
    lab::fluid_sprite ball(scene, box_at(0));
    int page = 1;
    for (int k = 0; k < lab::FLUID_FRAMES; ++k) {
        plat::set_displayed_page(1 - page);
        plat::set_drawing_page(page);
        ball.move(box_at(k), lab::fluid_frame_at(motion, k).lit);
        page = 1 - page;
    }
    ball.settle(10);
    plat::set_displayed_page(0);

    const lab::fluid_box end = box_at(lab::FLUID_FRAMES - 1);
    const auto p = live_page(0);
    EXPECT_TRUE(area_is(p, end.x1 + 2, end.y1 + 2, end.x2 - 2, end.y2 - 2, 8));
    for (int ring = 1; ring <= 10; ++ring) {
        SCOPED_TRACE(ring);
        const int y = lab::fluid_ring_y(scene, ring);
        // Lit across the glass, the ball's columns too, except where the ball now covers it.
        EXPECT_TRUE(area_is(p, 490, y, 516, y, 12));
        EXPECT_TRUE(area_is(p, 524, y, 550, y, 12));
        if (y < end.y1 || y > end.y2) {
            EXPECT_TRUE(area_is(p, 517, y, 523, y, 12));
        }
    }
    // Between the rings, above the ball, only liquid: the ball left no trace on its way.
    for (int ring = 0; ring < 10; ++ring) {
        const int top = ring == 0 ? 103 : lab::fluid_ring_y(scene, ring) + 1;
        const int bottom = lab::fluid_ring_y(scene, ring + 1) - 1;
        EXPECT_TRUE(area_is(p, 490, top, 550, std::min(bottom, end.y1 - 1), 6)) << ring;
    }
}

} // namespace
