/*
 * Steps through the frames of sinking-ball runs to check that depth, lit rings and measuring
 * moments agree, then checks that the pace chosen for a very slow and a fast run keeps the show
 * within its time limit. Both tests build a motion from a liquid, a ball and a radius in metres
 * and derive the frames or the pace from it.
 */
#include <gtest/gtest.h>

#include "works/fluid/fluid_animation.h"
#include "works/fluid/fluid_model.h"

namespace {

TEST(FluidAnimation, FramesRunFromTheSurfaceToTheTenthRingLightingTheRingsInTurn) {
    for (const auto& liquid : lab::FLUID_LIQUIDS) {
        for (const auto& ball : lab::FLUID_BALLS) {
            for (double r : {0.5e-3, 3e-3}) {
                const lab::fluid_motion m = lab::make_fluid_motion(liquid, ball, r);
                SCOPED_TRACE(m.run_time);
                int lit = 0, measured = 0;
                for (int k = 0; k < lab::FLUID_FRAMES; ++k) {
                    const lab::fluid_frame f = lab::fluid_frame_at(m, k);
                    // The count may stand still between frames but a lit ring must not go dark
                    // again.
                    EXPECT_GE(f.lit, lit);
                    lit = f.lit;
                    if (f.measured) {
                        // Compared exactly: a measuring frame must carry the point's own time, and
                        // the points must come in order from 0.
                        EXPECT_EQ(f.time, lab::fluid_point_time(m, measured++));
                    }
                }
                EXPECT_EQ(measured, 8);
                EXPECT_EQ(lab::fluid_frame_at(m, 0).lit, 0);
                EXPECT_EQ(lab::fluid_frame_at(m, 0).depth, 0);
                EXPECT_EQ(lit, 10);
                EXPECT_NEAR(lab::fluid_frame_at(m, lab::FLUID_FRAMES - 1).depth, 0.5, 1e-12);
            }
        }
    }
}

TEST(FluidAnimation, EveryRunPlaysWithinFifteenSecondsOfTheClock) {
    const struct {
        int liquid, ball;
        double r;
        int speedup;
    } cases[] = {
        // The glass ball in glycerine at 0.5 mm sinks 0.5 m in 1096 s: shown 1,000 times faster.
        {0, 2, 0.5e-3, 0},
        // Lead in motor oil at 3 mm takes 1.0 s and plays at its own pace.
        {2, 1, 3e-3, 1},
    };
    for (const auto& c : cases) {
        const lab::fluid_motion m =
            lab::make_fluid_motion(lab::FLUID_LIQUIDS[c.liquid], lab::FLUID_BALLS[c.ball], c.r);
        const lab::animation_pace p = lab::fluid_pace(m);
        EXPECT_LE(lab::FLUID_FRAMES * p.frame_pause_ms + lab::FINAL_PAUSE_MS,
                  lab::LONGEST_ANIMATION_MS);
        // A speedup of 0 in the table asks for no exact figure, only for one above 500.
        if (c.speedup)
            EXPECT_EQ(p.speedup, c.speedup);
        else
            EXPECT_GT(p.speedup, 500);
    }
}

} // namespace
