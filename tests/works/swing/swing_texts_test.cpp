#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "works/swing/swing_texts.h"

namespace {

// The header's mask marks the word маятник, m, L and the angle symbol of the formatted line,
// whatever the length and the amplitude.
TEST(SwingTexts, HeaderMarksFallOnItsSymbols) {
    for (double degrees : {5.0, 60.0}) {
        char text[100];
        std::snprintf(text, sizeof text, swing::HEADER_FORMAT.c_str(), 0.05, 1.25, degrees);
        const std::string_view line(text);
        const std::string_view mark(swing::HEADER_MARK);
        ASSERT_LE(mark.size(), line.size());
        std::string marked;
        for (std::size_t i = 0; i < mark.size(); ++i)
            if (mark[i] != ' ') {
                EXPECT_EQ(mark[i], line[i]) << "position " << i;
                marked += line[i];
            }
        EXPECT_EQ(marked, std::string("маятник"_cp) + "mL#");
    }
}

} // namespace
