#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/session_run.h"
#include "platform/raster/cp866.h"
#include "support/screen_check.h"
#include "works/swing/swing_model.h"

namespace {

using namespace session_run;
using screen_check::area_has_other_than;
using screen_check::area_is;

const fs::path program = SWING_PROGRAM;
const fs::path lesson = SWING_LESSON;

// A directory of its own with the font, the program and the hand-off of code 6 in WORK.
fs::path swing_directory(const std::string& tag) {
    const fs::path dir = fresh_directory(tag);
    fs::create_directories(dir / "WORK");
    fs::copy_file(lab_dir / "russ.fon", dir / "russ.fon");
    fs::create_symlink(program, dir / "swing");
    write_bytes(dir / "WORK" / "test.dat", std::string{6, 0});
    return dir;
}

std::vector<screen_check::picture> screenshots(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<screen_check::picture> shots;
    for (const auto& file : files)
        shots.push_back(screen_check::screenshot(file.string()));
    return shots;
}

// Some pixel of the area has the colour.
bool holds(const screen_check::picture& p, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (p.at(x, y) == colour) return true;
    return false;
}

// The numbers after each "T=" and "g=" of the report's rows, in order.
std::vector<double> values_after(const std::string& report, const std::string& name) {
    std::vector<double> values;
    for (std::size_t at = report.find(name); at != std::string::npos;
         at = report.find(name, at + 1))
        values.push_back(std::strtod(report.c_str() + at + name.size(), nullptr));
    return values;
}

constexpr double PI = 3.14159265358979323846;

// The lesson with LAB_SEED=4711: 5 degrees, then 60, at 0.4, 1.0 and 1.6 m each. The report holds
// the typed values alone, so its bytes do not depend on the noise; the values say what the
// experiments found: g within the noise of 9.8, the periods at 60 degrees as far above the
// small-angle formula as the exact period is.
TEST(SwingProgram, TheLessonMeasuresGAndThePeriodsGrowthWithTheAmplitude) {
    const fs::path dir = swing_directory("lesson");
    fs::copy_file(lesson, dir / "keys7.dat");
    const outcome o = run(dir, "LAB_SEED=4711 LAB_SCREENSHOTS=shots LAB_EXPORT=export", "swing",
                          "'C:\\WORK' 'C:\\'");
    ASSERT_EQ(o.status, 0) << o.command << "\n" << o.err;
    EXPECT_EQ(o.err, "");
    const std::string report = read_bytes(dir / "WORK" / "test.dat");
    EXPECT_EQ(report, read_bytes(fs::path(TEST_DATA_DIR) / "swing" / "report_swing_lesson.dat"));

    // The export: each experiment's length and amplitude as the pendulum's own columns, its points
    // under the work's and the body's names.
    std::istringstream parameters(read_bytes(dir / "export" / "pendulum.csv"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(parameters, line);)
        rows.push_back(line.substr(line.find(',') + 1));
    EXPECT_EQ(rows,
              (std::vector<std::string>{"experiment,length_m,amplitude_deg", "1,0.4,5", "2,1,5",
                                        "3,1.6,5", "4,0.4,60", "5,1,60", "6,1.6,60"}));
    const std::string points = read_bytes(dir / "export" / "points.csv");
    EXPECT_NE(points.find(",1,pendulum,ball,0.05,0,1,0,"), std::string::npos) << points;

    const std::vector<double> periods = values_after(report, "T=");
    const std::vector<double> g = values_after(report, "  g=");
    ASSERT_EQ(periods.size(), 6u);
    ASSERT_EQ(g.size(), 6u);
    const double lengths[] = {0.4, 1.0, 1.6, 0.4, 1.0, 1.6};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(g[i], 9.8, 0.02 * 9.8);
        const double ratio = periods[i] / swing::small_angle_period(lengths[i]);
        EXPECT_NEAR(ratio, swing::period_ratio(i < 3 ? 5 : 60), 0.01);
    }
    EXPECT_GT(periods[3] / swing::small_angle_period(0.4), 1.06);

    const auto shots = screenshots(dir / "shots");
    ASSERT_EQ(shots.size(), 574u) << "one before each of the 573 keys and one at the end";
    auto shot = [&](int n) -> const screen_check::picture& { return shots[std::size_t(n - 1)]; };

    // The law menu in the margin, its fifth row the harmonic law, lit light cyan.
    EXPECT_TRUE(area_is(shot(19), 340, 245, 341, 265, 11));
    EXPECT_TRUE(area_is(shot(19), 340, 209, 341, 229, 15)) << "the cubic law's row under it";
    // Its curve in light cyan through the measured points, none before.
    EXPECT_FALSE(holds(shot(19), 70, 60, 270, 180, 11));
    EXPECT_TRUE(holds(shot(20), 70, 60, 270, 180, 11));
    EXPECT_TRUE(holds(shot(306), 70, 60, 270, 180, 11)) << "at 60 degrees";
    // Its formula window beside the graph, blue.
    EXPECT_TRUE(area_is(shot(20), 282, 62, 290, 66, 1));

    // The table of the six experiments under its title, each row framed white.
    const auto& table = shot(565);
    for (int row = 0; row < 7; ++row)
        EXPECT_TRUE(holds(table, 10, 38 + row * 26, 630, 38 + row * 26 + 3, 15)) << row;
    EXPECT_TRUE(area_is(table, 0, 230, 639, 316, 7));

    // The plots: the points in light green, no theory; F5 adds the exact lines in light red and
    // the small-angle ones in light blue.
    const auto& plots = shot(568);
    const auto& theory = shot(569);
    for (int x1 : {40, 340}) {
        const int x2 = x1 + 260;
        SCOPED_TRACE(x1);
        EXPECT_TRUE(holds(plots, x1, 70, x2, 245, 10));
        EXPECT_FALSE(holds(plots, x1 + 45, 70, x2 - 5, 225, 12));
        EXPECT_TRUE(holds(theory, x1 + 45, 70, x2 - 5, 225, 12));
        EXPECT_TRUE(holds(theory, x1 + 45, 70, x2 - 5, 225, 9));
    }
    // Near 60 degrees the exact ratio stands well above the line 1; at 5 degrees on it.
    auto row_of = [&](int x, int colour) {
        for (int y = 70; y <= 245; ++y)
            if (theory.at(x, y) == colour) return y;
        return -1;
    };
    for (int x : {560, 580}) {
        SCOPED_TRACE(x);
        ASSERT_GT(row_of(x, 9), 0);
        ASSERT_GT(row_of(x, 12), 0);
        EXPECT_LT(row_of(x, 12), row_of(x, 9) - 20);
    }
    EXPECT_LE(std::abs(row_of(400, 12) - row_of(400, 9)), 2);
}

// The same lesson typed by hand in keyboard mode gives the same report.
TEST(SwingProgram, TheLessonByHandGivesTheSameReport) {
    const fs::path dir = swing_directory("by_hand");
    write_bytes(dir / "feed.keys", read_bytes(lesson).substr(2));
    const outcome o = run(dir, "LAB_SEED=4711 LAB_INPUT=keyboard LAB_KEYBOARD=feed.keys", "swing",
                          "'C:\\WORK' 'C:\\'");
    ASSERT_EQ(o.status, 0) << o.command << "\n" << o.err;
    EXPECT_EQ(read_bytes(dir / "WORK" / "test.dat"),
              read_bytes(fs::path(TEST_DATA_DIR) / "swing" / "report_swing_lesson.dat"));
}

// Every shards-th prefix length goes to one test, so that the runs spread over the test jobs.
constexpr int shards = 6;

class SwingLessonPrefix : public ::testing::TestWithParam<int> {};

// Every prefix of the lesson, cut anywhere, ends the program with status 2 and one line on
// standard error saying where the script ended; the whole lesson plays to its end.
TEST_P(SwingLessonPrefix, StopsCleanlyWithOneLine) {
    const std::string whole = read_bytes(lesson);
    ASSERT_GT(whole.size(), 2u);
    const fs::path dir = swing_directory("prefixes");
    for (std::size_t length = std::size_t(GetParam()); length <= whole.size(); length += shards) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        write_bytes(dir / "keys7.dat", whole.substr(0, length));
        write_bytes(dir / "WORK" / "test.dat", std::string{6, 0});
        const outcome o = run(dir, "LAB_SEED=1", "swing", "'C:\\WORK' 'C:\\'");
        if (length == whole.size()) {
            EXPECT_EQ(o.status, 0) << o.command;
            EXPECT_EQ(o.err, "");
            continue;
        }
        EXPECT_EQ(o.status, 2) << o.command;
        const auto lines = o.err_lines();
        ASSERT_EQ(lines.size(), 1u) << o.err;
        const std::size_t keys = length < 2 ? 0 : (length - 2) / 4;
        EXPECT_EQ(lines[0], "keys7.dat: input script ended after " + std::to_string(keys) +
                                (keys == 1 ? " key" : " keys"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson, SwingLessonPrefix, ::testing::Range(0, shards));

} // namespace
