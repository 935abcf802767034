#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/session/bell.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/detail/screen_memory.h"

namespace {

// Headless the bell only counts: no tone, and not a byte on the terminal (a BEL there would be
// the program writing to a console it does not own).
TEST(Bell, HeadlessCountsAndWritesNothing) {
    plat::detail::fresh_machine();
    plat::detail::screen_block().window_open = 0;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    plat::beep();
    plat::beep();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(plat::bells_rung(), 2);
    EXPECT_EQ(plat::bells_sounded(), 0);
    plat::detail::fresh_machine();
    EXPECT_EQ(plat::bells_rung(), 0) << "a fresh machine has rung no bell";
}

// While a window is shown the bell sounds through the audio device (SDL's silent dummy device
// here); a second bell rung while the first still plays is counted but not heaped up.
TEST(Bell, SoundsWhileAWindowIsShown) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::detail::fresh_machine();
    plat::detail::screen_block().window_open = 1;
    plat::beep();
    const int first = plat::bells_sounded();
    plat::beep();
    plat::detail::screen_block().window_open = 0;
    unsetenv("SDL_AUDIODRIVER");
    if (first == 0) GTEST_SKIP() << "no audio device opens here";
    EXPECT_EQ(plat::bells_rung(), 2);
    EXPECT_EQ(plat::bells_sounded(), 1);
}

} // namespace
