/*
 * Checks the collision's report text and column arithmetic through direct calls, without a screen.
 * One test compares a whole report block with a stored file; the other works out derived columns
 * from a row and the two masses, then their statistics over rows that may lack values.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "works/impact/impact_results.h"

namespace {

using lab::impact_column;
using lab::impact_row;

constexpr lab::impact_masses equal_masses{0.1f, 0.1f};

// The text as text mode puts it on disk.
std::string on_disk(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Text held in memory ends its lines with a bare "\n", while the stored report has "\r\n".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Two full rows of steel balls of equal mass and one with v1 alone, whose derived cells stay
// blank; the means and errors of each column over the rows that have it.
TEST(ImpactResults, ReportBlockByteForByte) {
    const impact_row rows[] = {{0.5f, 0.012f, 0.49f}, {0.49f, 0.013f, 0.48f}, {0.51f, {}, {}}};
    const std::string text = lab::impact_report_text(
        rows, equal_masses, " Шары - стальные  ( m$=0.1000 кг, m$=0.1000 кг, v$=0.50 м/с)"_cp,
        true);
    std::string expected;
    ASSERT_TRUE(plat::read_whole_file(TEST_DATA_DIR "/impact/report_impact.dat", expected));
    // The first comparison is in UTF-8 so that a mismatch can be read in the log; the second
    // decides on the raw bytes.
    EXPECT_EQ(plat::cp866_to_utf8(on_disk(text)), plat::cp866_to_utf8(expected));
    EXPECT_EQ(on_disk(text), expected) << "bytes differ";

    const std::string later = lab::impact_report_text(rows, equal_masses, "header", false);
    // Without the opening part the block starts at the header: six letters, a space, the line end
    // and the next line's leading space make nine characters.
    EXPECT_EQ(later.substr(0, 9), "header \n ");
}

TEST(ImpactResults, DerivedColumnsAndTheirStatistics) {
    const lab::impact_masses masses{0.1f, 0.3f};
    const impact_row full{0.5f, -0.2f, 0.2f};
    struct column_case {
        impact_column column;
        float value;
    };
    // Momentum after is 0.1 * -0.2 + 0.3 * 0.2 = 0.04, the energy ratio 0.016 / 0.025 = 0.64 and
    // restitution (0.2 + 0.2) / 0.5 = 0.8.
    const column_case cases[] = {
        {impact_column::momentum_before, 0.05f},
        {impact_column::momentum_after, 0.04f},
        {impact_column::energy_ratio, (0.1f * 0.04f + 0.3f * 0.04f) / 0.025f},
        {impact_column::restitution, 0.8f},
        {impact_column::u1_ratio, -0.4f},
        {impact_column::u2_ratio, 0.4f},
    };
    for (const column_case& c : cases) {
        SCOPED_TRACE(int(c.column));
        EXPECT_NEAR(*lab::column_value(full, c.column, masses), c.value, 1e-6f);
        // A missing u1 blanks even the momentum before and u2/v1, which do not use it; v1 = 0
        // likewise blanks the momenta, where nothing is divided by it.
        EXPECT_FALSE(lab::column_value({0.5f, {}, 0.2f}, c.column, masses).has_value());
        EXPECT_FALSE(lab::column_value({0.0f, 0.1f, 0.2f}, c.column, masses).has_value());
        const impact_row one[] = {full, {0.5f, {}, {}}};
        const lab::impact_statistics s = lab::column_statistics(one, c.column, masses);
        EXPECT_EQ(s.count, 1);
        EXPECT_NEAR(s.mean, c.value, 1e-6f);
        EXPECT_EQ(s.rms, 0.0f);
    }
    const impact_row none[] = {{{}, {}, {}}};
    // With no values the mean is 0, so only the count tells this from a true zero mean.
    EXPECT_EQ(lab::column_statistics(none, impact_column::v1, masses).count, 0);
    EXPECT_EQ(lab::column_statistics(none, impact_column::v1, masses).mean, 0.0f);
}

} // namespace
