#include <gtest/gtest.h>

#include "platform/session/random.h"

TEST(Random, ClassicGeneratorSequence) {
    // The first values of the C library's generator seeded with 1.
    plat::seed_random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(plat::next_random(), value);
    plat::seed_random(1);
    EXPECT_EQ(plat::next_random(), 41);
}
