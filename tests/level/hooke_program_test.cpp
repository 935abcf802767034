#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level_directory.h"
#include "platform/session/key_script_text.h"
#include "support/file_text.h"
#include "support/recorded_screens.h"
#include "support/screen_check.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::box_at;
using test_support::read_text;

using level_directory::lab_dir;
using level_directory::level;

// level started on Hooke's law (hand-off code 3) in a directory of its own, its C:\, with the
// font; the working directory is WORK.
class HookeProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        root = level_directory::fresh_root(3);
        fs::create_directories(root / "shots");
    }

    // Runs the session with its screenshots and the settings given; returns level's exit status.
    int run(const std::string& settings) const {
        const std::string line =
            "cd '" + root.string() +
            "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SCREENSHOTS=shots " + settings + " '" +
            level.string() + "' 'C:\\WORK' 'C:\\' >out.txt 2>err.txt";
        return std::system(line.c_str()) >> 8 & 0xFF;
    }

    std::string error_text() const { return read_text(root / "err.txt"); }

    std::vector<screen_check::picture> screenshots() const {
        return screen_check::screenshots_in(root / "shots");
    }

    fs::path root;
};

int count_of(const screen_check::picture& p, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += p.at(x, y) == colour;
    return n;
}

// The runs of neighbouring columns of x1..x2 that hold the colour somewhere in y1..y2: the marks
// of separate points.
int marks_across(const screen_check::picture& p, int x1, int y1, int x2, int y2, int colour) {
    int marks = 0;
    bool in_mark = false;
    for (int x = x1; x <= x2; ++x) {
        const bool found = count_of(p, x, y1, x, y2, colour) > 0;
        if (found && !in_mark) ++marks;
        in_mark = found;
    }
    return marks;
}

// The stiffness of each result row of the report, in order.
std::vector<double> typed_stiffness(const std::string& report) {
    std::vector<double> k;
    for (std::size_t at = report.find("k="); at != std::string::npos;
         at = report.find("k=", at + 2))
        k.push_back(std::stod(report.substr(at + 2, 10)));
    return k;
}

