#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "described_works.h"
#include "experiment/lab_setup.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/workbench_peer.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

// The approximation menu's bar under a header box that ends on row 20: 36 characters and three
// gaps of 10 px centred across the screen, 161..479, its label line 21..37 and its hint line
// 38..53.
constexpr int BAR_LEFT = 161;
constexpr int BAR_WIDTH = 318;
constexpr int HINT_BOTTOM = 53;

// The approximation menu on the free-fall workbench after one experiment.
class ApproximationMenu : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
        script("pause 0 Enter Enter Esc"); // an experiment, its start prompt, and leaving
        bench.run_workbench();
    }

    void TearDown() override {
        plat::settings s = plat::current_settings();
        s.screenshots_dir.clear();
        plat::detail::fresh_machine(s);
    }

    // Screenshots before every scripted key from now on, into a fresh directory.
    void take_screenshots() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        shots_dir = fs::absolute(std::string("shots.ApproximationMenu.") + info->name());
        fs::remove_all(shots_dir);
        fs::create_directories(shots_dir);
        plat::settings s = plat::current_settings();
        s.screenshots_dir = shots_dir.string();
        plat::detail::fresh_machine(s);
    }

    // The screens before each key, in order.
    std::vector<picture> screenshots() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(shots_dir))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<picture> shots;
        for (const auto& file : files)
            shots.push_back(screen_check::screenshot(file.string()));
        return shots;
    }

    lab::lab_setup setup; // the free fall
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
    fs::path shots_dir;
};

// The green hint box of a hint of `chars` characters, centred on the bar, 5 px beyond the text on
// either side: its two rows under the text are all hint fill, and it ends there.
::testing::AssertionResult hint_box_shown(const picture& p, int chars) {
    const int width = 8 * chars;
    const int hint_x = BAR_LEFT + (BAR_WIDTH - width) / 2;
    const int left = hint_x - 5;
    const int right = hint_x + 5 + width;
    auto fill = area_is(p, left, HINT_BOTTOM - 1, right, HINT_BOTTOM, 2);
    if (!fill)
        return fill << " (hint of " << chars << " characters, " << left << ".." << right << ")";
    if (p.at(left - 1, HINT_BOTTOM) == 2 || p.at(right + 1, HINT_BOTTOM) == 2)
        return ::testing::AssertionFailure() << "the hint box runs past " << left << ".." << right
                                             << " (hint of " << chars << " characters)";
    return ::testing::AssertionSuccess();
}

// One hint per item; only the value entry's differs between the kinds of motion.
TEST_F(ApproximationMenu, HintsFollowTheKindOfMotion) {
    struct hint_set {
        std::int16_t motion_kind;
        int entry_hint_chars;
    };
    const hint_set sets[] = {
        {0, 61}, // "Ввести в буфер памяти значения начальной скорости и ускорения"
        {1, 40}, // "Ввести в буфер памяти значение ускорения"
        {2, 50}, // "Ввести в буфер памяти значение коэффициента трения"
    };
    for (const hint_set& s : sets) {
        SCOPED_TRACE(s.motion_kind);
        setup.motion_kind = motion_of(s.motion_kind);
        bench.describe(described_work(s.motion_kind));
        take_screenshots();
        script("pause 0 Right Right Esc");
        inside.approximation_menu();
        const auto shots = screenshots();
        ASSERT_EQ(shots.size(), 3u);
        // "Выбрать тип аппроксимации экспериментальных точек", the value entry's, and
        // "Переход в верхнюю управляющую cтроку".
        EXPECT_TRUE(hint_box_shown(shots[0], 49));
        EXPECT_TRUE(hint_box_shown(shots[1], s.entry_hint_chars));
        EXPECT_TRUE(hint_box_shown(shots[2], 36));
        // The workbench's wider bar under it is gone on either side.
        EXPECT_TRUE(area_is(shots[0], 0, 21, BAR_LEFT - 1, 37, 7));
        EXPECT_TRUE(area_is(shots[0], BAR_LEFT + BAR_WIDTH + 1, 21, 639, 37, 7));
        // The current item's cell on light red: the first, then the second.
        EXPECT_TRUE(area_is(shots[0], BAR_LEFT, 21, BAR_LEFT + 8 * 13 + 9, 21, 12));
        EXPECT_TRUE(area_is(shots[1], BAR_LEFT + 8 * 13 + 10, 21, BAR_LEFT + 8 * 26 + 19, 21, 12));
        EXPECT_TRUE(area_is(shots[1], BAR_LEFT, 21, BAR_LEFT + 8 * 13 + 9, 21, 9));
    }
}

