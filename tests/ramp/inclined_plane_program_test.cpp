#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/file_text.h"
#include "support/key_script.h"
#include "support/screen_check.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::box_at;

const fs::path lab_dir = LAB_DIR;

using test_support::read_text;

// ramp started on the inclined plane (hand-off code 1) in a directory of its own, its C:\, with the
// font and the script given; the working directory is WORK.
class InclinedPlaneProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::absolute(fs::path("ramp_runs") / info->name());
        fs::remove_all(root);
        fs::create_directories(root / "WORK");
        fs::create_directories(root / "shots");
        fs::copy_file(lab_dir / "russ.fon", root / "russ.fon");
        const char code[2] = {1, 0};
        std::ofstream(root / "WORK" / "test.dat", std::ios::binary).write(code, 2);
    }

    // Runs the session with its screenshots and returns ramp's exit status.
    int run(const std::string& script_file, const std::string& seed = "5") {
        fs::copy_file(script_file, root / "keys2.dat", fs::copy_options::overwrite_existing);
        const std::string line = "cd '" + root.string() +
                                 "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=" + seed +
                                 " LAB_SCREENSHOTS=shots '" + (lab_dir / "ramp").string() +
                                 "' 'C:\\WORK' 'C:\\' >out.txt 2>err.txt";
        const int status = std::system(line.c_str());
        return status >> 8 & 0xFF;
    }

    std::string error_text() const { return read_text(root / "err.txt"); }

    std::vector<screen_check::picture> screenshots() const {
        return screen_check::screenshots_in(root / "shots");
    }

    fs::path root;
};

// Some pixel of the area has the colour.
bool holds(const screen_check::picture& p, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (p.at(x, y) == colour) return true;
    return false;
}

