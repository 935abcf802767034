/*
 * Checks how a finished experiment is turned into a table row and into plot points. An entry holds
 * the spring, the arrangement, the expected stiffness and three typed results, from the extension,
 * the intervals and the energy; a result left as {} counts as not typed. Both outputs depend on
 * that flag: the table leaves the cell unfilled, the plot leaves the point out.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/raster/cp866.h"
#include "works/hooke/hooke_series.h"

namespace {

namespace hk = lab::hooke;
using hk::arrangement;

// Cells hold CP866 text while this source is UTF-8, so expected strings are converted first.
// value() throws if the conversion fails, which ends the test with an error instead of comparing
// garbage.
std::string cp(const char* utf8) {
    return plat::utf8_to_cp866(utf8).value();
}

TEST(HookeSeries, TableRowNamesTheSpringAndArrangement) {
    struct row_case {
        int spring;
        arrangement kind;
        float k_eff;
        const char* first;
    };
    // The spring is stored from 0 and shown from 1. The three $ in the text match the three
    // characters of the cell's specials.
    const row_case cases[] = {
        {0, arrangement::single, 10, " 1 одна, k$$$= 10.0 Н/м,"},
        {1, arrangement::series, 10, " 2 посл., k$$$= 10.0 Н/м,"},
        {2, arrangement::parallel, 80, " 3 пар., k$$$= 80.0 Н/м,"},
    };
    for (const auto& c : cases) {
        // Only the extension's result is typed here, so cells 2 and 3 stay unfilled, yet cell 2
        // already carries its index.
        const hk::spring_entry e{c.spring, c.kind, c.k_eff, 0.02f, {c.k_eff, 0.1f, true}, {}, {}};
        const auto row = hk::table_row(e);
        EXPECT_EQ(row[0].text, cp(c.first));
        EXPECT_EQ(row[0].specials, cp("эфф"));
        EXPECT_TRUE(row[1].filled);
        EXPECT_FALSE(row[2].filled);
        EXPECT_FALSE(row[3].filled);
        EXPECT_EQ(row[2].specials, "2");
    }
    const hk::spring_entry typed{1,
                                 arrangement::single,
                                 20,
                                 0.02f,
                                 {20.4f, 0.1f, true},
                                 {19.5f, 0.5f, true},
                                 {21.0f, 0.0f, true}};
    const auto row = hk::table_row(typed);
    EXPECT_EQ(row[1].text, cp("k$= 2.04e+01 Н/м%"));
    EXPECT_EQ(row[1].specials, "1");
    EXPECT_EQ(row[2].text, cp("k$= 1.95e+01 Н/м%"));
    EXPECT_EQ(row[3].text, cp("k$= 2.10e+01 Н/м%"));
    EXPECT_EQ(row[3].specials, "3");
}

TEST(HookeSeries, PlotPointsOfEachProcessingAgainstKEff) {
    hk::spring_series series;
    series.add({1, arrangement::single, 20, 0.02f, {20.4f, 0.1f, true}, {}, {21.0f, 0.3f, true}});
    series.add({1, arrangement::series, 10, 0.02f, {10.1f, 0.2f, true}, {9.7f, 0.4f, true}, {}});
    const auto extension = hk::k_points(series, hk::k_source::extension);
    ASSERT_EQ(extension.size(), 2u);
    EXPECT_FLOAT_EQ(extension[0].x, 20);
    EXPECT_FLOAT_EQ(extension[1].y, 10.1f);
    EXPECT_FLOAT_EQ(extension[1].error, 0.2f);
    const auto intervals = hk::k_points(series, hk::k_source::intervals);
    // The first entry has no intervals result, so the only point comes from the second entry and
    // its x is 10, not 20.
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_FLOAT_EQ(intervals[0].x, 10);
    const auto energy = hk::k_points(series, hk::k_source::energy);
    ASSERT_EQ(energy.size(), 1u);
    EXPECT_FLOAT_EQ(energy[0].y, 21.0f);
}

} // namespace
