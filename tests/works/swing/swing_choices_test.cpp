/*
 * Checks what the student meets before the pendulum's experiments: the introduction, the choice of
 * amplitude with the boxes it leaves, and the limits of the thread's length. The screen tests set
 * their keys first, call the function and then read the page. The length check draws nothing and
 * so runs without the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/swing/swing_choices.h"
#include "works/swing/swing_series.h"

namespace {

using screen_check::area_is;
using screen_check::live_page;

class SwingChoices : public lab_test::lab_screen {};

TEST_F(SwingChoices, AmplitudeFromItsLastChoiceEscKeepsIt) {
    struct choice_case {
        const char* keys;
        int chosen;
    };
    // The menu opens on row 2, so two steps up reach 0 and two down reach 4. Esc drops a move
    // already made: Down Esc still gives 2, both in the result and in selection.
    const choice_case cases[] = {
        {"Enter", 2}, {"Up Up Enter", 0}, {"Down Down Enter", 4}, {"Esc", 2}, {"Down Esc", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        script(std::string("pause 0 ") + c.keys);
        std::int16_t selection = swing::FIRST_AMPLITUDE_ROW;
        EXPECT_EQ(swing::choose_amplitude(selection).amplitude, c.chosen);
        EXPECT_EQ(selection, c.chosen);
    }
}

// After the choice: the title from y = 30 to 58, the amplitude box 10 pixels under it and the
// mass box 20 under that; the length's entry 35 rows under the mass box.
TEST_F(SwingChoices, BoxesOfTheChoiceUnderTheTitle) {
    script("pause 0 Down Enter");
    std::int16_t selection = swing::FIRST_AMPLITUDE_ROW;
    const swing::amplitude_choice chosen = swing::choose_amplitude(selection);
    EXPECT_EQ(chosen.entry_top, 132 + 35);
    const auto p = live_page(0);
    // The grey bands fix the spacing: the title ends on 58 and the amplitude box starts on 68, it
    // ends on 90 and the mass box starts on 110.
    EXPECT_TRUE(area_is(p, 0, 59, 639, 67, 7));
    EXPECT_TRUE(area_is(p, 0, 91, 639, 109, 7));
    EXPECT_TRUE(screen_check::area_has_other_than(p, 0, 68, 639, 90, 7)) << "the amplitude box";
    EXPECT_TRUE(screen_check::area_has_other_than(p, 0, 110, 639, 132, 7)) << "the mass box";
    EXPECT_TRUE(area_is(p, 0, 133, 639, 349, 7)) << "the menu gone";
}

TEST(SwingLengthRefusal, TwoRowsForALengthOutsideItsRange) {
    // Both limits, 0.1 and 2.0, are themselves accepted; an empty result means no refusal.
    for (float length : {0.1f, 1.0f, 2.0f})
        EXPECT_TRUE(swing::length_refusal(length).empty()) << length;
    for (float length : {0.0f, 0.09f, 2.01f, -1.0f}) {
        const auto rows = swing::length_refusal(length);
        // Must stop the test on a wrong size, because rows[0] is read next.
        ASSERT_EQ(rows.size(), 2u) << length;
        EXPECT_EQ(rows[0].text_view(), "Длина нити введена неверно"_cp.view());
    }
}

TEST_F(SwingChoices, IntroductionWaitsForAKey) {
    script("pause 0 Enter");
    test_support::screenshot_dir shots;
    swing::show_introduction();
    EXPECT_EQ(shots.keys_read(), 1);
    const auto p = shots.before_key(1);
    EXPECT_TRUE(area_is(p, 0, 0, 639, 29, 7));
    EXPECT_TRUE(screen_check::area_has_other_than(p, 0, 30, 639, 58, 7)) << "the title";
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7));
}

} // namespace