// The lesson: spring 2 alone, in series and side by side, each experiment's k found from the
// extension, the intervals and the energy. The report holds the typed values alone, so its bytes
// do not depend on the noise; the values are k_eff's within what the noise lets each fit give.
TEST_F(HookeProgram, TheLessonStretchesSpringTwoThreeWaysAndPlotsTheTheory) {
    fs::copy_file(lab_dir / "keys4.dat", root / "keys4.dat");
    ASSERT_EQ(run("LAB_SEED=4711 LAB_EXPORT=export"), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    const std::string report = read_text(root / "WORK" / "test.dat");
    EXPECT_EQ(report, read_text(fs::path(TEST_DATA_DIR) / "report_hooke_lesson.dat"));

    const std::vector<double> k = typed_stiffness(report);
    ASSERT_EQ(k.size(), 9u) << report;
    constexpr std::array<double, 3> k_eff = {20, 10, 40};
    constexpr std::array<double, 3> noise = {0.04, 0.05, 0.08}; // extension, intervals, energy
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(k[i], k_eff[i / 3], noise[i % 3] * k_eff[i / 3]) << i;

    // The export's own table: each experiment's eight loads with the spring, the arrangement and
    // both stiffnesses; the force exact, the extension within the noise of n m g / k_eff.
    std::istringstream points(read_text(root / "export" / "hooke_points.csv"));
    std::string line;
    std::getline(points, line);
    EXPECT_EQ(line, "session,experiment,spring,arrangement,k_N_m,k_eff_N_m,mass_kg,point,force_N,"
                    "coordinate_m");
    const struct {
        const char* columns; // spring to mass
        double k_eff, mass;
    } experiments[] = {{"1,2,single,20,20,0.02,", 20, 0.02},
                       {"2,2,series,20,10,0.02,", 10, 0.02},
                       {"3,2,parallel,20,40,0.05,", 40, 0.05}};
    for (const auto& x : experiments) {
        for (int n = 1; n <= 8; ++n) {
            ASSERT_TRUE(std::getline(points, line));
            SCOPED_TRACE(line);
            const std::size_t after_session = line.find(',') + 1;
            const std::string own = line.substr(after_session);
            ASSERT_EQ(own.substr(0, std::string(x.columns).size()), x.columns);
            std::istringstream rest(own.substr(std::string(x.columns).size()));
            std::string point, force, extension;
            std::getline(rest, point, ',');
            std::getline(rest, force, ',');
            std::getline(rest, extension, ',');
            EXPECT_EQ(std::stoi(point), n);
            EXPECT_NEAR(std::stod(force), n * x.mass * 9.8, 1e-5);
            const double exact = n * x.mass * 9.8 / x.k_eff;
            EXPECT_NEAR(std::stod(extension), exact, 0.02 * exact + 1e-7);
        }
    }
    EXPECT_FALSE(std::getline(points, line)) << line;

    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 361u) << "one before each of the 360 keys and one at the end";
    auto shot = [&](int n) -> const screen_check::picture& { return shots[std::size_t(n - 1)]; };

    // After the first experiment: the stand's post and arm, the eight points in the measured graph.
    const auto& measured = shot(12);
    EXPECT_TRUE(area_is(measured, 350, 90, 352, 257, 0)) << "the post";
    EXPECT_TRUE(area_is(measured, 353, 91, 470, 95, 6)) << "the arm";
    EXPECT_EQ(marks_across(measured, 71, 48, 272, 185, 6), 8);

    // Each processing step of the first experiment in the lower graph (data area 71..272 x
    // 196..295): the four intervals of loads four apart and the seven of neighbouring loads as
    // separate red marks, the constant law's light magenta line and the quadratic law's light red
    // curve across them; every fit with its formula window right of the graphs.
    const struct {
        const char* step;
        int shot;
        int colour;
        int marks; // runs of columns holding the colour
        bool formula_window;
    } steps[] = {{"the extension's linear law", 18, 1, 0, true},
                 {"the stiffness of four intervals", 61, 12, 4, false},
                 {"their constant law", 66, 13, 1, true},
                 {"the energy of seven intervals", 94, 12, 7, false},
                 {"its quadratic law", 101, 12, 1, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.marks > 0) {
            EXPECT_EQ(marks_across(shot(s.shot), 71, 196, 272, 295, s.colour), s.marks);
        }
        if (s.formula_window) {
            EXPECT_GT(count_of(shot(s.shot), 280, 70, 639, 140, 1), 10000);
        }
    }
    EXPECT_GT(count_of(shot(18), 71, 74, 272, 173, 9), 150) << "the straight line of x(F)";

    // The stiffness graph's caption "k·10⁻¹,Н/м" is wider than the room left of the axis it keeps
    // from the graph above: it stands whole right of the axis (x = 70), and the panel's left
    // border (x = 3..4) stays whole under it.
    EXPECT_TRUE(area_is(shot(61), 3, 196, 4, 295, 1)) << "the lower panel's left border";
    EXPECT_EQ(count_of(shot(61), 5, 196, 69, 212, 9), 0) << "nothing of the caption left of it";
    EXPECT_TRUE(screen_check::pattern_is(shot(61), 73, 198,
                                         {"#.....", "#.....", "#.....", "#...#.", "#..#..",
                                          "#.#...", "###...", "#..#..", "#...#.", "#....#"},
                                         9, 15))
        << "the k";

    // The energy menu's first hint speaks of loads, as the stiffness menu's does: both read
    // "Определить границы интервала нагрузки для определения " for their first 400 pixels, from
    // the left edge of their green hint band.
    const auto band_left = [](const screen_check::picture& p, int y) {
        for (int x = 0; x < 320; ++x)
            if (p.at(x, y) == 2) return x;
        return -1;
    };
    const auto& stiffness_hint = shot(61);
    const auto& energy_hint = shot(90);
    int band_rows = 0;
    std::string first_difference;
    for (int y = 30; y < 80; ++y) {
        const int from = band_left(stiffness_hint, y);
        const int to = band_left(energy_hint, y);
        if (from < 0 || to < 0) continue;
        ++band_rows;
        for (int x = 0; x < 400 && first_difference.empty(); ++x)
            if (energy_hint.at(to + x, y) != stiffness_hint.at(from + x, y))
                first_difference = screen_check::pixel_name(to + x, y);
    }
    EXPECT_GE(band_rows, 8);
    EXPECT_EQ(first_difference, "") << "the energy hint differs from the stiffness hint";

    // The table before "Зависимость": three rows framed white under the title.
    const auto& table = shot(353);
    for (int top : {52, 85, 118}) {
        SCOPED_TRACE(top);
        EXPECT_TRUE(box_at(table, 5, top, 637, top + 32, 15, 1));
    }
    EXPECT_TRUE(area_is(table, 0, 151, 639, 316, 7));

    // The plot: the points of the three processings, then F5 draws the line k = k_eff in blue.
    const auto& plot = shot(355);
    const auto& theory = shot(356);
    EXPECT_EQ(count_of(plot, 150, 65, 490, 250, 1), 0);
    // Inside the axes, clear of the frame's ticks and numbers.
    EXPECT_EQ(marks_across(plot, 235, 66, 488, 215, 9), 3) << "one k_eff each";
    EXPECT_GT(count_of(theory, 150, 65, 490, 250, 1), 150);
    EXPECT_TRUE(area_is(theory, 351, 150, 352, 150, 1));
}

