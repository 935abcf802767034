/*
 * Converts a few world points to pixels: half a pixel is added to the scaled offset and the
 * fraction is cut, with x counted from the left edge and y upward from the bottom. At 10 pixels a
 * unit, x = 0.04 gives 0.4 + 0.5, cut to 0, hence 100.
 */
#include <gtest/gtest.h>

#include "kit/world_to_screen.h"

namespace {

TEST(WorldToScreen, RoundsHalfUpAndCutsTowardZero) {
    struct row {
        float x, y;
        int px, py;
    };
    // World 0..1 x 0..2 onto the screen rectangle 100..110 x 200..220.
    const row rows[] = {
        {0.0f, 0.0f, 100, 220},   {1.0f, 2.0f, 110, 200},
        {0.5f, 1.0f, 105, 210},   {0.04f, 0.1f, 100, 219},
        {0.05f, 0.05f, 101, 219}, {-0.1f, -0.1f, 100, 220}, // trunc(-0.5) is 0, not -1
        {-0.2f, 3.0f, 99, 190},
    };
    for (const row& r : rows) {
        std::int16_t px = 0, py = 0;
        kit::world_to_screen(r.x, r.y, 1.0f, 0.0f, 2.0f, 0.0f, 100, 110, 200, 220, px, py);
        EXPECT_EQ(px, r.px) << r.x;
        EXPECT_EQ(py, r.py) << r.y;
        // The y-only conversion has to agree with the full one, or things placed by the two would
        // drift apart by a pixel.
        std::int16_t only_y = 0;
        kit::world_to_screen_y(r.y, 2.0f, 0.0f, 200, 220, only_y);
        EXPECT_EQ(only_y, py);
    }
}

} // namespace
