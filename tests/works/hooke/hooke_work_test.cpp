/*
 * Plays one whole Hooke experiment through the real user interface from a script of keys, from the
 * introduction through the three fits to the closing screens, and prints the report it wrote. The
 * script and the screenshot recorder have to be in place before run_hooke starts, since it takes
 * its keys from the one and is counted by the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/raster/cp866.h"
#include "support/file_text.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/hooke/hooke_work.h"

namespace {

namespace fs = std::filesystem;

class HookeWork : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        // Made absolute so that the path does not depend on the current directory later on; a
        // report left by an earlier run is removed before the new one is written.
        path = fs::absolute("hooke_work_report.dat").string();
        fs::remove(path);
    }
    void TearDown() override {
        // Setting KEEP_REPORT in the environment, to any value, leaves the report on disk for
        // reading.
        if (!std::getenv("KEEP_REPORT")) fs::remove(path);
    }
    std::string path;
};

TEST_F(HookeWork, OneExperimentByHand) {
    test_support::screenshot_dir shots;
    // The order of keys follows the screens exactly: one key too many or too few shifts all that
    // come after it.
    script(R"(pause 0
        Enter                    # the introduction
        Down Enter Enter         # spring 2, one spring
        "0.02" Enter             # the weight
        Enter Enter              # the experiment and its start prompt
        Right Enter Enter        # the processing bar, the extension's fit
        Enter Down Enter         # the linear law
        Right Enter "20" Enter Enter
        Right Enter
        Right Enter Enter        # the intervals: loads 1-5, 2-6, 3-7, 4-8
        Enter Right Right Right Enter
        Left Left Left Enter Right Right Right Enter
        Left Left Left Enter Right Right Right Enter
        Left Left Left Enter Right Right Right Enter Esc
        Right Right Enter Enter  # the constant law
        Right Enter "20" Enter Enter
        Right Enter
        Right Enter Enter        # the energy over the neighbouring loads
        Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Esc
        Right Right Enter Down Down Enter  # the quadratic law
        Right Enter "20" Enter Enter
        Right Enter Esc
        Right Right Enter Left Enter
        Right Right Enter F5 Enter
        Right Enter Left Enter
    )");
    lab::hooke::run_hooke(path);
    EXPECT_GT(shots.keys_read(), 10);
    std::cerr << test_support::read_text(path);
}

} // namespace