// Rolling of the solid cylinder at 30 degrees after a refused angle, one experiment without
// results, "Зависимость" with nothing to plot, and back to the choice of the work without a
// question; then sliding at 0 degrees to its bottom menu, and leaving.
TEST_F(InclinedPlaneProgram, ChoicesEntriesAndTheBottomMenu) {
    const std::string script = test_support::write_key_script(R"(pause 0
        Down Enter          # 1 the choice of the work: rolling
        Down Enter          # 3 the body menu: the solid cylinder
        "60" Enter Enter    # 5 the angle, refused
        "30" Enter Enter    # 9 the angle again, under the error box
        "3" Enter Enter     # 13 the theoretical acceleration, under the angle box
        Enter Enter Esc     # 16 the workbench: an experiment, left without results
        Right Enter Enter   # 19 "Зависимость": nothing to plot, the message waits for a key
        Esc                 # 22 leaving an empty series asks nothing
        Up Enter            # 23 the choice of the work again, on rolling: up to sliding
        "0" Enter Enter     # 25 the angle
        "2" Enter Enter     # 28 the theory without friction
        Esc                 # 31 the workbench, left at once
        Right Esc           # 32 the bottom menu with the sliding hints
        Esc                 # 34 the choice of the work: leaving ends the program
    )");
    ASSERT_EQ(run(script), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat")) << "no results, no report";
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 35u);
    auto shot = [&](int n) -> const screen_check::picture& { return shots[std::size_t(n - 1)]; };

    // The title, and the work menu centred under it, its first row lit (the header 129..167).
    EXPECT_TRUE(box_at(shot(1), 158, 30, 482, 58, 9, 15));
    EXPECT_TRUE(area_is(shot(1), 200, 130, 440, 132, 1));
    EXPECT_TRUE(area_is(shot(1), 200, 168, 205, 184, 11));
    EXPECT_TRUE(area_is(shot(1), 200, 186, 205, 202, 15));
    // The body menu, its first row lit.
    EXPECT_TRUE(area_is(shot(3), 184, 129, 456, 131, 1));
    EXPECT_TRUE(area_is(shot(3), 184, 151, 189, 167, 11));

    // The body and mass boxes under the title, the mass in light red; no error box yet.
    const auto& first_angle = shot(5);
    EXPECT_TRUE(box_at(first_angle, 146, 68, 494, 90, 1, 15));
    EXPECT_TRUE(box_at(first_angle, 262, 110, 378, 132, 1, 15));
    EXPECT_TRUE(holds(first_angle, 300, 114, 347, 128, 12));
    EXPECT_TRUE(holds(first_angle, 268, 114, 299, 128, 1));
    EXPECT_FALSE(holds(first_angle, 268, 114, 299, 128, 12));
    EXPECT_TRUE(area_is(first_angle, 0, 133, 639, 171, 7));
    // The refused angle: the error box stands on row 162, above the entry at 172.
    EXPECT_TRUE(box_at(shot(9), 234, 134, 406, 162, 1, 1));
    EXPECT_TRUE(area_has_other_than(shot(9), 0, 172, 639, 200, 7));
    // The accepted angle: the error box gone, the angle box in its place.
    const auto& theory = shot(13);
    EXPECT_TRUE(box_at(theory, 166, 137, 474, 159, 1, 15));
    EXPECT_TRUE(area_is(theory, 234, 133, 406, 136, 7));
    EXPECT_TRUE(area_is(theory, 234, 160, 406, 162, 7));

    // The workbench under the header: the solid cylinder's header is wider than the screen, and
    // takes its whole width.
    const auto& bench = shot(16);
    EXPECT_TRUE(box_at(bench, 0, 0, 639, 28, 1, 15));
    EXPECT_TRUE(area_has_other_than(bench, 0, 29, 639, 45, 7));
    EXPECT_TRUE(area_is(bench, 0, 50, 639, 349, 7));

    // The bottom bar stands on row 349, its hint line under it: "Зависимость" lit with its hint.
    const auto& bar = shot(20);
    EXPECT_TRUE(area_is(bar, 0, 0, 639, 316, 7));
    EXPECT_TRUE(area_is(bar, 153, 317, 154, 333, 1));
    EXPECT_TRUE(area_is(bar, 300, 317, 302, 333, 12));
    EXPECT_TRUE(area_is(bar, 127, 334, 130, 349, 15));
    EXPECT_TRUE(area_is(bar, 0, 334, 126, 349, 7));
    // Nothing to plot: the message waits over the bar, whose chosen item is brown.
    const auto& message = shot(21);
    EXPECT_TRUE(box_at(message, 166, 140, 474, 210, 15, 12));
    EXPECT_TRUE(area_is(message, 300, 317, 302, 333, 6));
    EXPECT_TRUE(area_is(shot(22), 166, 140, 474, 210, 7));

    // Back at the choice of the work, on the row chosen before; the bar is gone.
    const auto& again = shot(23);
    EXPECT_TRUE(area_is(again, 200, 168, 205, 184, 15));
    EXPECT_TRUE(area_is(again, 200, 186, 205, 202, 11));
    EXPECT_TRUE(area_is(again, 0, 300, 639, 349, 7));

    // Sliding: the block's header fits, and its bottom menu has the wide hint.
    EXPECT_TRUE(box_at(shot(31), 36, 0, 604, 28, 1, 15));
    EXPECT_TRUE(area_is(shot(31), 0, 0, 35, 28, 7));
    EXPECT_TRUE(holds(shot(31), 116, 1, 163, 27, 12)) << "the body's name in the mark colour";
    EXPECT_FALSE(holds(shot(31), 37, 1, 115, 27, 12));
    EXPECT_TRUE(area_is(shot(33), 31, 334, 34, 349, 15));
    EXPECT_TRUE(area_is(shot(33), 0, 334, 30, 349, 7));
    EXPECT_TRUE(area_is(shot(33), 610, 334, 639, 349, 7));
}

