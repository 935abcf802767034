/*
 * Drives the spring and arrangement menus, the weight check and the introduction of the Hooke
 * work. The screen tests queue a key script first, since the calls under test read their keys from
 * it, then check the returned choice and the pixels left on page 0. The weight check needs no
 * screen and is tested through the rows of text it returns.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/hooke/hooke_choices.h"

namespace {

namespace hk = lab::hooke;
using hk::arrangement;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;

class HookeChoices : public lab_test::lab_screen {};

TEST_F(HookeChoices, SpringThenArrangementWithItsStiffness) {
    struct choice_case {
        const char* keys;
        bool chosen;
        int spring;
        arrangement kind;
        float k_eff;
    };
    // The stiffness follows from spring and arrangement: spring 1 in series gives half of 20, so
    // 10, and spring 2 in parallel twice 40, so 80. In the fourth case Esc in the second menu goes
    // back to the first, where Up moves from spring 1 to spring 0, and parallel then gives 2 * 10
    // = 20.
    const choice_case cases[] = {
        {"Enter Enter", true, 0, arrangement::single, 10},
        {"Down Enter Down Enter", true, 1, arrangement::series, 10},
        {"Down Down Enter Down Down Enter", true, 2, arrangement::parallel, 80},
        {"Down Enter Esc Up Enter Down Down Enter", true, 0, arrangement::parallel, 20},
        {"Esc", false, 0, arrangement::single, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Google Test runs SetUp once per test, so the loop repeats it for each case.
        SetUp();
        script(std::string("pause 0 ") + c.keys);
        std::int16_t spring = 0, kind = 0;
        const auto chosen = hk::choose_spring(spring, kind);
        ASSERT_EQ(chosen.has_value(), c.chosen);
        // After Esc there is no value to dereference.
        if (!chosen) continue;
        EXPECT_EQ(chosen->spring, c.spring);
        EXPECT_EQ(chosen->kind, c.kind);
        EXPECT_FLOAT_EQ(chosen->k_eff, c.k_eff);
        // The choice also comes back through the two reference arguments.
        EXPECT_EQ(spring, c.spring);
        EXPECT_EQ(kind, static_cast<std::int16_t>(c.kind));
    }
}

// After the choice: the title from y = 30, the spring box 10 pixels under it, the stiffness box
// (taller by its subscript) 20 under that; the weight's entry 35 rows under it.
TEST_F(HookeChoices, BoxesOfTheChoiceUnderTheTitle) {
    script("pause 0 Down Enter Down Enter");
    std::int16_t spring = 0, kind = 0;
    const auto chosen = hk::choose_spring(spring, kind);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->entry_top, 139 + 35);
    const auto p = live_page(0);
    EXPECT_TRUE(area_is(p, 262, 30, 378, 30, 9)) << "the title";
    EXPECT_TRUE(area_is(p, 102, 68, 538, 68, 1)) << "the spring box";
    EXPECT_TRUE(area_is(p, 102, 90, 538, 90, 1));
    EXPECT_TRUE(area_is(p, 178, 110, 462, 110, 1)) << "the stiffness box";
    EXPECT_TRUE(area_is(p, 178, 139, 462, 139, 1));
    EXPECT_TRUE(area_has_other_than(p, 179, 111, 461, 138, 15)) << "its text";
    EXPECT_TRUE(area_is(p, 0, 140, 639, 349, 7)) << "the menus gone";
}

TEST(HookeWeightRefusal, RowsSayWhyAWeightIsRefused) {
    struct refusal_case {
        float mass, k_eff;
        const char* second; // empty: accepted
    };
    // Eight weights may stretch the spring by 0.3 m at most: at 5 N/m that is 0.3 * 5 / (8 * 9.8),
    // about 0.019 kg, while at 20 N/m the general limit of 0.050 kg is reached first. So 0.06 kg
    // breaks the general range, but 0.03 kg lies inside it and is refused for the stretch.
    const refusal_case cases[] = {
        {0.02f, 20, ""},
        {0.004f, 20, "(допустимо от 0.005 до 0.050 кг)"},
        {0.06f, 5, "(допустимо от 0.005 до 0.019 кг)"},
        {0.03f, 5, "(восемь грузов растянут пружину больше 0.3 м)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mass);
        const auto rows = hk::weight_refusal(c.mass, c.k_eff);
        if (std::string_view(c.second).empty()) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(std::string(rows[0].text_view()),
                  std::string("Масса груза введена неверно"_cp.view()));
        EXPECT_EQ(std::string(rows[1].text_view()), plat::utf8_to_cp866(c.second).value());
    }
}

TEST_F(HookeChoices, IntroductionWaitsForAKey) {
    script("pause 0 Enter");
    // Must exist before the introduction runs: by the time that returns, page 0 is cleared, and
    // only the picture kept at the key shows the boxes.
    test_support::screenshot_dir shots;
    hk::show_introduction();
    EXPECT_EQ(shots.keys_read(), 1);
    const auto p = shots.before_key(1);
    EXPECT_TRUE(area_is(p, 262, 30, 378, 30, 9)) << "the title";
    EXPECT_TRUE(area_has_other_than(p, 100, 78, 540, 78, 7)) << "the object box";
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7));
}

} // namespace
