#include "platform/session/program_local.h"

#include <gtest/gtest.h>

#include "platform/session/random.h"

namespace {

// A program started in the same process draws from a generator of its own, unseeded; the starting
// program's sequence goes on after it as if nothing had drawn meanwhile.
TEST(ProgramLocal, AStartedProgramHasFreshStateAndTheStarterKeepsItsOwn) {
    plat::seed_random(1);
    EXPECT_EQ(plat::next_random(), 41);
    plat::detail::enter_program();
    EXPECT_EQ(plat::detail::program_level(), 1u);
    EXPECT_EQ(plat::next_random(), 41) << "the started program's generator is not fresh";
    plat::seed_random(77);
    plat::next_random();
    plat::detail::enter_program();
    EXPECT_EQ(plat::next_random(), 41) << "a program two levels up is not fresh";
    plat::detail::leave_program();
    plat::detail::leave_program();
    EXPECT_EQ(plat::detail::program_level(), 0u);
    EXPECT_EQ(plat::next_random(), 18467) << "the starting program's sequence was disturbed";
    // Started again, the program finds no state of its earlier run.
    plat::detail::enter_program();
    EXPECT_EQ(plat::next_random(), 41);
    plat::detail::leave_program();
    plat::detail::leave_program(); // at the first program: nothing to leave
    EXPECT_EQ(plat::detail::program_level(), 0u);
}

TEST(ProgramLocal, StateIsMadeByItsMakerForEachProgram) {
    int made = 0;
    plat::program_local<int> counter([&] { return ++made * 10; });
    EXPECT_EQ(counter.get(), 10);
    counter.get() = 5;
    plat::detail::enter_program();
    EXPECT_EQ(counter.get(), 20);
    plat::detail::leave_program();
    EXPECT_EQ(counter.get(), 5);
    EXPECT_EQ(made, 2);
}

// Whichever way its state is made, a program started again in the process finds it made afresh,
// and one whose state is gone (its program_local destroyed) is not asked about it any more.
TEST(ProgramLocal, AProgramStartedAgainFindsFreshState) {
    int made = 0;
    plat::program_local<int> by_default;
    plat::program_local<int> by_maker([&] { return ++made * 10; });
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        plat::detail::enter_program();
        EXPECT_EQ(by_default.get(), 0);
        EXPECT_EQ(by_maker.get(), 10 * start);
        EXPECT_EQ(made, start);
        by_default.get() = 7;
        by_maker.get() = 7;
        {
            plat::program_local<int> gone;
            gone.get() = 7;
        }
        plat::detail::leave_program();
    }
    EXPECT_EQ(by_default.get(), 0) << "the first program's own";
    EXPECT_EQ(by_maker.get(), 30);
}

} // namespace
