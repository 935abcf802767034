#include <gtest/gtest.h>

#include "platform/raster/screen.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_picture.h"

namespace {

using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;

// The animation area of the workbench under a one-line header: 320..600 x 89..284, white, its
// inner rectangle 340..580 x 103..270; glycerine (light cyan) and a steel ball (dark grey).
class FluidPicture : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        plat::set_colour(15);
        plat::bar(320, 89, 600, 284);
    }
    const lab::fluid_scene scene{340, 103, 580, 270, 11, 8};
};

TEST_F(FluidPicture, DepthsMapFromTheSurfaceDownToTheBottom) {
    // The cylinder stands right of the middle, clear of the note of a sped-up run (x 324..476).
    EXPECT_EQ(lab::fluid_centre_x(scene), 520);
    EXPECT_EQ(lab::fluid_depth_y(scene, 0), 103);
    EXPECT_EQ(lab::fluid_depth_y(scene, 0.55), 270);
    const struct {
        int ring, y;
    } rings[] = {{1, 118}, {2, 133}, {5, 179}, {10, 255}}; // 103 + trunc(ring * 15.18 + 0.5)
    for (const auto& r : rings)
        EXPECT_EQ(lab::fluid_ring_y(scene, r.ring), r.y) << r.ring;
    const struct {
        double depth;
        int passed;
    } depths[] = {{0, 0}, {0.049, 0}, {0.05, 1}, {0.26, 5}, {0.5, 10}, {0.55, 10}};
    for (const auto& d : depths)
        EXPECT_EQ(lab::fluid_rings_passed(d.depth), d.passed) << d.depth;
    // 0.5 mm would be a fraction of a pixel, 3 mm is one: both are drawn 3 pixels in radius.
    EXPECT_EQ(lab::fluid_ball_px(scene, 0.5e-3), 3);
    EXPECT_EQ(lab::fluid_ball_px(scene, 3e-3), 3);
    EXPECT_EQ(lab::fluid_ball_px(scene, 0.02), 6);
}

TEST_F(FluidPicture, TheCylinderShowsGlassLiquidAndRingsWithTheLitOnesRed) {
    lab::draw_fluid_cylinder(scene, 3);
    const auto p = live_page(0);
    // Glass: the walls one pixel outside the liquid, 6 pixels above the surface, and the bottom.
    EXPECT_TRUE(area_is(p, 489, 97, 489, 271, 0));
    EXPECT_TRUE(area_is(p, 551, 97, 551, 271, 0));
    EXPECT_TRUE(area_is(p, 489, 271, 551, 271, 0));
    EXPECT_TRUE(area_is(p, 490, 97, 550, 102, 15)); // air above the surface
    // The liquid between the rings.
    EXPECT_TRUE(area_is(p, 490, 103, 550, 117, 11));
    EXPECT_TRUE(area_is(p, 490, 256, 550, 270, 11));
    for (int ring = 1; ring <= 10; ++ring) {
        SCOPED_TRACE(ring);
        const int y = lab::fluid_ring_y(scene, ring);
        EXPECT_TRUE(area_is(p, 490, y, 550, y, ring <= 3 ? 12 : 1));
        // Its depth in centimetres to the right of the glass, black on white.
        EXPECT_TRUE(area_has_other_than(p, 557, y - 3, 568, y + 2, 15));
        EXPECT_TRUE(area_is(p, 552, y - 3, 555, y + 2, 15));
    }
    // The ring lights on its own when the ball passes it.
    lab::draw_fluid_ring(scene, 4, true);
    EXPECT_TRUE(area_is(live_page(0), 490, lab::fluid_ring_y(scene, 4), 550,
                        lab::fluid_ring_y(scene, 4), 12));
}

TEST_F(FluidPicture, TheBallStartsJustUnderTheSurfaceAndSinksWithTheDepth) {
    lab::draw_fluid_cylinder(scene, 0);
    const struct {
        double depth;
        lab::fluid_box box;
    } cases[] = {
        {0, {517, 103, 523, 109}}, {0.25, {517, 179, 523, 185}}, {0.5, {517, 255, 523, 261}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        const lab::fluid_box b = lab::fluid_ball_box(scene, c.depth, 3);
        EXPECT_EQ(b.x1, c.box.x1);
        EXPECT_EQ(b.y1, c.box.y1);
        EXPECT_EQ(b.x2, c.box.x2);
        EXPECT_EQ(b.y2, c.box.y2);
        lab::draw_fluid_ball(scene, b);
        EXPECT_TRUE(area_is(live_page(0), 519, b.y1 + 2, 521, b.y1 + 4, 8));
    }
    // Outside the balls the liquid is untouched.
    EXPECT_TRUE(area_is(live_page(0), 490, 119, 510, 132, 11));
}

} // namespace
