/*
 * Draws the stand and then a loaded spring on it, and reads pixels of the live page back to see
 * that each part lies where the layout says. The fixture's draw() lays paper, computes the layout
 * and draws the unloaded stand; draw_load() adds the springs, pointer, hanger and weights on top,
 * so it has to come second. Coordinates are absolute screen pixels and colours are palette
 * numbers, with 15 as the paper.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/hooke/hooke_model.h"
#include "works/hooke/hooke_picture.h"

namespace {

namespace hk = lab::hooke;
using hk::arrangement;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;

// The animation area as the experiment lays it out: 320..600 across, 195 rows high. Inside:
// x0 340, x1 580, y0 94, y1 261; the springs' axis at 440 under the arm (rows 95..99), the ruler
// at x 550.
class HookePicture : public lab_test::lab_screen {
  protected:
    static constexpr int LEFT = 320, TOP = 80, RIGHT = 600, BOTTOM = 275;
    static constexpr float FULL = 0.2f; // m under eight weights

    hk::stand_picture draw(arrangement kind) {
        // Painting the whole area in 15 first wipes the previous case, and the checks for empty
        // paper and for "other than 15" depend on it.
        plat::set_colour(15);
        plat::bar(LEFT, TOP, RIGHT, BOTTOM);
        const hk::stand_picture p = hk::lay_out_stand(LEFT, TOP, RIGHT, BOTTOM, kind, FULL);
        hk::draw_stand(p);
        return p;
    }
};

TEST_F(HookePicture, StandAndRulerWhereTheLayoutPutsThem) {
    const hk::stand_picture s = draw(arrangement::single);
    EXPECT_EQ(s.cx, 440);
    EXPECT_EQ(s.rest_end, 130);
    EXPECT_EQ(s.ruler_length, 90);
    // The ruler spans 1.1 times the full extension, 0.22 m over 90 rows, so that the pointer stays
    // on it under eight weights.
    EXPECT_FLOAT_EQ(s.ruler_m, 0.22f);
    const auto p = live_page(0);
    EXPECT_TRUE(area_is(p, 350, 94, 352, 261, 0)) << "the post";
    EXPECT_TRUE(area_is(p, 340, 259, 400, 261, 0)) << "the foot";
    EXPECT_TRUE(area_is(p, 353, 95, 470, 99, 6)) << "the arm";
    EXPECT_TRUE(area_is(p, 550, 130, 550, 220, 0)) << "the ruler";
    for (int y : {130, 175, 220})
        EXPECT_TRUE(area_is(p, 550, y, 556, y, 0)) << y;
    // The ruler has ten divisions of 9 rows. The marks at 0, 5 and 10 reach x = 556; the others,
    // such as this one at 130 + 9, stop at 553.
    EXPECT_TRUE(area_is(p, 551, 139, 553, 139, 0));
    EXPECT_TRUE(area_is(p, 554, 139, 556, 139, 15));
    EXPECT_TRUE(area_has_other_than(p, 550, 222, 599, 240, 15)) << "the ruler's length";
    EXPECT_TRUE(area_is(p, 401, 100, 548, 258, 15)) << "nothing hangs yet";
}

TEST_F(HookePicture, SpringsStretchedAndTheWeightsOnTheHanger) {
    struct load_case {
        const char* name;
        arrangement kind;
        float extension;
        int weights;
        int end; // the springs' lower end: the pointer's row
        int springs_x;
    };
    // For one spring, 0.2 m is 90 * 0.2 / 0.22 = 81.8 rows, cut to 81, which gives 130 + 81 = 211.
    // In series 0.1 m ends at 185, not at the 170 this scale would give, because the layout
    // depends on the arrangement.
    const load_case cases[] = {
        {"one spring, no load", arrangement::single, 0, 0, 130, 440},
        {"one spring, eight weights", arrangement::single, FULL, 8, 211, 440},
        {"in series, four weights", arrangement::series, FULL / 2, 4, 185, 440},
        {"side by side, eight weights", arrangement::parallel, FULL, 8, 211, 430},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hk::stand_picture s = draw(c.kind);
        hk::draw_load(s, c.extension, c.weights);
        const auto p = live_page(0);
        EXPECT_EQ(hk::spring_end(s, c.extension), c.end);
        EXPECT_TRUE(area_is(p, 460, c.end, 548, c.end, 12)) << "the pointer";
        EXPECT_TRUE(area_has_other_than(p, c.springs_x - 4, 101, c.springs_x + 4, c.end - 1, 15))
            << "the spring";
        if (c.kind == arrangement::series) {
            // Equal springs share the stretch equally, so the joint is halfway between the arm's
            // underside and the lower end: 100 + 85 / 2 = 142 for an end at 185.
            const int joint = 100 + (c.end - 100) / 2;
            EXPECT_TRUE(area_is(p, 437, joint - 1, 443, joint + 1, 0)) << "the joint";
        }
        if (c.kind == arrangement::parallel) {
            EXPECT_TRUE(area_is(p, 430, c.end, 450, c.end + 1, 0)) << "the springs' bar";
        }
        const int plate = c.end + 46;
        EXPECT_TRUE(area_is(p, 430, plate, 450, plate + 2, 6)) << "the plate";
        EXPECT_TRUE(area_is(p, 440, c.end + 1, 440, plate - 4 * c.weights - 1, 0)) << "the rod";
        for (int j = 1; j <= c.weights; ++j) {
            // A weight takes four rows, three painted and one left as a gap, stacked upwards from
            // the plate. With the plate at 257 the eighth weight starts at 225.
            const int top = plate - 4 * j;
            EXPECT_TRUE(area_is(p, 432, top, 448, top + 2, 8)) << "weight " << j;
        }
        // Stops at x = 439 because the rod runs on upwards at 440.
        EXPECT_TRUE(area_is(p, 432, plate - 4 * c.weights - 2, 439, plate - 4 * c.weights - 1, 15))
            << "nothing above the weights";
        // Starts at x = 401, clear of the stand's foot, which ends at 400 and shares these rows.
        EXPECT_TRUE(area_is(p, 401, plate + 3, 548, 260, 15)) << "paper under the plate";
    }
}

} // namespace
