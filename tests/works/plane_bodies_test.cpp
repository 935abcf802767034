#include <gtest/gtest.h>

#include "works/plane_bodies.h"

namespace {

// A rolling body slips once tan(angle) exceeds 0.2 times its no-slip factor: 0.7 for the ball,
// 0.6 for the solid cylinder, 0.4 for the hollow one. The block slips at every angle above 0.
TEST(PlaneBodies, BodySlipsPastItsLimit) {
    struct slip_case {
        int body; // row of the body table
        float angle;
        std::int16_t slips;
    };
    const slip_case cases[] = {
        {0, 34.0f, 0}, {0, 35.0f, 1}, {0, 0.0f, 0}, {0, 50.0f, 1},  {1, 30.9f, 0}, {1, 31.0f, 1},
        {2, 21.8f, 0}, {2, 22.0f, 1}, {3, 0.0f, 0}, {3, 0.005f, 1}, {3, 10.0f, 1},
    };
    for (const slip_case& c : cases) {
        const lab::plane_body& body = lab::plane_bodies[std::size_t(c.body)];
        EXPECT_EQ(lab::body_slips(body.body_kind, c.angle), c.slips)
            << "body " << c.body << " at " << c.angle << " degrees";
    }
}

} // namespace
