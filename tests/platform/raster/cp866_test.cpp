#include <gtest/gtest.h>

#include "platform/raster/cp866.h"

namespace {

// The conversion happens at compile time: these are constant expressions.
constexpr auto exit_row = "Выход<ESC>"_cp;
// Five Cyrillic letters and the five characters of <ESC>; in UTF-8 the same text takes 15 bytes.
static_assert(exit_row.size() == 10);
static_assert(exit_row.view()[0] == '\x82' && exit_row.view()[5] == '<');
static_assert(""_cp.size() == 0);

TEST(Cp866, CompileTimeBytesOfEveryRange) {
    struct {
        plat::cp866_text<1> text;
        unsigned char byte;
    } cases[] = {
        {"А"_cp, 0x80}, {"Я"_cp, 0x9F}, {"а"_cp, 0xA0}, {"п"_cp, 0xAF}, {"р"_cp, 0xE0},
        {"я"_cp, 0xEF}, {"Ё"_cp, 0xF0}, {"ё"_cp, 0xF1}, {"░"_cp, 0xB0}, {"═"_cp, 0xCD},
        {"╬"_cp, 0xCE}, {"▀"_cp, 0xDF}, {"№"_cp, 0xFC}, {"A"_cp, 0x41}, {"~"_cp, 0x7E},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned char>(c.text.view()[0]), c.byte) << int(c.byte);
}

TEST(Cp866, RoundTripThroughUtf8) {
    std::string utf8 = "Нажмите F10 для выхода: ╔═╗ ё №";
    auto bytes = plat::utf8_to_cp866(utf8);
    ASSERT_TRUE(bytes.has_value());
    // One byte for each of the 31 characters.
    EXPECT_EQ(bytes->size(), 31u);
    EXPECT_EQ(plat::cp866_to_utf8(*bytes), utf8);
}

TEST(Cp866, RefusesWhatThePageLacks) {
    // Besides characters the page lacks and cut sequences: sequences longer than their code point
    // needs (code page 866's "рАБ" reads as one, for U+0001), a surrogate, a code point past
    // U+10FFFF.
    for (std::string bad : {"€", "ŋ", "\xD0", "\xFF\xFE", "a\xE2\x82", "\xE0\x80\x81", "\xC1\xBF",
                            "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(plat::utf8_to_cp866(bad).has_value()) << bad;
}

TEST(Cp866, OutsideTextIsUtf8WhenItCanBeAndCodePage866Otherwise) {
    const struct {
        std::string text, cp866;
    } cases[] = {
        {"C:\\WORK", "C:\\WORK"},
        {"C:\\РАБОТА", std::string("C:\\"_cp.view()) + std::string("РАБОТА"_cp.view())},
        {std::string("C:\\работа"_cp.view()), std::string("C:\\работа"_cp.view())},
        {std::string("рАБ"_cp.view()), std::string("рАБ"_cp.view())},
        {"€", "€"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::outside_text_to_cp866(c.text), c.cp866) << c.text;
}

} // namespace
