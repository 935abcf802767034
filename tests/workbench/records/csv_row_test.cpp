/*
 * Checks the text that a chained row builder produces for one CSV line. Text fields are compared
 * with the exact expected bytes and then parsed back by the test reader, while floats are parsed
 * back with strtof and compared by their bits. Values that are not finite must come out as empty
 * fields.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "support/csv_reader.h"
#include "workbench/records/csv_row.h"

namespace {

using processing::csv_row;

TEST(CsvRow, QuotesOnlyTheFieldsThatNeedIt) {
    struct text_case {
        const char* field;
        const char* written;
    };
    const text_case cases[] = {
        {"free_fall", "free_fall"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"Объект - шар", "Объект - шар"},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(c.field);
        // The number after the text shows that the separator stays outside the closing quote.
        const std::string line = csv_row().text(c.field).number(std::int64_t{7}).line();
        EXPECT_EQ(line, std::string(c.written) + ",7\n");
        const auto records = test_support::read_csv(line);
        // A line break inside quotes must not split the record in two.
        ASSERT_EQ(records.size(), 1u);
        ASSERT_EQ(records[0].size(), 2u);
        EXPECT_EQ(records[0][0], c.field);
    }
}

// Each float is written so that a reader gets back the very same single-precision value, with
// '.' as the decimal point; what the lab could not compute is an empty field.
TEST(CsvRow, FloatsComeBackBitForBit) {
    const float values[] = {0.0f,  -0.0f,   0.1f,     0.204f, -4.836189f,  9.81f,
                            1e-7f, 3.4e38f, 1.5e-45f, 0.8f,   123456789.0f};
    for (float v : values) {
        const std::string line = csv_row().number(v).line();
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find(','), std::string::npos);
        const float back = std::strtof(line.c_str(), nullptr);
        // Comparing bits tells -0.0f from 0.0f, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v));
    }
    // Three commas separate four fields: NaN, infinity and the explicit empty one leave nothing
    // between them, and 1.5 follows.
    EXPECT_EQ(csv_row()
                  .number(std::numeric_limits<float>::quiet_NaN())
                  .number(std::numeric_limits<float>::infinity())
                  .empty()
                  .number(1.5f)
                  .line(),
              ",,,1.5\n");
}

} // namespace
