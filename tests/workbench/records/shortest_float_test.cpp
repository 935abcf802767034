/*
 * Compares the printf-based shortest float text with std::to_chars, first on chosen values and
 * then on a sweep of bit patterns.
 */
#include "workbench/records/shortest_float.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Without a format or precision, to_chars gives the fewest digits that read back as the same
// float. It writes no terminating zero, so the string is cut at end.ptr.
std::string by_to_chars(float value) {
    std::array<char, 32> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), end.ptr);
}

float from_bits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The browser edition's text must be the native one to the byte, so exports of both agree.
TEST(ShortestFloat, PrintfTextEqualsToChars) {
    // Includes negative zero, whose sign must survive, the smallest subnormal and the largest
    // finite float. 0.30000001f rounds to the same float as 0.3f, so its text is "0.3".
    const float cases[] = {
        0.0f,   -0.0f,         1.0f,       -1.0f,       0.1f,      9.81f,
        -8.69f, 100.0f,        1e5f,       123456.f,    1234567.f, 1e7f,
        1e10f,  3.5e-5f,       1e-7f,      0.001f,      0.0001f,   1.17549435e-38f,
        1e-45f, 3.4028235e38f, 16777216.f, 0.30000001f, 2.39f,     1.2e-3f};
    for (float value : cases)
        EXPECT_EQ(processing::shortest_float_text_by_printf(value), by_to_chars(value))
            << "for " << by_to_chars(value);
    // A sweep over the bit patterns of every magnitude.
    int differences = 0;
    // Stops short of 0x7F800000, the pattern of infinity, and gives up after about five
    // differences to keep a broken run readable.
    for (std::uint32_t bits = 1; bits < 0x7F800000u && differences < 5; bits += 0x00012345u) {
        float value = from_bits(bits);
        for (float v : {value, -value}) {
            std::string got = processing::shortest_float_text_by_printf(v);
            if (got != by_to_chars(v)) {
                ++differences;
                ADD_FAILURE() << got << " against " << by_to_chars(v);
            }
        }
    }
}

} // namespace
