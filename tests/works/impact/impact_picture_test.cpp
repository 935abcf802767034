#include <gtest/gtest.h>

#include "platform/raster/screen.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/impact/impact_picture.h"

namespace {

using screen_check::area_is;
using screen_check::live_page;
using screen_check::pattern_is;

// The animation area under a menu bar ending on row 30: 320..600 x 60..255, so the inner
// rectangle is 340..580 x 74..241 and the floor lies on row 74 + 2 * 167 / 3 = 185. The groove's
// -0.1 .. 1.0 m spread over 240 pixels: 0 m on column 362, 0.1 m on 384, 0.5 m on 471.
constexpr int LEFT = 320, TOP = 60, RIGHT = 600, BOTTOM = 255;
constexpr int FLOOR = 185, RULER = 189;

class ImpactPicture : public lab_test::lab_screen {
  protected:
    lab::groove_scene scene = lab::make_groove_scene(LEFT, TOP, RIGHT, BOTTOM);
    void SetUp() override {
        lab_screen::SetUp();
        plat::set_colour(15);
        plat::bar(LEFT, TOP, RIGHT, BOTTOM);
        lab::draw_groove(scene);
    }
};

TEST_F(ImpactPicture, GrooveWithItsStopsAndRuler) {
    const auto page = live_page(0);
    EXPECT_TRUE(area_is(page, 340, FLOOR, 580, FLOOR, 0));
    EXPECT_TRUE(area_is(page, 339, FLOOR, 339, FLOOR, 15));
    EXPECT_TRUE(area_is(page, 581, FLOOR, 581, FLOOR, 15));
    for (int stop : {340, 580}) {
        EXPECT_TRUE(area_is(page, stop, FLOOR - 8, stop, FLOOR, 0)) << stop;
        EXPECT_TRUE(area_is(page, stop, FLOOR - 9, stop, FLOOR - 9, 15)) << stop;
    }
    EXPECT_TRUE(area_is(page, 362, RULER, 580, RULER, 0));
    EXPECT_TRUE(area_is(page, 340, RULER, 361, RULER, 15));
    // A tenth's tick 3 pixels long, the half metre's 6; nothing between the floor and the ruler.
    EXPECT_TRUE(pattern_is(page, 383, FLOOR,
                           {"###", "...", "...", "...", "###", ".#.", ".#.", ".#.", "..."}, 0, 15));
    EXPECT_TRUE(pattern_is(page, 470, RULER,
                           {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "..."}, 0, 15));
    EXPECT_TRUE(area_is(page, 362, RULER + 1, 362, RULER + 6, 0));
}

// Ball 1 (0.05 m) is 11 pixels across each way and 7 up and down: centred on column 362 and on
// row 185 - 7 - 1, its lowest row just above the floor. Ball 2 of 0.1 kg rests at 0.4 m, column
// 449.
TEST_F(ImpactPicture, BallsWhereTheModelHasThem) {
    const lab::ball_box b = lab::place_ball(scene, 0, 0.05f);
    EXPECT_EQ(b.left, 351);
    EXPECT_EQ(b.top, 170);
    EXPECT_EQ(b.right, 373);
    EXPECT_EQ(b.bottom, 184);
    const lab::impact_model m = lab::make_impact_model(0.1f, 0.95f);
    lab::draw_balls(scene, m, 0);
    auto page = live_page(0);
    for (const auto& [cx, colour] : {std::pair{362, 12}, std::pair{449, 9}}) {
        EXPECT_TRUE(area_is(page, cx - 11, 177, cx + 11, 177, colour)) << cx;
        EXPECT_TRUE(area_is(page, cx, 170, cx, 184, colour)) << cx;
        EXPECT_TRUE(area_is(page, cx - 12, 177, cx - 12, 177, 15)) << cx;
        EXPECT_TRUE(area_is(page, cx + 12, 177, cx + 12, 177, 15)) << cx;
        EXPECT_TRUE(area_is(page, cx, 169, cx, 169, 15)) << cx;
        EXPECT_TRUE(area_is(page, cx, FLOOR, cx, FLOOR, 0)) << cx;
    }
}

// No frame of the run (36, the impact between the 18th and the 19th) shows the balls overlapping;
// after the impact plasticine balls touch, the others move apart.
TEST_F(ImpactPicture, BallsNeverOverlapAndPlasticineTouches) {
    for (const lab::impact_material& material : lab::impact_materials)
        for (int grams = 20; grams <= 500; ++grams) {
            const lab::impact_model m =
                lab::make_impact_model(float(grams) / 1000, material.restitution);
            for (int frame = 0; frame < 36; ++frame) {
                const float t = float(frame) / 35 * m.total_time;
                const lab::ball_boxes b = lab::place_balls(scene, m, t);
                const int between = b.ball2.left - b.ball1.right - 1;
                SCOPED_TRACE(testing::Message() << "e " << material.restitution << ", " << grams
                                                << " g, frame " << frame);
                EXPECT_GE(between, 0);
                if (m.e == 0 && frame >= 18) {
                    EXPECT_EQ(between, 0);
                }
                if (m.e > 0 && frame == 35) {
                    EXPECT_GT(between, 10);
                }
            }
        }
    // Far from the impact the balls keep their own places.
    const lab::impact_model m = lab::make_impact_model(0.1f, 0);
    EXPECT_EQ(lab::place_balls(scene, m, 0).ball1.left, 351);
    EXPECT_EQ(lab::place_balls(scene, m, 0).ball2.left, 438);
}

} // namespace