// A script that ends while the results of an experiment are not yet reported still leaves them in
// the report, once: whether it ends in the approximation menu after the value entry, or in the
// bottom menu after the workbench was left with "Да" and the report written.
TEST_F(InclinedPlaneProgram, AScriptEndingWithResultsLeavesTheReportOnce) {
    const std::string to_the_entry = R"(pause 0
        Enter "20" Enter Enter "3.35" Enter   # sliding block, 20 degrees, the theory
        Enter Enter Enter                     # the experiment and its start prompt
        Right Enter Enter Enter Down Down Enter   # the quadratic fit of the displacement
        Right Enter "0.204" Enter Enter       # the friction coefficient, "Нет"
    )";
    const struct {
        const char* name;
        std::string keys;
    } cases[] = {
        {"after the value entry", to_the_entry},
        {"after leaving with Да", to_the_entry + " Esc Esc Esc Left Enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_EQ(run(test_support::write_key_script(c.keys)), 2);
        const std::string said = error_text();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(read_text(root / "WORK" / "test.dat"),
                  read_text(fs::path(TEST_DATA_DIR) / "report_sliding_20_degrees.dat"));
    }
}

// Rows y1..y2 of the two pictures are alike pixel for pixel.
::testing::AssertionResult same_rows(const screen_check::picture& found,
                                     const screen_check::picture& expected, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = 0; x < found.width; ++x)
            if (found.at(x, y) != expected.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << screen_check::pixel_name(x, y) << " is colour "
                       << found.at(x, y) << ", expected " << expected.at(x, y);
    return ::testing::AssertionSuccess();
}

// After a choice the bottom menu runs again with a clean hint line: whether the way back led
// through "Зависимость" and its plots or only through the exit question, the hint of "ВыХод<Esc>"
// after "Нет" stands alone on its row, as when Right moves onto that item.
TEST_F(InclinedPlaneProgram, TheBottomMenuClearsItsHintLineBeforeEachChoice) {
    // The sliding block at 20 degrees with one friction coefficient stored, and the table.
    const std::string to_the_menu = R"(pause 0
        Enter "20" Enter Enter "3.35" Enter
        Enter Enter Enter
        Right Enter Enter Enter Down Down Enter
        Right Enter "0.204" Enter Enter
        Esc Esc Esc Left Enter
    )";
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"moved onto the exit", "Right Right"},
        {"Esc, then Нет", "Esc Enter"},
        {"Зависимость, Esc, then Нет", "Right Enter Esc Esc Enter"},
    };
    std::optional<screen_check::picture> moved;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_EQ(run(test_support::write_key_script(to_the_menu + c.keys)), 2) << error_text();
        const auto shots = screenshots();
        ASSERT_FALSE(shots.empty());
        const screen_check::picture& last = shots.back();
        // The hint of the exit, 22 characters centred on the bar of 334 pixels from x 153: white
        // from 227 to 413, text from 232.
        EXPECT_TRUE(area_is(last, 227, 334, 231, 349, 15));
        if (!moved) {
            moved = last;
            continue;
        }
        EXPECT_TRUE(same_rows(last, *moved, 334, 349));
    }
}

// The centre of each marker of `colour` in the area (pixels less than 6 apart are one marker, the
// centre is the middle of their bounds), from left to right. A marker of the other series drawn
// over it may hide a part of its MARKER_SIZE pixels: its centre is then found from the side that
// shows whole, the one away from the covering colour.
constexpr int MARKER_SIZE = 5;
struct centre {
    double x, y;
};
std::vector<centre> marker_centres(const screen_check::picture& p, int x1, int y1, int x2, int y2,
                                   int colour) {
    struct bounds {
        int x1, y1, x2, y2;
    };
    std::vector<bounds> found;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            if (p.at(x, y) != colour) continue;
            auto near = std::find_if(found.begin(), found.end(), [&](const bounds& b) {
                return std::abs(b.x1 - x) < 6 && std::abs(b.y1 - y) < 6;
            });
            if (near == found.end()) {
                found.push_back({x, y, x, y});
                continue;
            }
            near->x1 = std::min(near->x1, x), near->x2 = std::max(near->x2, x);
            near->y2 = std::max(near->y2, y);
        }
    auto covered = [&](int ax, int ay, int bx, int by) {
        for (int y = std::max(ay, 0); y <= std::min(by, 349); ++y)
            for (int x = std::max(ax, 0); x <= std::min(bx, 639); ++x)
                if (const int c = p.at(x, y); c != colour && (c == 10 || c == 12)) return true;
        return false;
    };
    constexpr double half = (MARKER_SIZE - 1) / 2.0;
    std::vector<centre> centres;
    for (const auto& b : found) {
        centre c{(b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0};
        if (b.y2 - b.y1 + 1 < MARKER_SIZE)
            c.y = covered(b.x1, b.y1 - 1, b.x2, b.y1 - 1) ? b.y2 - half : b.y1 + half;
        if (b.x2 - b.x1 + 1 < MARKER_SIZE)
            c.x = covered(b.x1 - 1, b.y1, b.x1 - 1, b.y2) ? b.x2 - half : b.x1 + half;
        centres.push_back(c);
    }
    std::sort(centres.begin(), centres.end(),
              [](const centre& a, const centre& b) { return a.x < b.x; });
    return centres;
}