// By hand in keyboard mode, with no script at all: spring 1 in series takes at most 0.019 kg, so
// 0.02 kg is refused for its stretch and 0.1 kg for the range, each in the error box over the
// entry; 0.019 kg runs, and leaving without results asks nothing and writes no report.
TEST_F(HookeProgram, ByHandTheWeightIsAskedAgainUntilTheSpringsTakeIt) {
    std::string keys, message;
    ASSERT_TRUE(plat::compile_key_script(R"(pause 0
        Enter Enter Down Enter   # the introduction, spring 1, in series
        "0.02" Enter "0.1" Enter "0.019" Enter
        Enter Enter              # the experiment
        Right Right Right Enter  # leaving the workbench
        Right Right Right Enter  # and the work
    )",
                                         "feed", keys, message))
        << message;
    std::ofstream(root / "feed.dat", std::ios::binary)
        .write(keys.data() + 2, std::streamsize(keys.size() - 2));
    ASSERT_EQ(run("LAB_INPUT=keyboard LAB_KEYBOARD=feed.dat LAB_RECORD=run.gif"), 0)
        << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat")) << "no results, no report";
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 30u);
    auto shot = [&](int n) -> const screen_check::picture& { return shots[std::size_t(n - 1)]; };

    // The error box, blue with white text, stands over the entry row, as wide as its longer row:
    // the stretch's, then the range's.
    const struct { int shot, x1, x2; } refusals[] = {{10, 130, 510}, {14, 182, 458}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.shot);
        EXPECT_TRUE(box_at(shot(r.shot), r.x1, 124, r.x2, 169, 1, 1));
        EXPECT_GT(count_of(shot(r.shot), r.x1, 124, r.x2, 169, 15), 300);
        EXPECT_TRUE(area_is(shot(r.shot), r.x1 - 5, 124, r.x1 - 1, 169, 7));
    }
    // Eight points, the last at 8 · 0.019 · 9.8 / 5 = 0.298 m.
    EXPECT_EQ(marks_across(shot(22), 71, 48, 272, 185, 6), 8);

    // The weight accepted: the recording holds the set-up screen with the weight's box
    // "Масса одного груза m = 0.019 кг" 30 rows above the entry row (174), under the stiffness
    // box, before the experiment's screen takes its place.
    const auto screens = screen_check::recorded_screens(root / "run.gif");
    ASSERT_FALSE(screens.empty());
    const auto weight_shown = std::find_if(screens.begin(), screens.end(), [&](const auto& s) {
        return box_at(s, 190, 144, 450, 166, 1, 15) && count_of(s, 191, 145, 449, 165, 1) > 100;
    });
    EXPECT_TRUE(weight_shown != screens.end()) << "no recorded screen shows the weight's box";
}

