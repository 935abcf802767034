/*
 * Checks the text block that processing::report_text builds from rows of result tables, together
 * with the statistics it returns. Each test fills a results_fixture, passes its tables with a row
 * count, the header lines, the described work and the work written last, and then inspects the
 * block. Two tests compare the whole block with stored files; the others look at its start, its
 * end or single lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "workbench/described_works.h"
#include "workbench/results_fixture.h"
#include "workbench/steps/report_text.h"

namespace {

// A failed read is reported with the file's name but does not stop the test, which goes on to
// compare whatever bytes holds.
std::string fixture(const char* name) {
    std::string bytes;
    EXPECT_TRUE(plat::read_whole_file(std::string(TEST_DATA_DIR) + "/" + name, bytes)) << name;
    return bytes;
}

// The text as text mode puts it on disk.
std::string on_disk(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The '\r' goes in before each '\n', so "a\nb" becomes "a\r\nb". The input must have bare
        // '\n' endings, since an existing "\r\n" would come out as "\r\r\n".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Both shown as UTF-8, so that a failure is readable.
void expect_same_text(const std::string& written, const std::string& expected) {
    EXPECT_EQ(plat::cp866_to_utf8(written), plat::cp866_to_utf8(expected));
    EXPECT_EQ(written, expected) << "bytes differ";
}

const std::string_view free_fall_header = " Объект - шар  ( m=0.0100 кг)"_cp;

TEST(ReportText, FreeFallBlockWithBlankVelocityCells) {
    results_fixture f;
    f.set(0, {1, 1.0f, 9.7f});
    f.set(1, {1, 1.1f, 9.9f});
    auto block =
        processing::report_text(f.tables(), 2, free_fall_header, {}, described_work(0), nullptr);
    expect_same_text(on_disk(block.text), fixture("report_free_fall.dat"));
    // The statistics take the second number of each row: 9.7 and 9.9 give the mean 9.8, and
    // sqrt((0.01 + 0.01) / (2 - 1)) = 0.141421.
    EXPECT_FLOAT_EQ(block.statistics.displacement.mean, 9.8f);
    EXPECT_NEAR(block.statistics.displacement.rms, 0.141421f, 1e-6f);
    EXPECT_EQ(block.statistics.velocity.count, 0);
    EXPECT_FALSE(block.statistics.friction.has_value());
}

TEST(ReportText, SlidingBlockWithTheFrictionColumn) {
    results_fixture f;
    f.set(0, {1, 0.21f, 0}, {1, 0.19f, 0}, {1, 0.41f, 0});
    // No displacement value in this experiment: its cell is 39 blanks.
    f.set(1, {0, 0, 0}, {1, 0.2f, 0}, {0, 0, 0});
    f.set(2, {1, 0.23f, 0}, {0, 0, 0}, {1, 0.45f, 0});
    auto block =
        processing::report_text(f.tables(), 3, " Объект - брусок  #=30.0 град  a$$$$=3.21 м/с%%"_cp,
                                " Скольжение"_cp, described_work(2), nullptr);
    expect_same_text(on_disk(block.text), fixture("report_sliding.dat"));
    // Stops the test here when there is no friction value, because the next line dereferences it.
    // The mean skips the unused second row: (0.41 + 0.45) / 2 = 0.43.
    ASSERT_TRUE(block.statistics.friction.has_value());
    EXPECT_FLOAT_EQ(block.statistics.friction->mean, 0.43f);
}

TEST(ReportText, TitleOnlyWhenTheKindChanges) {
    results_fixture f;
    f.set(0, {1, 1.0f, 9.7f});
    const std::string title = std::string(" СВОБОДНОЕ ПАДЕНИЕ ТЕЛА "_cp) + " \n";
    const std::string object_line = std::string(free_fall_header) + " \n";
    struct title_case {
        std::int16_t kind;
        std::int16_t last_written_kind;
        std::string start; // what the block begins with
    };
    const std::string rolling_title = std::string(" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp) +
                                      " \n" + std::string(" Скатывание"_cp) + " \n \n";
    // A block without a title must start directly with the object line, so comparing the prefix
    // also proves the title absent. The pair {1, 2} shows that moving between the two inclined
    // plane works counts as a change.
    const title_case cases[] = {
        {0, -1, title + object_line}, {0, 0, object_line},
        {0, 1, title + object_line},  {1, -1, rolling_title + object_line},
        {1, 1, object_line},          {1, 2, rolling_title + object_line},
        {2, 2, object_line},
    };
    for (const auto& c : cases) {
        auto block = processing::report_text(f.tables(), 1, free_fall_header, " Скатывание"_cp,
                                             described_work(c.kind), last_of(c.last_written_kind));
        EXPECT_EQ(plat::cp866_to_utf8(block.text.substr(0, c.start.size())),
                  plat::cp866_to_utf8(c.start))
            << "kind " << c.kind << " after " << c.last_written_kind;
    }
}

TEST(ReportText, SingleRowHasZeroErrorAndTenRowsAreNumbered) {
    results_fixture f;
    // All ten displacement rows hold 2.0, so their deviations are zero. Only the tenth velocity
    // row is marked used, which tests n = 1, where dividing by n - 1 would divide by zero.
    for (int i = 0; i < 10; ++i)
        f.set(i, {1, 2.0f, 0}, {std::int16_t(i == 9 ? 1 : 0), 2.5f, 0});
    auto block =
        processing::report_text(f.tables(), 10, "x", {}, described_work(1), &described_work(1));
    const std::string row_10 = std::string(" 10           g= 2.00e+00 м/с**2                 "
                                           "          g= 2.50e+00 м/с**2                  \n"_cp);
    EXPECT_NE(block.text.find(row_10), std::string::npos) << plat::cp866_to_utf8(block.text);
    EXPECT_NE(block.text.find("Число проведенных экспериментов 10  \n"_cp), std::string::npos);
    const std::string errors = std::string("     deltaa =  0.00e+00 м/с**2              "
                                           "     deltaa =  0.00e+00 м/с**2               \n"_cp);
    EXPECT_TRUE(block.text.ends_with(errors)) << plat::cp866_to_utf8(block.text);
}

} // namespace
