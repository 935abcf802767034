#include <gtest/gtest.h>

#include <cmath>

#include "experiment/lab_setup.h"
#include "experiment/motion_model.h"

namespace {

struct motion_case {
    const char* name;
    int motion_kind, body_kind, body_slips;
    float angle;
    float path_length, acceleration, total_time;
};

TEST(MotionModel, PathAccelerationAndDuration) {
    const float slope30 = 0.7f / std::cos(30 * 0.017453292f);
    const motion_case cases[] = {
        {"free fall", 0, 0, 0, 0, 0.8f, 9.8f, std::sqrt(1.6f / 9.8f)},
        {"ball at 30", 1, 1, 0, 30, slope30, 3.50007f, std::sqrt(2 * slope30 / 3.50007f)},
        {"solid cylinder at 30 (0.66)", 1, 2, 0, 30, slope30, 3.234f,
         std::sqrt(2 * slope30 / 3.234f)},
        {"hollow cylinder slipping at 45", 1, 3, 1, 45, 0.7f / std::cos(45 * 0.017453292f),
         (0.70710678f - 0.70710678f * 0.2f) * 9.8f,
         std::sqrt(2 * 0.98994949f / ((0.70710678f - 0.70710678f * 0.2f) * 9.8f))},
        {"block at 30", 2, 0, 0, 30, slope30, (0.5f - 0.8660254f * 0.2f) * 9.8f,
         std::sqrt(2 * slope30 / ((0.5f - 0.8660254f * 0.2f) * 9.8f))},
        {"block at 10 cannot move", 2, 0, 0, 10, 0.7f / std::cos(10 * 0.017453292f), 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::lab_setup setup;
        setup.motion_kind = static_cast<lab::motion>(c.motion_kind);
        setup.body_kind = static_cast<lab::body>(c.body_kind);
        setup.body_slips = c.body_slips != 0;
        setup.plane_angle_deg = c.angle;
        const lab::motion_model m = lab::make_motion_model(setup);
        EXPECT_NEAR(m.path_length, c.path_length, 1e-5);
        EXPECT_NEAR(m.acceleration, c.acceleration, 1e-4);
        EXPECT_NEAR(m.total_time, c.total_time, 1e-5);
    }
}

TEST(MotionModel, CoordinatesRunFromStartToEndOfPath) {
    lab::lab_setup setup;
    const lab::motion_model fall = lab::make_motion_model(setup);
    EXPECT_FLOAT_EQ(lab::coordinate_at(fall, lab::motion::free_fall, 0), 0.8f);
    EXPECT_NEAR(lab::coordinate_at(fall, lab::motion::free_fall, fall.total_time), 0, 1e-6);
    EXPECT_NEAR(lab::coordinate_at(fall, lab::motion::free_fall, fall.total_time / 2), 0.6f, 1e-6);

    setup.motion_kind = lab::motion::sliding;
    setup.plane_angle_deg = 10;
    const lab::motion_model block = lab::make_motion_model(setup);
    for (float t : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(lab::coordinate_at(block, lab::motion::sliding, t), 0.0f);

    setup.plane_angle_deg = 40;
    const lab::motion_model slide = lab::make_motion_model(setup);
    EXPECT_EQ(lab::coordinate_at(slide, lab::motion::sliding, 0), 0.0f);
    EXPECT_NEAR(lab::coordinate_at(slide, lab::motion::sliding, slide.total_time),
                slide.path_length, 1e-6);
}

TEST(MotionModel, MeasuredInstantsAreSevenEqualParts) {
    // The extra frame counts both ends, so point i falls on frame i * FRAMES_PER_POINT and the
    // last frame lands exactly on the total.
    const int frames = 7 * lab::FRAMES_PER_POINT + 1;
    for (float total : {0.40406102f, 1.0f, 0.6789f}) {
        EXPECT_EQ(lab::frame_time(0, frames, total), 0.0f);
        EXPECT_EQ(lab::frame_time(frames - 1, frames, total), total);
        for (int i = 1; i < 7; ++i)
            EXPECT_FLOAT_EQ(lab::frame_time(i * lab::FRAMES_PER_POINT, frames, total),
                            i * total / 7);
    }
}

TEST(MotionModel, NoiseIsAtMostTwoPercent) {
    EXPECT_FLOAT_EQ(lab::measured_coordinate(0.8f, 100), 0.8f);
    EXPECT_FLOAT_EQ(lab::measured_coordinate(0.8f, 0), 0.8f * 0.98f);
    EXPECT_FLOAT_EQ(lab::measured_coordinate(0.8f, 200), 0.8f * 1.02f);
    EXPECT_FLOAT_EQ(lab::measured_coordinate(0.8f, 201), 0.8f * 0.98f);
    // 32767 % 201 is 4, giving a factor of 1 - 96 * 0.0002 = 0.9808.
    EXPECT_FLOAT_EQ(lab::measured_coordinate(0.8f, 32767),
                    0.8f * (1 + (32767 % 201 - 100) * 0.0002f));
    // The noise multiplies, so a body at rest at 0 reads exactly 0.
    EXPECT_EQ(lab::measured_coordinate(0.0f, 0), 0.0f);
}

} // namespace