// Esc in the arrangement menu goes back to the spring menu, as it was; Esc there ends the work at
// its start, with nothing to report.
TEST_F(HookeProgram, EscInTheMenusGoesBackAndThenLeaves) {
    std::string keys, message;
    ASSERT_TRUE(plat::compile_key_script("pause 0 Enter Enter Esc Esc", "feed", keys, message))
        << message;
    std::ofstream(root / "feed.dat", std::ios::binary)
        .write(keys.data() + 2, std::streamsize(keys.size() - 2));
    ASSERT_EQ(run("LAB_INPUT=keyboard LAB_KEYBOARD=feed.dat"), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat"));
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_TRUE(screen_check::same_picture(shots[3], shots[1])) << "the spring menu again";
    EXPECT_FALSE(screen_check::same_picture(shots[2], shots[1])) << "the arrangement menu";
}

// From the launcher: Down Enter on its menu's first row starts Hooke's law in level, which plays
// its lesson; the menu comes back with its highlight on the law of Hooke, and test.dat holds the
// work's report.
TEST_F(HookeProgram, TheLaunchersSecondRowStartsIt) {
    std::string keys, message;
    ASSERT_TRUE(
        plat::compile_key_script("pause 0 Enter Enter Down Enter Esc", "keys.dat", keys, message))
        << message;
    std::ofstream(root / "keys.dat", std::ios::binary)
        .write(keys.data(), std::streamsize(keys.size()));
    fs::copy_file(lab_dir / "keys4.dat", root / "keys4.dat");
    fs::create_symlink(lab_dir / "launcher", root / "launcher");
    fs::create_symlink(level, root / "level");
    fs::remove(root / "WORK" / "test.dat");
    const std::string line = "cd '" + root.string() +
                             "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=4711 "
                             "LAB_SCREENSHOTS=shots ./launcher >out.txt 2>err.txt";
    ASSERT_EQ(std::system(line.c_str()) >> 8 & 0xFF, 0) << error_text();
    EXPECT_EQ(error_text(), "");

    std::vector<std::string> programs;
    for (const auto& entry : fs::directory_iterator(root / "shots"))
        programs.push_back(entry.path().filename().string());
    std::sort(programs.begin(), programs.end());
    const auto first_level =
        std::find_if(programs.begin(), programs.end(),
                     [](const std::string& name) { return name.ends_with("-level.png"); });
    ASSERT_NE(first_level, programs.end());
    EXPECT_EQ(std::count_if(programs.begin(), programs.end(),
                            [](const std::string& name) { return name.ends_with("-level.png"); }),
              361)
        << "one before each of the lesson's 360 keys and one at its end";
    // The menu after level, before the Esc that ends the launcher: its second row current (light
    // cyan in its number cell).
    const std::string& after = programs[programs.size() - 2];
    const auto back = screen_check::screenshot((root / "shots" / after).string());
    EXPECT_TRUE(after.ends_with("-launcher.png")) << after;
    EXPECT_EQ(back.at(140, 139 + 18 + 2), 11);
    EXPECT_EQ(back.at(140, 139 + 2), 15);
    EXPECT_EQ(read_text(root / "test.dat"),
              read_text(fs::path(TEST_DATA_DIR) / "report_hooke_lesson.dat"));
}

} // namespace
