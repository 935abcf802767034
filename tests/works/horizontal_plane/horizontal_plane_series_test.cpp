/*
 * Checks how the series of runs is turned into table cells and plot points. An entry holds the
 * speed, the distance, the set coefficient and three results, each with its error and a flag
 * telling whether it was typed. That flag decides both whether a cell is filled and whether the
 * entry yields a point.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/raster/cp866.h"
#include "works/horizontal_plane/horizontal_plane_series.h"

namespace {

namespace hp = lab::horizontal_plane;

// Cells hold CP866 text, so literals with Cyrillic letters are converted before comparing; pure
// ASCII ones are the same in both encodings.
std::string cp(const char* utf8) {
    return plat::utf8_to_cp866(utf8).value();
}

TEST(HorizontalPlaneSeries, TableRowWithEmptyCellsForWhatWasNotTyped) {
    const hp::plane_entry typed{
        2.0f, 1.0204f, 0.20f, {0.205f, 0.01f, true}, {0.19f, 0.02f, true}, {0.392f, 0.003f, true}};
    const auto row = hp::table_row(typed);
    EXPECT_EQ(row[0].text, cp(" V$=2.00 м/с, s=1.020 м"));
    EXPECT_EQ(row[0].specials, "0");
    EXPECT_EQ(row[1].text, "##$=2.05e-01%");
    EXPECT_EQ(row[1].specials, "mu1");
    EXPECT_EQ(row[2].text, "##$=1.90e-01%");
    EXPECT_EQ(row[2].specials, "mu2");
    EXPECT_EQ(row[3].text, cp("F$$=3.92e-01 Н%"));
    EXPECT_EQ(row[4].text, " ##=0.20");
    for (const auto& cell : row)
        EXPECT_TRUE(cell.filled);

    // The typed result has a zero error and still fills its cell: the flag counts, not the
    // numbers.
    const hp::plane_entry velocity_only{1.0f, 0.26f, 0.20f, {}, {0.2f, 0, true}, {}};
    const auto partial = hp::table_row(velocity_only);
    EXPECT_FALSE(partial[1].filled);
    EXPECT_TRUE(partial[2].filled);
    EXPECT_FALSE(partial[3].filled);
}

TEST(HorizontalPlaneSeries, PlotPointsAndTheTheorysSlope) {
    hp::plane_series series;
    series.add({1.0f, 0.26f, 0.20f, {0.21f, 0.01f, true}, {}, {}});
    series.add({2.0f, 1.03f, 0.20f, {}, {0.19f, 0.02f, true}, {}});
    series.add({3.0f, 2.29f, 0.20f, {0.2f, 0.0f, true}, {0.2f, 0.01f, true}, {}});
    const auto s = hp::distance_points(series);
    ASSERT_EQ(s.size(), 3u);
    // The distance is plotted against the speed squared, so 2.0 lands on x = 4.0 and the theory is
    // a straight line of slope 1 / (2 mu g).
    EXPECT_FLOAT_EQ(s[1].x, 4.0f);
    EXPECT_FLOAT_EQ(s[1].y, 1.03f);
    EXPECT_FALSE(s[1].has_error);
    EXPECT_NEAR(hp::distance_slope(0.20f), 1 / (2 * 0.2 * 9.8), 1e-6);
    // The second entry has no displacement result and is skipped, so the next point is at speed 3.
    const auto by_displacement = hp::mu_points(series, hp::mu_source::displacement);
    ASSERT_EQ(by_displacement.size(), 2u);
    EXPECT_FLOAT_EQ(by_displacement[0].x, 1.0f);
    EXPECT_FLOAT_EQ(by_displacement[0].error, 0.01f);
    EXPECT_FLOAT_EQ(by_displacement[1].x, 3.0f);
    const auto by_velocity = hp::mu_points(series, hp::mu_source::velocity);
    ASSERT_EQ(by_velocity.size(), 2u);
    EXPECT_FLOAT_EQ(by_velocity[0].y, 0.19f);
    EXPECT_TRUE(by_velocity[0].has_error);
}

} // namespace
