/*
 * Checks pixel by pixel what the sliding-block picture paints. The fixture computes the layout
 * from a fixed area, fills that area with colour 15 as paper and draws the table on it; the tests
 * then read the live page back and compare rectangles with colours. The first test looks at the
 * table before anything moves, the second draws the block over it at several distances.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/horizontal_plane/horizontal_plane_picture.h"

namespace {

namespace hp = lab::horizontal_plane;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;

// The animation area as the experiment lays it out under the workbench's bar: 320..600 across,
// 195 rows high. Inside: x0 340, x1 580, the table's top at 235, the ruler from 380 to 572.
class HorizontalPlanePicture : public lab_test::lab_screen {
  protected:
    static constexpr int LEFT = 320, TOP = 80, RIGHT = 600, BOTTOM = 275;
    hp::table_picture picture = hp::lay_out_table(LEFT, TOP, RIGHT, BOTTOM, 0.5f);

    void SetUp() override {
        lab_test::lab_screen::SetUp();
        plat::set_colour(15);
        // The paper has to go down before the table, since a bar drawn afterwards would cover it;
        // the checks for 15 below depend on this fill.
        plat::bar(LEFT, TOP, RIGHT, BOTTOM);
        hp::draw_table(picture);
    }
};

TEST_F(HorizontalPlanePicture, TableRulerAndLauncherWhereTheLayoutPutsThem) {
    EXPECT_EQ(picture.table_top, 235);
    EXPECT_EQ(picture.start_x, 380);
    EXPECT_EQ(picture.end_x, 572);
    EXPECT_FLOAT_EQ(picture.ruler_m, 0.55f);
    const auto p = live_page(0);
    EXPECT_TRUE(area_is(p, 340, 235, 580, 240, 6)) << "the table top";
    EXPECT_TRUE(area_is(p, 340, 241, 343, 261, 0)) << "the left leg";
    EXPECT_TRUE(area_is(p, 577, 241, 580, 261, 0)) << "the right leg";
    EXPECT_TRUE(area_is(p, 344, 241, 376, 261, 15)) << "paper between the leg and the ruler";
    EXPECT_TRUE(area_is(p, 340, 215, 347, 234, 8)) << "the launcher's stop";
    EXPECT_TRUE(area_is(p, 380, 243, 572, 243, 0)) << "the ruler";
    // Ticks every tenth: long at the ends and the middle, short between.
    for (int x : {380, 476, 572})
        EXPECT_TRUE(area_is(p, x, 243, x, 249, 0)) << x;
    // Ticks divide the ruler's length, not the metre: 192 / 10 = 19.2 pixels puts the first short
    // one at 399, four rows long against seven.
    EXPECT_TRUE(area_is(p, 399, 243, 399, 246, 0));
    EXPECT_TRUE(area_is(p, 399, 247, 399, 249, 15));
    EXPECT_TRUE(area_has_other_than(p, 500, 247, 563, 261, 15)) << "the ruler's length";
    EXPECT_TRUE(area_is(p, 349, 221, 580, 234, 15)) << "nothing moves yet";
}

TEST_F(HorizontalPlanePicture, BlockPressedIntoTheSpringThenWhereTheDistancePutsIt) {
    struct block_case {
        const char* name;
        float distance;
        bool launched;
        int left;
    };
    // After the launch the left edge is 380 + distance * 192 / 0.55, cut to a whole pixel: 0.25
    // gives 87.3, so 467, and 0.5 gives 174.5, so 554. Distance 0 occurs twice because the flag
    // alone moves the block from 364 to 380.
    const block_case cases[] = {
        {"pressed before the launch", 0, false, 364},
        {"at the launch", 0, true, 380},
        {"half way", 0.25f, true, 467},
        {"stopped, at 10/11 of the ruler", 0.5f, true, 554},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hp::draw_slider(picture, c.distance, c.launched);
        const auto p = live_page(0);
        EXPECT_TRUE(area_is(p, c.left + 1, 222, c.left + 22, 233, 12)) << "the block";
        EXPECT_TRUE(area_is(p, c.left, 221, c.left + 23, 221, 0)) << "its top edge";
        EXPECT_TRUE(area_is(p, c.left, 221, c.left, 234, 0)) << "its left edge";
        EXPECT_TRUE(area_is(p, c.left + 24, 221, 580, 234, 15)) << "paper after it";
        const int spring_end = c.launched ? 380 : c.left;
        EXPECT_TRUE(area_has_other_than(p, 349, 223, spring_end - 1, 231, 15)) << "the spring";
        if (c.launched) {
            // The cases share one page, so the previous block must have been wiped: at 467,
            // columns 381 to 466 are paper again although the block before covered 380 to 403.
            EXPECT_TRUE(area_is(p, spring_end + 1, 221, c.left - 1, 234, 15)) << "left behind";
        }
    }
}

} // namespace
