#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "works/horizontal_plane/horizontal_plane_work.h"

namespace {

namespace fs = std::filesystem;
namespace hp = lab::horizontal_plane;
using screen_check::area_has_other_than;
using screen_check::area_is;

class HorizontalPlaneWork : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        path = fs::absolute("horizontal_plane_work_report.dat").string();
        fs::remove(path);
    }
    void TearDown() override { fs::remove(path); }
    std::string path;
};

// Under the choice of wood and 0.1 kg the speed's entry row is at y = 167: a speed refused (or
// Esc before any was typed) puts the error box over it, its bottom edge 5 pixels above, and the
// speed is asked again until one is accepted; the work then runs at that speed. Leaving the
// workbench with no result adds nothing to the series, and the bottom menu's exit ends the series
// without a question.
TEST_F(HorizontalPlaneWork, ASpeedOutsideItsRangeIsRefusedUnderItsErrorBox) {
    struct refusal {
        const char* keys;
        int count; // keys in `keys`
    };
    const refusal cases[] = {
        {R"("0.49" Enter Enter)", 6},
        {R"("3.01" Enter Enter)", 6},
        {R"("-1" Enter Enter)", 4},
        {"Esc", 1},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        test_support::screenshot_dir shots;
        script(std::string("pause 0 Enter Enter Enter ") + c.keys +
               R"( "0.5" Enter Enter  Esc  Esc  Esc)");
        hp::plane_work plane(path);
        plane.run();
        const int refused = 3 + c.count + 1;
        EXPECT_EQ(shots.keys_read(), refused + 7);
        const auto error = shots.before_key(refused);
        // "Скорость введена неверно": white on blue, centred, standing on y = 162.
        EXPECT_TRUE(area_is(error, 300, 162, 340, 162, 1));
        EXPECT_TRUE(area_has_other_than(error, 220, 145, 420, 158, 1));
        EXPECT_TRUE(area_is(error, 0, 163, 20, 166, 7));
        EXPECT_TRUE(area_is(shots.before_key(4), 200, 140, 440, 162, 7)) << "no box before";
        EXPECT_FLOAT_EQ(plane.setup.start_speed, 0.5f);
        EXPECT_TRUE(plane.series.empty());
        EXPECT_FALSE(fs::exists(path));
    }
}

// "Зависимость" before any result: the four rows of the no-results message, centred on the
// screen, wait for a key; the menu's exit then ends the series without a question, and Esc the
// work.
TEST_F(HorizontalPlaneWork, TheDependencyOfAnEmptySeriesIsTheNoResultsMessage) {
    test_support::screenshot_dir shots;
    script(R"(pause 0 Enter Enter Enter "1.0" Enter Enter  Esc  Right Enter  Enter  Esc  Esc)");
    hp::plane_work plane(path);
    plane.run();
    EXPECT_EQ(shots.keys_read(), 14);
    const auto before = shots.before_key(11);
    const auto message = shots.before_key(12);
    // The box stands across the middle of the screen, where the bottom menu left it grey.
    EXPECT_TRUE(area_is(before, 200, 140, 440, 210, 7));
    EXPECT_TRUE(area_has_other_than(message, 200, 140, 440, 210, 7));
    EXPECT_TRUE(area_is(message, 0, 0, 639, 100, 7)) << "no table above it";
    EXPECT_TRUE(plane.series.empty());
}

} // namespace
