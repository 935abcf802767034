/*
 * Adds the numbers 1 to 21 to one kept_series and checks it at each stage, so every stage rests on
 * the entries added before it.
 */
#include <gtest/gtest.h>

#include "works/series/kept_series.h"

namespace {

TEST(KeptSeries, KeepsTheLastTwentyOldestFirstAndShowsTheLastEight) {
    lab::kept_series<int> series;
    EXPECT_TRUE(series.empty());
    EXPECT_TRUE(series.last(8).empty());
    for (int i = 1; i <= 5; ++i)
        series.add(i);
    ASSERT_EQ(series.entries().size(), 5u);
    // Asking for more entries than there are gives those there are.
    EXPECT_EQ(series.last(8).size(), 5u);
    EXPECT_EQ(series.last(8).front(), 1);
    for (int i = 6; i <= 21; ++i)
        series.add(i);
    ASSERT_EQ(series.entries().size(), 20u);
    EXPECT_EQ(series.entries().front(), 2) << "the first experiment is gone";
    EXPECT_EQ(series.entries().back(), 21);
    // Of 2..21 the last eight are 14..21, still oldest first.
    const auto shown = series.last(8);
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.front(), 14);
    EXPECT_EQ(shown.back(), 21);
    series.clear();
    EXPECT_TRUE(series.empty());
}

} // namespace
