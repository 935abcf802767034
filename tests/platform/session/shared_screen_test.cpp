#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/command.h"
#include "platform/raster/capture.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "session_support.h"
#include "support/file_text.h"

namespace {

using session_test::child;

// The first pixel of the PNG whose palette index differs from the expected one, or "" when all
// agree.
std::string first_difference(const std::string& png, int (*expected)(int x, int y)) {
    std::vector<std::uint8_t> indices;
    int width = 0, height = 0;
    // An unreadable file also gives a non-empty text, so the comparison with "" fails with the
    // reason.
    if (!plat::read_png(png, indices, width, height)) return "cannot read " + png;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (indices[std::size_t(y) * width + x] != expected(x, y))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                       std::to_string(indices[std::size_t(y) * width + x]) + ", expected " +
                       std::to_string(expected(x, y));
    return "";
}

// The window's title is the lab's; a started program that names its work adds the work's name
// while its screen is shown, and the starting program's title comes back when it ends.
TEST(SharedScreen, TheTitleNamesTheLabAndTheWorkOfTheProgramShown) {
    auto dir = session_test::fresh_directory("titles");
    plat::set_video_mode();
    const std::string lab = "Механическая лаборатория";
    EXPECT_EQ(std::string(plat::detail::screen_block().title), lab);
    const std::string seen = (dir / "title.txt").string();
    ASSERT_EQ(plat::run_command(child + " work " + seen + " Свободное"), 0);
    EXPECT_EQ(test_support::read_text(seen), lab + " - Свободное\n");
    EXPECT_EQ(std::string(plat::detail::screen_block().title), lab);
    plat::restore_video_mode();
    std::filesystem::remove_all(dir);
}

TEST(SharedScreen, StartedProgramDrawsIntoTheParentsScreen) {
    auto dir = session_test::fresh_directory("shared_screen");
    session_test::use_environment({{"LAB_SCREENSHOTS", dir.string()}});
    plat::set_video_mode();
    plat::set_colour(4);
    plat::bar(0, 0, 9, 9);
    // Taken before the child starts, so that the later difference of one is the child's
    // screenshot.
    std::uint32_t shots = plat::detail::screen_block().screenshot_count;

    EXPECT_EQ(plat::run_command(child + " draw 14"), 3);
    EXPECT_TRUE(plat::video_mode_set()) << "the started program leaves the mode set";
    std::string png = (dir / "parent.png").string();
    ASSERT_TRUE(plat::write_png(png));
    EXPECT_EQ(first_difference(png,
                               [](int x, int y) {
                                   // The parent's square in colour 4 must survive next to the
                                   // child's bar in colour 14, which shows that the child did not
                                   // clear the screen.
                                   if (x < 10 && y < 10) return 4;
                                   return x >= 100 && x <= 199 && y >= 50 && y <= 99 ? 14 : 0;
                               }),
              "");
    EXPECT_EQ(plat::detail::screen_block().screenshot_count, shots + 1)
        << "the child's closing screenshot is counted in the session's sequence";
    char name[32];
    std::snprintf(name, sizeof name, "%05u-child.png", unsigned(shots + 1));
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;

    // Without the graphics mode a started program makes a screen of its own.
    plat::restore_video_mode();
    EXPECT_EQ(plat::run_command(child + " draw 2"), 3);
    // Indexed [y][x]: pixel (100,50) is the corner of the first child's bar and must not have
    // turned to 2.
    EXPECT_EQ(plat::detail::screen_block().pages[0][50][100], 14);
    session_test::use_environment({{"LAB_SCREENSHOTS", ""}});
    std::filesystem::remove_all(dir);
}

} // namespace

// Under a limit on the size of files below the screen's, the memory file that holds it cannot be
// sized: the program says so in one line and ends with status 2 before it begins.
TEST(SharedScreen, AScreenMemoryThatCannotBeMadeIsSaidWithStatus2) {
    auto dir = session_test::fresh_directory("no_screen");
    const std::string err = (dir / "err.txt").string();
    const std::string line = "LAB_VIDEO=headless prlimit --fsize=800000 timeout -k 5 60 '" + child +
                             "' exit 0 2>'" + err + "'";
    const int status = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_EQ(session_test::read_text(err),
              "child: cannot size the screen memory of " +
                  std::to_string(sizeof(plat::detail::screen_memory)) + " bytes: File too large\n");
    std::filesystem::remove_all(dir);
}
