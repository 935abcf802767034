/*
 * Drives the introduction and the material menu with scripted keys and looks at the screen they
 * leave, then checks the header line that names the chosen material and the masses. The menu
 * reports in two ways: the chosen index through its argument, and the bottom row of its boxes
 * through an optional that is empty after Esc.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/kit.h"
#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/impact/impact_choices.h"

namespace {

using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;

class ImpactChoices : public lab_test::lab_screen {};

// Any key ends the introduction, and the screen is grey again for what follows.
TEST_F(ImpactChoices, IntroductionWaitsForAKey) {
    script("pause 0 \"x\"");
    kit::window_record prompt = {0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    lab::show_impact_introduction(prompt);
    EXPECT_EQ(kit::script_keys_read(), 1);
    EXPECT_TRUE(area_is(live_page(0), 0, 0, 639, 349, 7));
}

// The menu's rows in order, its exit by Esc; a material leaves its two boxes under the title.
TEST_F(ImpactChoices, MaterialMenu) {
    struct menu_case {
        const char* keys;
        std::optional<std::int16_t> material;
    };
    const menu_case cases[] = {
        {"Enter", 0}, {"Down Enter", 1}, {"Down Down Enter", 2}, {"Esc", std::nullopt}};
    for (const menu_case& c : cases) {
        SCOPED_TRACE(c.keys);
        script(std::string("pause 0 ") + c.keys);
        std::int16_t choice = 0;
        const std::optional<std::int16_t> bottom = lab::choose_impact_material(choice);
        EXPECT_EQ(bottom.has_value(), c.material.has_value());
        // After Esc there is no bottom row, so the checks that dereference it must not be reached.
        if (!c.material) continue;
        EXPECT_EQ(choice, *c.material);
        const auto page = live_page(0);
        EXPECT_TRUE(area_has_other_than(page, 0, 30, 639, 52, 7)) << "the title";
        // The returned row is the last one the boxes occupy: the ten rows above it and the row
        // itself hold something not grey, and grey starts right at the next row.
        EXPECT_TRUE(area_has_other_than(page, 0, *bottom - 10, 639, *bottom, 7)) << "the e box";
        EXPECT_TRUE(area_is(page, 0, *bottom + 1, 639, 349, 7)) << "nothing below";
    }
}

TEST(ImpactHeader, TextAndMarks) {
    const kit::marked_text h = lab::impact_header(0, 0.2f);
    EXPECT_EQ(plat::cp866_to_utf8(std::string(h.text_view())),
              " Шары - стальные  ( m$=0.1000 кг, m$=0.2000 кг, v$=0.50 м/с)");
    // One character for each $ in the text, in order, giving m1, m2 and v1.
    EXPECT_EQ(h.specials_view(), "121");
    std::string mark(h.mark_view());
    // The marks are padded with blanks, which are cut so that only positions matter. Each marked
    // word stands in the same column as in the text: eight blanks match the eight characters
    // before the material's name.
    mark.erase(mark.find_last_not_of(' ') + 1);
    EXPECT_EQ(plat::cp866_to_utf8(mark), std::string(8, ' ') + "стальные" + std::string(4, ' ') +
                                             "m$" + std::string(12, ' ') + "m$" +
                                             std::string(12, ' ') + "v$");
    EXPECT_EQ(plat::cp866_to_utf8(std::string(lab::impact_header(2, 0.5f).text_view())),
              " Шары - пластилиновые  ( m$=0.1000 кг, m$=0.5000 кг, v$=0.50 м/с)");
}

} // namespace