// A value entry before any fit is answered by a message that waits for a key; nothing is stored.
TEST_F(ApproximationMenu, ValueEntryBeforeAnyFitIsRefused) {
    take_screenshots();
    script("pause 0 Right Enter Enter Esc");
    inside.approximation_menu();
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 4u);
    // Four rows (one empty) centred on the screen: 26 characters and margins of 10, 77 px high,
    // light red framed in white.
    const picture& message = shots[2];
    EXPECT_TRUE(area_is(message, 206, 136, 434, 136, 15));
    EXPECT_TRUE(area_is(message, 206, 213, 434, 213, 15));
    EXPECT_TRUE(area_is(message, 206, 136, 206, 213, 15));
    EXPECT_TRUE(area_is(message, 207, 137, 215, 212, 12));
    // The three lines of text in the box, the last row empty.
    for (int top : {142, 159, 176})
        EXPECT_TRUE(screen_check::area_has_other_than(message, 216, top, 424, top + 13, 12))
            << "no text on row " << top;
    EXPECT_TRUE(area_is(message, 207, 193, 433, 212, 12));
    // Gone after the key, the screen under it back.
    for (int y = 136; y <= 213; ++y)
        for (int x = 206; x <= 434; ++x)
            ASSERT_EQ(shots[3].at(x, y), shots[1].at(x, y)) << screen_check::pixel_name(x, y);
    EXPECT_EQ(inside.results.result_rows, 0);
}

// Leaving without a fit leaves the screen as it was, also when the widest hint, wider than the
// bar, was showing; the legend's state is emptied for the fits to come.
TEST_F(ApproximationMenu, LeavingWithoutAFitPutsTheScreenBack) {
    const char* ways_out[] = {
        "pause 0 Esc",        // at once
        "pause 0 Right Esc",  // from the value entry, whose hint is 488 px wide
        "pause 0 Left Enter", // choosing "ВыХод<Esc>"
    };
    for (const char* keys : ways_out) {
        SCOPED_TRACE(keys);
        inside.processing.legend.law_legend_last = 1;
        inside.processing.legend.law_in_legend = {0, -1, 0, -1};
        const picture before = live_page(0);
        script(keys);
        inside.approximation_menu();
        EXPECT_TRUE(screen_check::same_picture(live_page(0), before));
        EXPECT_EQ(inside.processing.legend.law_legend_last, -1);
        for (std::int16_t entry : inside.processing.legend.law_in_legend)
            EXPECT_EQ(entry, -1);
    }
}

} // namespace

// Fitting draws over the measured graph and beside it; leaving takes all of it away again, the
// curves with the saved data area, the windows with their saved screens, the legend filled grey.
TEST_F(ApproximationMenu, LeavingAfterFitsPutsTheScreenBack) {
    const char* sessions[] = {
        "pause 0 Enter Down Down Enter Right Right Enter", // the quadratic law, then "ВыХод<Esc>"
        "pause 0 Enter Down Down Enter Enter Down Enter Esc", // and the linear law over it, Esc
        "pause 0 Enter Down Enter Enter Esc Esc", // a law, then the law menu left at once
    };
    for (const char* keys : sessions) {
        SCOPED_TRACE(keys);
        const picture before = live_page(0);
        script(keys);
        inside.approximation_menu();
        EXPECT_TRUE(screen_check::same_picture(live_page(0), before));
        EXPECT_EQ(inside.processing.legend.law_legend_last, -1);
        EXPECT_EQ(inside.results.result_rows, 0);
    }
}

// After the quadratic fit the value entry opens under the coefficient window and stores V0 and
// the absolute value of g as this experiment's displacement row.
TEST_F(ApproximationMenu, ValueEntryUnderTheCoefficientWindow) {
    take_screenshots();
    script(R"(pause 0
        Enter Down Down Enter   # the quadratic law
        Right Enter             # "Ввод значений"
        "1.5" Enter "-9.7" Enter
        Enter                   # "Нет": the values stay
        Right Enter             # "ВыХод<Esc>"
    )");
    inside.approximation_menu();
    const processing::result_row& row = inside.results.displacement_results[0];
    EXPECT_EQ(inside.results.result_rows, 1);
    EXPECT_EQ(row.used, 1);
    EXPECT_FLOAT_EQ(row.first, 1.5f);
    EXPECT_FLOAT_EQ(row.second, 9.7f);

    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 18u);
    // Before the value entry: the curve of the quadratic law in light red over the data area
    // 70..273 x 65..169, the coefficient window of three coefficients 280..468 x 138..229 framed
    // in white on blue.
    const picture& fitted = shots[4];
    int curve_pixels = 0;
    for (int y = 66; y < 169; ++y)
        for (int x = 71; x < 273; ++x)
            curve_pixels += fitted.at(x, y) == 12;
    EXPECT_GT(curve_pixels, 150);
    EXPECT_TRUE(area_is(fitted, 280, 138, 468, 138, 15));
    EXPECT_TRUE(area_is(fitted, 280, 229, 468, 229, 15));
    EXPECT_TRUE(area_is(fitted, 281, 139, 285, 228, 1));
    EXPECT_TRUE(area_is(fitted, 280, 230, 639, 240, 7));
    // The value field's box stands 5 px under it, its top border light blue on white, the
    // coefficient window untouched.
    const picture& entry = shots[6];
    EXPECT_TRUE(area_is(entry, 280, 229, 468, 229, 15));
    EXPECT_TRUE(area_is(entry, 280, 230, 639, 233, 7));
    EXPECT_TRUE(screen_check::pattern_is(entry, 300, 234, {"#####", "....."}, 9, 15));
}
