#pragma once
// Screenshots before every scripted key, into a fresh directory of the test, read back as the user
// saw them; the directory goes and the screenshots stop when it ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "support/screen_check.h"

namespace test_support {

class screenshot_dir {
  public:
    screenshot_dir() : settings_(plat::current_settings()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("shots_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" +
                info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        plat::settings s = settings_;
        s.screenshots_dir = dir_.string();
        plat::detail::fresh_machine(s);
    }
    ~screenshot_dir() {
        if (std::getenv("KEEP_SHOTS")) return;
        plat::detail::fresh_machine(settings_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    screenshot_dir(const screenshot_dir&) = delete;
    screenshot_dir& operator=(const screenshot_dir&) = delete;

    // The screen before key n (1 is the first key read since the directory was made); an empty
    // picture when no key n was read.
    screen_check::picture before_key(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "%05d-lab_tests.png", n);
        return screen_check::screenshot((dir_ / name).string());
    }

    // How many keys were read.
    int keys_read() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_))
            ++n;
        return n;
    }

  private:
    plat::settings settings_;
    std::filesystem::path dir_;
};

} // namespace test_support
