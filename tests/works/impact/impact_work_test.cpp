#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/dos/files.h"
#include "support/file_text.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/impact/impact_work.h"

namespace {

namespace fs = std::filesystem;

class ImpactWork : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        path = fs::absolute("impact_work_report.dat").string();
        fs::remove(path);
    }
    void TearDown() override {
        if (!std::getenv("KEEP_REPORT")) fs::remove(path);
    }
    std::string path;
};

// The whole work for steel balls of equal mass: a mass out of range refused with its error box
// and asked again, the experiment, the three velocities typed from their fits, the results, the
// table of experiments, the plots with the theory, and the report block as the file keeps it.
TEST_F(ImpactWork, SteelBallsFromTheMaterialMenuToTheReport) {
    test_support::screenshot_dir shots;
    script(R"(pause 0
        Enter Enter                    # the introduction, "стальные"
        "0.6" Enter Enter              # key 8 sees the error box
        "0.1" Enter Enter
        Enter Enter                    # the experiment
        Right Enter Enter
        Enter Enter Down Enter Right Enter "0.5" Enter Enter
        Left Enter Down Enter Down Enter Right Enter "0.01" Enter Enter
        Left Enter Down Down Down Enter Down Enter Right Enter "0.49" Enter Enter
        Esc Esc
        Right Enter Esc                # the results
        Right Enter Left Enter         # leaving with "Да": the table of experiments
        Right Enter F5 Enter           # the plots, the theory
        Right Enter Left Enter         # the exit with "Да": the material menu
        Esc
    )");
    lab::run_impact_work(path);
    EXPECT_EQ(shots.keys_read(), 76);

    // Dark blue, between the restitution box and the entry field.
    const auto refused = shots.before_key(8);
    EXPECT_TRUE(screen_check::area_is(refused, 230, 137, 240, 140, 1));
    EXPECT_TRUE(screen_check::area_is(shots.before_key(5), 230, 137, 240, 140, 7));

    std::string expected;
    ASSERT_TRUE(plat::read_whole_file(TEST_DATA_DIR "/impact/report_steel_work.dat", expected));
    EXPECT_EQ(test_support::read_text(path), expected);
}

} // namespace
