#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "level_directory.h"
#include "platform/session/key_script_text.h"
#include "support/file_text.h"
#include "support/recorded_screens.h"
#include "support/screen_check.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_is;

using level_directory::level;

// level started on the horizontal plane (hand-off code 2) in a directory of its own, its C:\,
// with the font and the keys of `script` fed as the keyboard's; the working directory is WORK.
class HorizontalPlaneProgram : public ::testing::Test {
  protected:
    void SetUp() override { root = level_directory::fresh_root(2); }

    // Returns level's exit status.
    int run(const std::string& script, const std::string& settings) const {
        std::string keys, message;
        EXPECT_TRUE(plat::compile_key_script(script, "feed", keys, message)) << message;
        std::ofstream(root / "feed.dat", std::ios::binary)
            .write(keys.data() + 2, std::streamsize(keys.size() - 2));
        const std::string line = "cd '" + root.string() +
                                 "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_INPUT=keyboard "
                                 "LAB_KEYBOARD=feed.dat " +
                                 settings + " '" + level.string() +
                                 "' 'C:\\WORK' 'C:\\' >out.txt 2>err.txt";
        return std::system(line.c_str()) >> 8 & 0xFF;
    }

    fs::path root;
};

// The speed accepted: the recording holds the set-up screen with the speed's box "Начальная
// скорость V0 = 1.00 м/с" 30 rows above the entry row (167), under the mass box, before the
// experiment's screen takes its place.
TEST_F(HorizontalPlaneProgram, TheSpeedAcceptedStaysInSightOnTheSetUpScreen) {
    EXPECT_EQ(run(R"(pause 0 Enter Enter Enter "1.0" Enter Enter)", "LAB_RECORD=run.gif"), 2)
        << "the keys end at the workbench";
    const auto screens = screen_check::recorded_screens(root / "run.gif");
    ASSERT_FALSE(screens.empty());
    const auto speed_shown = std::find_if(screens.begin(), screens.end(), [](const auto& s) {
        // Its blue frame 186..454 x 137..166, white inside but for its blue text.
        int text = 0;
        for (int y = 138; y < 166; ++y)
            for (int x = 187; x < 454; ++x)
                text += s.at(x, y) == 1;
        return area_is(s, 186, 137, 454, 137, 1) && area_is(s, 186, 166, 454, 166, 1) &&
               area_is(s, 186, 137, 186, 166, 1) && area_is(s, 454, 137, 454, 166, 1) &&
               area_is(s, 187, 138, 453, 141, 15) && text > 300;
    });
    EXPECT_TRUE(speed_shown != screens.end()) << "no recorded screen shows the speed's box";
}

} // namespace
