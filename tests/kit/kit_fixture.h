#pragma once
// A headless screen with the lab font, and input scripts written from inline text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "platform/raster/capture.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/clock.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "support/key_script.h"
#include "support/screen_check.h"

namespace kit_test {

using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

class kit_screen : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::detail::fresh_machine();
        plat::set_video_mode();
        ASSERT_EQ(plat::register_fonts(LAB_DIR "/russ.fon"), 1);
        ASSERT_TRUE(plat::select_font("n1"));
    }
    void TearDown() override {
        plat::unregister_fonts();
        plat::restore_video_mode();
        plat::detail::fresh_machine();
    }

    // Opens an input script given in its text form ("pause 0 Down Enter").
    static void script(std::string_view text) {
        kit::open_input_script(test_support::write_key_script(text));
    }

    // Screenshots before every scripted key from now on, into a fresh directory.
    std::string take_screenshots() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string dir = std::string("shots.") + info->test_suite_name() + "." + info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        plat::settings s;
        s.screenshots_dir = dir;
        plat::detail::fresh_machine(s);
        shots_dir_ = dir;
        return dir;
    }
    // The screen as it was before scripted key number k (1, 2, ...).
    picture before_key(int k) const {
        char name[32];
        std::snprintf(name, sizeof name, "/%05d-.png", k);
        return screen_check::screenshot(shots_dir_ + name);
    }

    static void fill_screen(int colour) {
        plat::set_colour(colour);
        plat::bar(0, 0, 639, 349);
    }

  private:
    std::string shots_dir_;
};

// Width of text in the lab font (8 pixels a character).
constexpr int chars(int n) {
    return 8 * n;
}

} // namespace kit_test
