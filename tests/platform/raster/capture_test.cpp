/*
 * Checks that PNG captures show what is on the displayed page and that failures are reported. The
 * tests draw through the ordinary screen functions, write a picture, and compare the decoded file
 * with the live page or with a plain colour. Drawing page and displayed page are set separately,
 * and the tests keep them different on purpose. Automatic screenshots also depend on the settings
 * taken at program start and on a counter in the session's shared block.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dos/files.h"
#include "platform/raster/capture.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"
#include "support/own_directory.h"
#include "support/screen_check.h"

namespace fs = std::filesystem;

namespace {

// Each test draws between set_video_mode and restore_video_mode, and puts its files below dir_.
class Capture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = own_.path();
        plat::set_video_mode();
    }
    void TearDown() override { plat::restore_video_mode(); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    test_support::own_directory own_;
    fs::path dir_;
};

// Every colour in bands, a few shapes, and different pictures on the two pages.
void draw_test_picture() {
    // Sixteen bands of 40 columns fill the width of 640; the last one covers 600 to 639.
    for (int c = 0; c < 16; ++c) {
        plat::set_colour(c);
        plat::bar(c * 40, 0, c * 40 + 39, 349);
    }
    plat::set_colour(15);
    plat::fill_ellipse(100, 100, 400, 300);
    plat::set_colour(4);
    plat::line(0, 349, 639, 0);
    // The first and the last pixel of the page, in the two corners the line does not touch, so a
    // shifted or cut picture shows.
    plat::put_pixel(639, 349, 9);
    plat::put_pixel(0, 0, 14);
}

} // namespace

TEST_F(Capture, PngHoldsTheDisplayedPage) {
    plat::set_drawing_page(1);
    draw_test_picture();
    // Drawing moves to page 0 and stays there, so the capture below must follow the displayed page
    // and not the drawing page.
    plat::set_drawing_page(0);
    plat::set_colour(2);
    plat::bar(0, 0, 639, 349);
    plat::set_displayed_page(1);
    ASSERT_TRUE(plat::write_png(path("one.png")));
    screen_check::picture png = screen_check::screenshot(path("one.png"));
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 350);
    EXPECT_TRUE(screen_check::same_picture(png, screen_check::live_page(1)));

    plat::set_displayed_page(0);
    ASSERT_TRUE(plat::write_png(path("zero.png")));
    EXPECT_TRUE(
        screen_check::area_is(screen_check::screenshot(path("zero.png")), 0, 0, 639, 349, 2));
}

TEST_F(Capture, FailuresAreReported) {
    EXPECT_FALSE(plat::write_png(path("missing/dir/x.png")));
    std::vector<std::uint8_t> indices;
    int w = 0, h = 0;
    EXPECT_FALSE(plat::read_png(path("none.png"), indices, w, h));
    {
        // Leaving this block closes the file before read_png opens it.
        plat::file f = plat::open_file(path("bad.png"), plat::file_mode::write);
        // The first four bytes are those of a real PNG signature and the rest are not, so a look
        // at the beginning alone would not be enough.
        const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
        ASSERT_TRUE(f.write(junk));
    }
    EXPECT_FALSE(plat::read_png(path("bad.png"), indices, w, h));
}

TEST_F(Capture, ScreenshotsAreNumberedAcrossPrograms) {
    // The directory does not exist yet: the first screenshot makes it.
    std::string shots = (dir_ / "shots").string();
    // Needed only while start_program runs: the variable is removed right after it, and the
    // screenshots still go to this directory.
    ASSERT_EQ(::setenv("LAB_SCREENSHOTS", shots.c_str(), 1), 0);
    char name[] = "capture";
    char* argv[] = {name, nullptr};
    plat::start_program("capture", 1, argv, "capture");
    ::unsetenv("LAB_SCREENSHOTS");
    // Another program of the session has written 41 already.
    plat::detail::screen_block().screenshot_count = 41;
    plat::set_colour(12);
    plat::bar(10, 10, 20, 20);
    plat::screenshot_before_key();
    plat::bar(0, 0, 639, 349);
    plat::screenshot_at_end();
    // Two screenshots take the counter from 41 to 43, in files 00042 and 00043.
    EXPECT_EQ(plat::detail::screen_block().screenshot_count, 43u);
    auto first = screen_check::screenshot(path("shots/00042-capture.png"));
    EXPECT_TRUE(screen_check::area_is(first, 10, 10, 20, 20, 12));
    // Still colour 0 to the right of the square, so the first picture was taken before the large
    // bar was drawn.
    EXPECT_TRUE(screen_check::area_is(first, 21, 0, 639, 349, 0));
    EXPECT_TRUE(screen_check::area_is(screen_check::screenshot(path("shots/00043-capture.png")), 0,
                                      0, 639, 349, 12));
    EXPECT_EQ(std::distance(fs::directory_iterator(shots), fs::directory_iterator{}), 2);
}

TEST_F(Capture, AScreenshotDirectoryThatCannotBeWrittenIsReportedOnce) {
    // Such a directory is refused at the start; this one goes bad after it.
    char name[] = "capture";
    char* argv[] = {name, nullptr};
    plat::start_program("capture", 1, argv, "capture");
    plat::settings gone_bad = plat::current_settings();
    // /dev/null is a device, so no directory can be created below it, whoever runs the test.
    gone_bad.screenshots_dir = "/dev/null/снимки";
    plat::detail::install_settings(gone_bad);
    ::testing::internal::CaptureStderr();
    // Three keys and the end make four attempts that fail, yet only one line may be printed.
    for (int key = 0; key < 3; ++key)
        plat::screenshot_before_key();
    plat::screenshot_at_end();
    std::string told = ::testing::internal::GetCapturedStderr();
    // Starts again before the checks, so the bad directory does not remain in the settings for
    // later tests.
    plat::start_program("capture", 1, argv, "capture");
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("/dev/null/снимки/"), std::string::npos) << "the path as it is: " << told;
}
