#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/detail/screen_memory.h"
#include "session_support.h"

namespace {

// Headless the bell only counts: no tone, and not a byte on the terminal (a BEL there would be
// the program writing to a console it does not own).
TEST(Bell, HeadlessCountsAndWritesNothing) {
    plat::detail::fresh_machine();
    plat::set_video_mode();
    const int sounded = plat::bells_sounded();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    plat::beep();
    plat::beep();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(plat::bells_rung(), 2);
    EXPECT_EQ(plat::bells_sounded(), sounded);
    plat::restore_video_mode();
    plat::detail::fresh_machine();
    EXPECT_EQ(plat::bells_rung(), 0) << "a fresh machine has rung no bell";
}

// In a window (SDL's dummy display and silent dummy audio device) the bell sounds: the window's
// own program's at once, and a started program's through the program that shows the window. A
// bell rung while a tone still plays is counted but not heaped up.
TEST(Bell, SoundsInTheWindowOfTheSession) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    session_test::use_environment({{"LAB_VIDEO", "window"}, {"LAB_CLOCK", "real"}});
    plat::set_video_mode();
    auto leave = [] {
        plat::restore_video_mode();
        unsetenv("SDL_AUDIODRIVER");
        session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
    };
    if (!plat::detail::screen_block().window_open) {
        leave();
        GTEST_SKIP() << "no SDL window on the dummy driver";
    }
    const int sounded = plat::bells_sounded();
    plat::beep();
    if (plat::bells_sounded() == sounded) {
        leave();
        GTEST_SKIP() << "no audio device opens here";
    }
    plat::beep();
    EXPECT_EQ(plat::bells_rung(), 2);
    EXPECT_EQ(plat::bells_sounded(), sounded + 1) << "the second bell came while the first played";

    plat::wait_until_ms(plat::clock_ms() + 200);
    EXPECT_EQ(plat::run_command(session_test::child + " bell 2"), 0);
    EXPECT_EQ(plat::bells_sounded(), sounded + 3) << "the started program's two bells";
    EXPECT_EQ(plat::bells_rung(), 2) << "counted by the program that rang them";
    leave();
}

} // namespace