// The column and the row of the area that hold the most black pixels: the graph's axes.
std::pair<int, int> axes_of(const screen_check::picture& p, int x1, int y1, int x2, int y2) {
    auto black = [&](int ax, int ay, int bx, int by) {
        int n = 0;
        for (int y = ay; y <= by; ++y)
            for (int x = ax; x <= bx; ++x)
                n += p.at(x, y) == 0;
        return n;
    };
    int column = x1, row = y1;
    for (int x = x1; x <= x2; ++x)
        if (black(x, y1, x, y2) > black(column, y1, column, y2)) column = x;
    for (int y = y1; y <= y2; ++y)
        if (black(x1, y, x2, y) > black(x1, row, x2, row)) row = y;
    return {column, row};
}

// One graph of the dependency plots: its panel, the points the lesson's typed values put there
// (abscissa, mean) in light red and in light green, and the theory at an abscissa.
struct graph_case {
    const char* name;
    int shot;   // the first pass; the next shot is after F5, the one after that back at the table
    int x1, x2; // the panel's columns; it spans rows 65..250
    std::vector<std::pair<double, double>> red, green;
    double (*theory)(double);
};

constexpr double radians = 0.017453292519943295;
constexpr double g = 9.8; // m/s²

// The rolling ball at 10, 20 and 30 degrees, then the sliding block at 20 and 30: one experiment
// at each angle with both of its results entered, the tables, the plots with F5, and leaving. The
// report holds the typed values alone, so its bytes do not depend on the noise.
TEST_F(InclinedPlaneProgram, TheLessonRollsAtThreeAnglesSlidesAtTwoAndPlotsTheTheory) {
    ASSERT_EQ(run((lab_dir / "keys2.dat").string(), "4711"), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_EQ(read_text(root / "WORK" / "test.dat"),
              read_text(fs::path(TEST_DATA_DIR) / "report_inclined_plane_lesson.dat"));
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 344u) << "one before each of the 343 keys and one at the end";
    auto shot = [&](int n) -> const screen_check::picture& { return shots[std::size_t(n - 1)]; };

    // The rolling table before "Зависимость": three rows framed white under the title, each with
    // the theory and both accelerations, no empty cell.
    const auto& rolling = shot(192);
    EXPECT_TRUE(box_at(rolling, 82, 29, 558, 50, 1, 1));
    for (int top : {51, 84, 117}) {
        SCOPED_TRACE(top);
        EXPECT_TRUE(box_at(rolling, 5, top, 617, top + 32, 15, 1));
        for (auto [x1, x2] : {std::pair{6, 300}, {312, 449}, {468, 605}})
            EXPECT_TRUE(holds(rolling, x1, top + 1, x2, top + 31, 7)) << x1;
    }
    EXPECT_TRUE(area_is(rolling, 0, 150, 639, 316, 7));
    // The sliding table: two rows of four columns; the velocity column empty and blue, the
    // friction force shown.
    const auto& sliding = shot(336);
    for (int top : {51, 84}) {
        SCOPED_TRACE(top);
        EXPECT_TRUE(box_at(sliding, 5, top, 525, top + 32, 15, 1));
        EXPECT_TRUE(holds(sliding, 146, top + 1, 244, top + 31, 7));
        EXPECT_TRUE(area_is(sliding, 262, top + 1, 385, top + 31, 1));
        EXPECT_TRUE(holds(sliding, 392, top + 1, 508, top + 31, 7));
    }
    EXPECT_TRUE(area_is(sliding, 0, 117, 639, 316, 7));

    const graph_case graphs[] = {
        {"acceleration against sin φ",
         194,
         100,
         400,
         {{std::sin(10 * radians), 1.27},
          {std::sin(20 * radians), 2.40},
          {std::sin(30 * radians), 3.62}},
         {{std::sin(10 * radians), 1.18},
          {std::sin(20 * radians), 2.53},
          {std::sin(30 * radians), 3.31}},
         [](double x) { return g * 0.7143 * x; }},
        {"friction coefficient",
         338,
         40,
         300,
         {{20, 0.195}, {30, 0.207}},
         {},
         [](double) { return 0.2; }},
        {"friction force",
         338,
         340,
         620,
         {{20, 0.0213}, {30, 0.0225}},
         {},
         [](double phi) { return g * 0.013 * 0.2 * std::cos(phi * radians); }},
    };
    for (const auto& c : graphs) {
        SCOPED_TRACE(c.name);
        const auto& points = shot(c.shot);
        const auto& theory = shot(c.shot + 1);
        const auto [axis_x, axis_y] = axes_of(points, c.x1, 65, c.x2, 250);
        // The scale comes from the last light-red point; every other point must sit where its
        // abscissa and mean put it on the same scale.
        const auto red = marker_centres(points, c.x1, 65, c.x2, 250, 12);
        const auto green = marker_centres(points, c.x1, 65, c.x2, 250, 10);
        ASSERT_EQ(red.size(), c.red.size());
        ASSERT_EQ(green.size(), c.green.size());
        const double per_x = (red.back().x - axis_x) / c.red.back().first;
        const double per_y = (axis_y - red.back().y) / c.red.back().second;
        auto expect_points = [&](const std::vector<centre>& found,
                                 const std::vector<std::pair<double, double>>& typed) {
            for (std::size_t i = 0; i < typed.size(); ++i) {
                EXPECT_NEAR(found[i].x, axis_x + per_x * typed[i].first, 1.5) << i;
                EXPECT_NEAR(found[i].y, axis_y - per_y * typed[i].second, 1.5) << i;
            }
        };
        expect_points(red, c.red);
        expect_points(green, c.green);
        // F5 draws the theory in light blue over the picture and changes nothing else; at each
        // point's column the curve passes where the theory puts it.
        int changed = 0;
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; ++x)
                if (theory.at(x, y) != points.at(x, y)) {
                    ++changed;
                    ASSERT_EQ(theory.at(x, y), 9) << screen_check::pixel_name(x, y);
                }
        EXPECT_GT(changed, 100);
        for (const auto& [x, mean] : c.red) {
            const int column = int(axis_x + per_x * x + 0.5);
            const int row = int(axis_y - per_y * c.theory(x) + 0.5);
            EXPECT_TRUE(holds(theory, column, row - 2, column, row + 2, 9))
                << "no theory near " << screen_check::pixel_name(column, row);
        }
        // Any other key gives back the table and the bottom menu as they were.
        const screen_check::picture& back = shot(c.shot + 2);
        const screen_check::picture& table = shot(c.shot - 2);
        for (int y = 0; y < 317; ++y)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(back.at(x, y), table.at(x, y)) << screen_check::pixel_name(x, y);
    }

    // Leaving the work with "Да" brings back the choice of the work; Esc there ends the program.
    EXPECT_TRUE(area_is(shot(343), 200, 168, 205, 184, 11));
}

} // namespace
