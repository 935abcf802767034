#include <gtest/gtest.h>

#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/impact/impact_series.h"

namespace {

using lab::impact_column;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;

constexpr lab::impact_masses masses{0.1f, 0.2f};

// An experiment whose rows say v1 = 0.5 and u1, u2 as given (the same row twice: no spread).
lab::impact_series_entry entry(float m2, float u1, float u2) {
    const lab::impact_row rows[] = {{0.5f, u1, u2}, {0.5f, u1, u2}};
    return lab::impact_entry(rows, {0.1f, m2});
}

TEST(ImpactSeries, EntriesKeepEachColumnsStatisticsAndTheLastTwenty) {
    const lab::impact_row rows[] = {{0.5f, -0.05f, 0.3f}, {0.52f, {}, {}}};
    const lab::impact_series_entry e = lab::impact_entry(rows, masses);
    EXPECT_FLOAT_EQ(e.k, 2.0f);
    EXPECT_EQ(e[impact_column::v1].count, 2);
    EXPECT_FLOAT_EQ(e[impact_column::v1].mean, 0.51f);
    EXPECT_EQ(e[impact_column::u1].count, 1);
    EXPECT_EQ(e[impact_column::restitution].count, 1);
    EXPECT_FLOAT_EQ(e[impact_column::restitution].mean, 0.7f);
    EXPECT_FLOAT_EQ(e[impact_column::u2_ratio].mean, 0.6f);

    lab::impact_series s;
    for (int i = 1; i <= 21; ++i)
        lab::add_impact_entry(s, entry(0.01f * float(i), 0, 0));
    EXPECT_EQ(s.count, 20);
    EXPECT_FLOAT_EQ(s.entries[0].m2, 0.02f);
    EXPECT_FLOAT_EQ(s.entries[19].m2, 0.21f);
}

class ImpactTable : public lab_test::lab_screen {};

// Under a header that ends on row 28: the title box 82..558 x 29..50, then rows 26 pixels high,
// framed white from column 5 to 637, so that the eight cells fit the screen. The second
// experiment typed only v1: its cells from u1 on are blue.
TEST_F(ImpactTable, RowsFitTheScreenAndEmptyCellsAreBlue) {
    lab::impact_series s;
    lab::add_impact_entry(s, entry(0.05f, 0.1f, 0.6f));
    const lab::impact_row only_v1[] = {{0.5f, {}, {}}};
    lab::add_impact_entry(s, lab::impact_entry(only_v1, {0.1f, 0.3f}));
    lab::show_impact_table(s, 29);
    const auto page = live_page(0);
    EXPECT_TRUE(area_is(page, 82, 29, 82, 50, 1));
    EXPECT_TRUE(area_is(page, 81, 29, 81, 50, 7));
    for (const auto& [top, bottom] : {std::pair{51, 76}, std::pair{77, 102}}) {
        EXPECT_TRUE(area_is(page, 5, top, 637, top, 15)) << top;
        EXPECT_TRUE(area_is(page, 5, bottom, 637, bottom, 15)) << top;
        EXPECT_TRUE(area_is(page, 5, top, 5, bottom, 15)) << top;
        EXPECT_TRUE(area_is(page, 637, top, 637, bottom, 15)) << top;
        EXPECT_TRUE(area_is(page, 638, top, 639, bottom, 7)) << top;
        EXPECT_TRUE(area_has_other_than(page, 6, top + 1, 173, bottom - 1, 1)) << top;
    }
    EXPECT_TRUE(area_has_other_than(page, 560, 52, 636, 75, 1)) << "e of the first row";
    EXPECT_TRUE(area_is(page, 174, 78, 636, 101, 1)) << "the second row's empty cells";
    EXPECT_TRUE(area_is(page, 0, 103, 639, 349, 7)) << "nothing below the last row";
}

} // namespace
