#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/swing/pendulum_picture.h"

namespace {

using screen_check::live_page;

constexpr double DEGREE = 0.017453292519943295;

// The animation area under the workbench's menu bar (bottom edge 37): 320..600 x 67..262, its
// inner rectangle 340..580 x 81..248; the pivot at (460, 97), the thread 124 pixels across and
// 86 down.
class PendulumPicture : public lab_test::lab_screen {
  protected:
    const swing::pendulum_geometry g = swing::lay_out_pendulum(320, 67, 600, 262);
};

TEST_F(PendulumPicture, LaidOutInTheAnimationArea) {
    EXPECT_EQ(g.pivot_x, 460);
    EXPECT_EQ(g.pivot_y, 97);
    EXPECT_EQ(g.lx, 124);
    EXPECT_EQ(g.ly, 86);
    // The widest swing keeps the ball inside the inner rectangle.
    const plat::point widest = swing::ball_centre(g, 60 * DEGREE);
    EXPECT_LE(widest.x + swing::BALL_RX, g.x1);
    EXPECT_GE(swing::ball_centre(g, -60 * DEGREE).x - swing::BALL_RX, g.x0);
}

// The ball where the angle puts it, the thread from the pivot to it, the paper beside the ball.
TEST_F(PendulumPicture, BallAndThreadFollowTheAngle) {
    struct angle_case {
        double deg;
        int ball_x, ball_y;     // 460 + round(124 sin), 97 + round(86 cos)
        int thread_x, thread_y; // a pixel of the thread half-way
    };
    const angle_case cases[] = {
        {0, 460, 183, 460, 140},
        {30, 522, 171, 491, 134},
        {-30, 398, 171, 429, 134},
        {60, 567, 140, 540, 129}, // x-major: 80 across of 107, 32.15 of 43 down
    };
    for (const angle_case& c : cases) {
        SCOPED_TRACE(c.deg);
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        swing::draw_pendulum(g, c.deg * DEGREE, {});
        const screen_check::picture p = live_page(0);
        const plat::point ball = swing::ball_centre(g, c.deg * DEGREE);
        EXPECT_EQ(ball.x, c.ball_x);
        EXPECT_EQ(ball.y, c.ball_y);
        EXPECT_TRUE(screen_check::pattern_is(p, c.ball_x - 5, c.ball_y - 1,
                                             {"CCCCCCCCCCC", "CCCCCCCCCCC", "CCCCCCCCCCC"}, 0, 0));
        EXPECT_EQ(p.at(c.ball_x + swing::BALL_RX + 2, c.ball_y), swing::PICTURE_PAPER);
        EXPECT_EQ(p.at(c.thread_x, c.thread_y), 0);
        EXPECT_TRUE(screen_check::area_is(p, 319, 0, 319, 349, 7)) << "left of the area";
        EXPECT_TRUE(screen_check::area_is(p, 320, 66, 600, 66, 7)) << "above the area";
        EXPECT_TRUE(screen_check::area_is(p, 320, 67, 330, 75, swing::PICTURE_PAPER));
    }
}

// The stand, the protractor's scale and the arc traced so far, each in its colour.
TEST_F(PendulumPicture, StandProtractorAndTrace) {
    const std::array<plat::point, 3> traced = {{{400, 150}, {420, 160}, {440, 160}}};
    swing::draw_pendulum(g, 0, traced);
    const screen_check::picture p = live_page(0);
    EXPECT_EQ(p.at(400, 94), swing::STAND_COLOUR) << "the arm";
    EXPECT_EQ(p.at(345, 247), swing::STAND_COLOUR) << "the foot";
    EXPECT_EQ(p.at(340, 200), 0) << "the post";
    // On the protractor's curve (radii 74.4 and 51.6) at 40 degrees and at its 60-degree end.
    EXPECT_EQ(p.at(460 + 48, 97 + 40), swing::PROTRACTOR_COLOUR);
    EXPECT_EQ(p.at(460 + 64, 97 + 26), swing::PROTRACTOR_COLOUR);
    EXPECT_EQ(p.at(410, 155), swing::TRACE_COLOUR);
    EXPECT_EQ(p.at(430, 160), swing::TRACE_COLOUR);
}

} // namespace
