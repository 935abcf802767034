/*
 * Runs each row of one table through both rounding functions, which overwrite the float they are
 * handed, so each call starts from a fresh copy of the row's value.
 */
#include <gtest/gtest.h>

#include "plotter/axis_rounding.h"

namespace {

struct rounding_case {
    float value;
    int decimals;
    float down; // round_down_decimals
    float five; // round_to_five_units
};

TEST(AxisRounding, DecimalsAndFiveUnits) {
    // Negative whole values still drop a unit: -3 gives -4 and -5 gives -6, while five-unit
    // rounding leaves -5 alone. With one decimal, five units are 0.5.
    const rounding_case cases[] = {
        {3.75f, 0, 3.0f, 0.0f},   {12.5f, 0, 12.0f, 10.0f},    {0.75f, 1, 0.7f, 0.5f},
        {0.11f, 1, 0.1f, 0.0f},   {-3.25f, 0, -4.0f, -5.0f},   {-3.0f, 0, -4.0f, -5.0f},
        {-5.0f, 0, -6.0f, -5.0f}, {-10.5f, 0, -11.0f, -15.0f}, {-0.5f, 1, -0.6f, -0.5f},
        {0.0f, 2, 0.0f, 0.0f},    {0.0232f, 2, 0.02f, 0.0f},   {0.375f, 2, 0.37f, 0.35f},
    };
    for (const auto& c : cases) {
        float down = c.value;
        plotter::round_down_decimals(down, c.decimals);
        EXPECT_FLOAT_EQ(down, c.down)
            << "round_down_decimals(" << c.value << ", " << c.decimals << ")";
        float five = c.value;
        plotter::round_to_five_units(five, c.decimals);
        EXPECT_FLOAT_EQ(five, c.five)
            << "round_to_five_units(" << c.value << ", " << c.decimals << ")";
    }
}

} // namespace
