#pragma once
// The screen and the font that the in-process tests of ramp's libraries start from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "platform/platform.h"
#include "support/key_script.h"

namespace lab_test {

// LAB_SEED fixes the noise of the experiments.
inline constexpr const char* SEED = "4711";

class lab_screen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("LAB_SEED", SEED, 1);
        static char name[] = "lab_tests";
        static char* argv[] = {name, nullptr};
        plat::start_program("lab_tests", 1, argv, "");
        if (!plat::video_mode_set()) plat::set_video_mode();
        if (!plat::font_selected()) {
            ASSERT_GE(plat::register_fonts(LAB_DIR "/russ.fon"), 1);
            ASSERT_TRUE(plat::select_font("n1"));
        }
    }

    // Both pages grey, page 0 shown and drawn on.
    void SetUp() override {
        for (int page : {0, 1}) {
            plat::set_drawing_page(page);
            plat::set_colour(7);
            plat::bar(0, 0, 639, 349);
        }
        plat::set_drawing_page(0);
        plat::set_displayed_page(0);
    }

    // The keys the code under test will read.
    static void script(std::string_view text) {
        kit::open_input_script(test_support::write_key_script(text));
    }
};

} // namespace lab_test
