/*
 * Creates a labelled number box, changes its number and removes it, comparing whole screens. The
 * create call works out the window's edges and the x of the number; later calls need both back
 * unchanged, since an update repaints just the number's place.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit_test::kit_screen;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;
using screen_check::same_picture;

// Fill 1, text 14, mark 12, border 15; restore 7 or another colour.
constexpr kit::box_colours colours(std::int16_t restore = 7) {
    return {.fill = 1, .text = 14, .mark = 12, .border = 15, .restore = restore};
}

std::vector<int> edges(const kit::window_record& w) {
    return {w.x1, w.y1, w.x2, w.y2};
}

TEST_F(kit_screen, ValueReadoutUpdatesOnlyItsNumber) {
    const kit::marked_text label = kit::make_row("V$ = "_cp, "0");
    const kit::marked_text unit = kit::make_row("м/с"_cp);
    auto create = [&](float value) {
        fill_screen(7);
        kit::window_record w = kit::window_record::at(100, 50, 6, 4);
        std::int16_t number_x = 0;
        kit::value_readout(label, unit, w, "%9.2e", value, colours(), kit::readout_mode::create,
                           number_x);
        return std::pair{w, number_x};
    };
    auto [w, number_x] = create(7.0f);
    const picture direct = live_page(0);
    EXPECT_EQ(number_x, 100 + 6 + kit::text_width("V$ = "));
    // label, number of 9, blank, unit: 5 + 9 + 1 + 3 characters between the margins.
    EXPECT_EQ(edges(w), (std::vector<int>{100, 50, 100 + 12 + 8 * 18, 50 + 8 + 14 + 7}));
    EXPECT_TRUE(screen_check::area_has_other_than(direct, number_x, 54, number_x + 71, 67, 1));

    // The box lands in the same place, so w and number_x from the first create still fit.
    // -2.50e+00 fills all nine places while 7.00e+00 leaves the first one blank, so a minus sign
    // not wiped by the update would make the screens differ.
    create(-2.5f);
    kit::value_readout(label, unit, w, "%9.2e", 7.0f, colours(), kit::readout_mode::update,
                       number_x);
    EXPECT_TRUE(same_picture(live_page(0), direct));

    kit::value_readout(label, unit, w, "%9.2e", 7.0f, colours(3), kit::readout_mode::remove,
                       number_x);
    EXPECT_TRUE(area_is(live_page(0), w.x1, w.y1, w.x2, w.y2, 3));
}

} // namespace
