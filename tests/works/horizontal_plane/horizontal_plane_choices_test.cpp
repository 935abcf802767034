/*
 * Drives the screens that come before the horizontal-plane experiment: the introduction, the menus
 * of surfaces and mass, and the refusal of a speed out of range. Key scripts are queued before
 * each call, and the result is judged by the returned choice, by the variables the caller keeps
 * between calls and by pixels on the screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/horizontal_plane/horizontal_plane_choices.h"

namespace {

namespace hp = lab::horizontal_plane;
using screen_check::area_is;
using screen_check::live_page;

class HorizontalPlaneChoices : public lab_test::lab_screen {};

TEST_F(HorizontalPlaneChoices, SurfacesThenMassEscGoesBackOrEnds) {
    struct choice_case {
        const char* keys;
        std::optional<int> surfaces, mass;
        // What the caller's variables hold afterwards; they start at 0 and change only when an
        // item is chosen.
        std::int16_t kept_surfaces, kept_mass;
    };
    // In the third case Esc in the mass menu returns to the surfaces, which reopen on the kept
    // item 1, so one Down reaches 2. The fourth item of the surfaces menu, three Downs from the
    // top, ends the choice just as Esc does.
    const choice_case cases[] = {
        {"Enter Enter", 0, 0, 0, 0},
        {"Down Enter Down Down Enter", 1, 2, 1, 2},
        {"Down Enter Esc Down Enter Enter", 2, 0, 2, 0},
        {"Esc", std::nullopt, std::nullopt, 0, 0},
        {"Down Down Down Enter", std::nullopt, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // gtest calls SetUp once per test, so it is repeated here to set the screen up again for
        // each case before its own script.
        SetUp();
        script(std::string("pause 0 ") + c.keys);
        std::int16_t surfaces = 0, mass = 0;
        const auto chosen = hp::choose_surfaces_and_mass(surfaces, mass);
        // Has to be an ASSERT: the optionals are dereferenced below.
        ASSERT_EQ(chosen.has_value(), c.surfaces.has_value());
        if (chosen) {
            EXPECT_EQ(chosen->surfaces, *c.surfaces);
            EXPECT_EQ(chosen->mass, *c.mass);
        }
        EXPECT_EQ(surfaces, c.kept_surfaces);
        EXPECT_EQ(mass, c.kept_mass);
    }
}

// After the choice: the title from y = 30 to 58, the surfaces box 10 pixels under it and the mass
// box 20 under that; the speed's entry 35 rows under the mass box.
TEST_F(HorizontalPlaneChoices, BoxesOfTheChoiceUnderTheTitle) {
    script("pause 0 Down Enter Down Enter");
    std::int16_t surfaces = 0, mass = 0;
    const auto chosen = hp::choose_surfaces_and_mass(surfaces, mass);
    ASSERT_TRUE(chosen);
    // 132 is the bottom row of the mass box, checked below.
    EXPECT_EQ(chosen->entry_top, 132 + 35);
    const auto p = live_page(0);
    EXPECT_TRUE(area_is(p, 138, 30, 502, 30, 9)) << "the title";
    EXPECT_TRUE(area_is(p, 0, 59, 639, 67, 7));
    EXPECT_TRUE(area_is(p, 198, 68, 442, 68, 1)) << "Поверхности - сталь по дереву";
    EXPECT_TRUE(area_is(p, 198, 90, 442, 90, 1));
    EXPECT_TRUE(area_is(p, 0, 91, 639, 109, 7));
    EXPECT_TRUE(area_is(p, 218, 110, 422, 110, 1)) << "масса тела m = 0.2000 кг";
    EXPECT_TRUE(area_is(p, 218, 132, 422, 132, 1));
    EXPECT_TRUE(area_is(p, 0, 133, 639, 349, 7)) << "the menus gone";
}

TEST(HorizontalPlaneSpeedRefusal, OneRowForASpeedOutsideItsRange) {
    // No rows means that the speed is accepted; both ends of the range, 0.5 and 3.0, belong to it.
    for (float v0 : {0.5f, 1.0f, 3.0f})
        EXPECT_TRUE(hp::speed_refusal(v0).empty()) << v0;
    for (float v0 : {0.0f, 0.49f, 3.01f, -1.0f}) {
        const auto rows = hp::speed_refusal(v0);
        ASSERT_EQ(rows.size(), 1u) << v0;
        EXPECT_EQ(rows[0].text_view(), "Скорость введена неверно"_cp.view());
    }
}

TEST_F(HorizontalPlaneChoices, IntroductionWaitsForAKey) {
    script("pause 0 Enter");
    test_support::screenshot_dir shots;
    hp::show_introduction();
    EXPECT_EQ(shots.keys_read(), 1);
    // The introduction clears the page before it returns, so its boxes can only be seen in the
    // picture taken before the key was read.
    const auto p = shots.before_key(1);
    EXPECT_TRUE(area_is(p, 138, 30, 502, 30, 9)) << "the title";
    EXPECT_TRUE(area_is(p, 182, 78, 458, 78, 1)) << "Объект для эксперимента - брусок";
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7));
}

} // namespace
