#include <gtest/gtest.h>

#include "works/plane_angle.h"

namespace {

// 0 and 50 degrees are the limits, both accepted; below 0.01 degree the plane lies flat.
TEST(PlaneAngle, AcceptedAndTaken) {
    struct angle_case {
        float entered;
        bool accepted;
        float plane;
    };
    const angle_case cases[] = {
        {0.0f, true, 0.0f},   {50.0f, true, 50.0f}, {50.01f, false, 50.01f}, {-0.01f, false, 0.0f},
        {0.005f, true, 0.0f}, {0.01f, true, 0.01f}, {12.5f, true, 12.5f},    {1e30f, false, 1e30f},
    };
    for (const angle_case& c : cases) {
        SCOPED_TRACE(c.entered);
        EXPECT_EQ(lab::angle_accepted(c.entered), c.accepted);
        EXPECT_EQ(lab::plane_angle_from(c.entered), c.plane);
    }
}

} // namespace
