/*
 * Dirties the shared screen block as an earlier session would, calls fresh_machine with new
 * settings, and then checks through the key feed and a screenshot that counting starts over. A
 * second call without settings must empty both paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/raster/capture.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"
#include "session_support.h"

namespace {

TEST(FreshMachine, StartsTheSessionsCountsAgainUnderTheSettingsGiven) {
    const auto dir = session_test::fresh_directory("fresh_machine");
    const std::string feed = (dir / "feed.dat").string();
    // Two key-feed records: Enter, then "1".
    std::ofstream(feed, std::ios::binary).write("\x1C\x00\x0D\x00\x02\x00\x31\x00", 8);
    plat::set_video_mode();
    // What an earlier test left behind.
    plat::detail::screen_memory& block = plat::detail::screen_block();
    // Each leftover would show: a kept screenshot count of 7 would not lead to a file named
    // 00001-, and one feed key already read would make the first poll give "1" (0x0231) instead of
    // Enter.
    block.screenshot_count = 7;
    block.feed_keys_read = 1;
    block.session_closing = 1;

    plat::settings s;
    s.screenshots_dir = (dir / "shots").string();
    s.keyboard_feed = feed;
    plat::detail::fresh_machine(s);
    EXPECT_EQ(plat::current_settings().screenshots_dir, s.screenshots_dir);
    EXPECT_FALSE(plat::session_closing());
    EXPECT_EQ(plat::poll_key(), 0x1C0D) << "the feed is read from its first key";
    plat::screenshot_before_key();
    // The loop's check passes on an empty directory, so the files are counted as well.
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "shots")) {
        ++shots;
        EXPECT_EQ(entry.path().filename().string().substr(0, 6), "00001-");
    }
    EXPECT_EQ(shots, 1);

    plat::detail::fresh_machine();
    EXPECT_TRUE(plat::current_settings().screenshots_dir.empty());
    EXPECT_TRUE(plat::current_settings().keyboard_feed.empty());
    plat::restore_video_mode();
    std::filesystem::remove_all(dir);
}

} // namespace
