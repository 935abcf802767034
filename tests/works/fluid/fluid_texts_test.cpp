/*
 * Checks the fluid work's text constants without opening a screen. Compile-time asserts tie the
 * name tables to the model's tables, and one test compares strings in bytes and counts the markers
 * left in formatted box texts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_texts.h"

namespace {

// Names and model entries are paired by index, so an entry added to one table alone stops the
// build.
static_assert(lab::FLUID_LIQUID_NAMES.size() == lab::FLUID_LIQUIDS.size());
static_assert(lab::FLUID_BALL_NAMES.size() == lab::FLUID_BALLS.size());

// The title is the launcher's menu row, byte for byte in code page 866.
TEST(FluidTexts, TheTitleIsTheLaunchersRowAndTheNamesAreOneBytePerLetter) {
    EXPECT_EQ(std::string(lab::FLUID_TITLE),
              "\x20\x84\x82\x88\x86\x85\x8D\x88\x85\x20\x92\x85\x8B\x80\x20\x82\x20\x82\x9F\x87"
              "\x8A\x8E\x89\x20\x86\x88\x84\x8A\x8E\x91\x92\x88");
    // The size is in bytes: a name of 8 Cyrillic letters left in UTF-8 would give 16.
    const struct {
        std::string_view text;
        std::size_t letters;
    } names[] = {{lab::FLUID_LIQUID_NAMES[0], 8},  {lab::FLUID_LIQUID_NAMES[1], 16},
                 {lab::FLUID_LIQUID_NAMES[2], 14}, {lab::FLUID_BALL_NAMES[0], 8},
                 {lab::FLUID_BALL_NAMES[1], 9},    {lab::FLUID_BALL_NAMES[2], 10}};
    for (const auto& n : names)
        EXPECT_EQ(n.text.size(), n.letters) << n.text;
    // Formatted, the markers of each box take one of its specials each.
    const struct {
        std::string_view format, specials;
    } boxes[] = {{lab::FLUID_LIQUID_BOX, lab::FLUID_LIQUID_BOX_SPECIALS},
                 {lab::FLUID_BALL_BOX, lab::FLUID_BALL_BOX_SPECIALS}};
    for (const auto& b : boxes) {
        char text[100];
        std::snprintf(text, sizeof text, std::string(b.format).c_str(), "x", 1.48, 1260.0);
        std::size_t markers = 0;
        // Counted after formatting, when the conversions' own percent signs are gone and only a
        // doubled one leaves a marker.
        for (const char* c = text; *c; ++c)
            markers += *c == '#' || *c == '$' || *c == '%';
        EXPECT_EQ(markers, b.specials.size()) << text;
    }
}

} // namespace
