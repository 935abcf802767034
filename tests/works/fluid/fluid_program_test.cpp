#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/key_script_text.h"
#include "support/file_text.h"
#include "support/recorded_screens.h"
#include "support/screen_check.h"
#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_picture.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::picture;

const fs::path lab_dir = LAB_DIR;
const fs::path lesson = lab_dir / "keys6.dat";

// The set-up, the radius and "Нет", then an experiment run: the workbench waits at its bar.
constexpr const char* GLYCERINE_STEEL = R"(Enter Enter Enter "3.0" Enter Enter Enter Enter )";
// The displacement's linear fit and its entry, then leaving with "Да": the table of experiments
// over the bottom menu.
constexpr const char* ONE_RESULT =
    R"(Right Enter Enter Enter Down Enter Right Enter "0.08" Enter "1.5" Enter Enter Right Enter )"
    R"(Esc Esc Left Enter )";

struct session {
    int status = -1;
    std::string err;
    std::string report; // test.dat as left, code page 866
    std::vector<fs::path> shots;

    picture last_screen() const {
        return shots.empty() ? picture{} : screen_check::screenshot(shots.back().string());
    }
};

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

std::string compiled(const std::string& text) {
    std::string bytes, message;
    EXPECT_TRUE(plat::compile_key_script(text, "inline script", bytes, message)) << message;
    return bytes;
}

// fluid of the lab directory started with hand-off code 5 in a directory of its own (its C:\), the
// working directory WORK, its keys6.dat the bytes given; `settings` are added to the headless ones.
class FluidProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        root = fs::absolute(fs::path("fluid_runs") / name);
        fs::remove_all(root);
        fs::create_directories(root / "WORK");
        fs::copy_file(lab_dir / "russ.fon", root / "russ.fon");
    }

    session run(const std::string& script_bytes, const std::string& settings = "",
                bool screenshots = true) {
        write_bytes(root / "keys6.dat", script_bytes);
        write_bytes(root / "WORK" / "test.dat", std::string{5, 0});
        fs::remove_all(root / "shots");
        const std::string line =
            "cd '" + root.string() + "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=4711 " +
            (screenshots ? "LAB_SCREENSHOTS=shots " : "") + settings + " '" +
            (lab_dir / "fluid").string() + "' 'C:\\WORK' 'C:\\' >out.txt 2>err.txt";
        session s;
        const int status = std::system(line.c_str());
        s.status = status >> 8 & 0xFF;
        s.err = read_bytes(root / "err.txt");
        s.report = read_bytes(root / "WORK" / "test.dat");
        if (fs::exists(root / "shots"))
            for (const auto& entry : fs::directory_iterator(root / "shots"))
                s.shots.push_back(entry.path());
        std::sort(s.shots.begin(), s.shots.end());
        return s;
    }

    session run_keys(const std::string& keys) { return run(compiled("pause 0 " + keys)); }

    fs::path root;
};

// The top of the animation area: the first white pixel down its left edge.
int animation_top(const picture& p) {
    for (int y = 20; y < 200; ++y)
        if (p.at(330, y) == 15) return y;
    return -1;
}

// The viscosities of the report's blocks, in order: the mean of each column of "etaср".
std::vector<double> reported_viscosities(const std::string& report) {
    std::vector<double> found;
    // "etaср =" in code page 866.
    for (std::size_t at = report.find("eta\xe1\xe0 ="); at != std::string::npos;
         at = report.find("eta\xe1\xe0 =", at + 1))
        found.push_back(std::strtod(report.c_str() + at + 8, nullptr));
    return found;
}

// The lesson plays the whole work: three radii of a steel ball in glycerine and one in motor oil.
// Its report is the fixture byte for byte; in glycerine, where Re < 1, every viscosity comes back
// within the noise (4 %) of 1.48 Pa·s, while Stokes' law in motor oil (Re = 8) gives far more than
// 0.25.
TEST_F(FluidProgram, TheLessonReportsTheSeriesAndGlycerineGivesBackItsViscosity) {
    const session s = run(read_bytes(lesson), "LAB_EXPORT=export", false);
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err, "");
    EXPECT_EQ(s.report, read_bytes(fs::path(TEST_DATA_DIR) / "fluid" / "report_fluid_lesson.dat"));
    const std::vector<double> eta = reported_viscosities(s.report);
    ASSERT_EQ(eta.size(), 8u) << "both processings of four experiments";
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(eta[i], 1.48, 1.48 * 0.04) << "glycerine, mean " << i;
    for (std::size_t i = 6; i < 8; ++i)
        EXPECT_GT(eta[i], 0.25 * 1.3) << "motor oil, mean " << i;

    // The work's own export file, one row per experiment: the liquid, the ball, the radius and
    // Re of the terminal velocity (2 r rho v / eta, growing as r^3 under Stokes' law). Its bytes
    // are these with the session's time stamp, the same in every row, in place of S.
    std::string parameters = read_bytes(root / "export" / "fluid.csv");
    const std::size_t first_row = parameters.find('\n') + 1;
    const std::string stamp =
        parameters.substr(first_row, parameters.find(',', first_row) - first_row);
    ASSERT_FALSE(stamp.empty()) << parameters;
    for (std::size_t at = parameters.find(stamp); at != std::string::npos;
         at = parameters.find(stamp, at + 1))
        parameters.replace(at, stamp.size(), "S");
    EXPECT_EQ(parameters, "session,experiment,liquid,ball,radius_m,reynolds\n"
                          "S,1,glycerine,steel,0.001,0.016385831\n"
                          "S,2,glycerine,steel,0.002,0.13108665\n"
                          "S,3,glycerine,steel,0.003,0.44241738\n"
                          "S,4,motor_oil,steel,0.003,8.082352\n");
}

// After a run the cylinder holds the liquid's colour, every ring the ball passed is lit and the
// ball, in its material's colour, stands at the tenth ring.
TEST_F(FluidProgram, TheRunLeavesTheBallAtTheTenthRingWithTheRingsLit) {
    struct chosen {
        const char* keys;
        int liquid;
        int ball;
    };
    const chosen cases[] = {
        {R"(Enter Enter Enter "3.0" Enter Enter Enter Enter)", 0, 0},
        {R"(Enter Down Enter Down Enter "3.0" Enter Enter Enter Enter)", 1, 1},
        {R"(Enter Down Down Enter Down Down Enter "3.0" Enter Enter Enter Enter)", 2, 2}};
    for (const chosen& c : cases) {
        SCOPED_TRACE(c.keys);
        const session s = run_keys(c.keys);
        EXPECT_EQ(s.status, 2) << "the script ends at the workbench's bar";
        const picture p = s.last_screen();
        const int top = animation_top(p);
        ASSERT_GT(top, 0);
        const lab::fluid_scene scene{340,
                                     top + 14,
                                     580,
                                     top + 195 - 14,
                                     lab::FLUID_LIQUID_COLOURS[c.liquid],
                                     lab::FLUID_BALL_COLOURS[c.ball]};
        const int cx = lab::fluid_centre_x(scene);
        for (int ring = 1; ring <= 9; ++ring) {
            const int y = lab::fluid_ring_y(scene, ring);
            EXPECT_TRUE(area_is(p, cx - 25, y, cx - 10, y, lab::FLUID_LIT_RING_COLOUR)) << ring;
            EXPECT_TRUE(area_is(p, cx - 25, y + 2, cx - 10, y + 2, scene.liquid_colour)) << ring;
        }
        const int ball_y = lab::fluid_ring_y(scene, 10) + lab::FLUID_SMALLEST_BALL_PX;
        EXPECT_TRUE(area_is(p, cx, ball_y, cx, ball_y, scene.ball_colour));
    }
}

// A radius outside 0.5 .. 3.0 mm brings the error box over the entry and the question again; Esc
// keeps the radius of 1.0 mm, which is taken.
TEST_F(FluidProgram, ARadiusOutsideItsRangeIsRefusedAndAskedAgain) {
    struct typed {
        const char* keys;
        bool refused;
    };
    const typed cases[] = {{R"("3.5" Enter Enter)", true},
                           {R"("0.4" Enter Enter)", true},
                           {R"("0.5" Enter Enter Enter)", false},
                           {R"(Esc Enter)", false}};
    for (const typed& c : cases) {
        SCOPED_TRACE(c.keys);
        const session s = run_keys(std::string("Enter Enter Enter ") + c.keys);
        const picture p = s.last_screen();
        // Refused, the entry is asked again under the box; taken, the workbench follows, whose
        // animation area stands there.
        if (c.refused) {
            EXPECT_TRUE(area_is(p, 230, 162, 410, 166, 1)) << "the error box's blue";
            EXPECT_TRUE(area_has_other_than(p, 230, 167, 410, 188, 1)) << "and its text";
        } else {
            EXPECT_TRUE(area_is(p, 330, 240, 480, 250, 15)) << "the animation area";
        }
    }
}

// The radius accepted: the recording holds the set-up screen with the radius box "Радиус шарика
// r = 3.00 мм" 30 rows above the entry row, under the ball's box, before the experiment's screen
// takes its place.
TEST_F(FluidProgram, TheRadiusAcceptedStaysInSightOnTheSetUpScreen) {
    const session s =
        run(compiled(std::string("pause 0 ") + GLYCERINE_STEEL), "LAB_RECORD=run.gif");
    EXPECT_EQ(s.status, 2) << "the script ends at the workbench's bar";
    const auto screens = screen_check::recorded_screens(root / "run.gif");
    ASSERT_FALSE(screens.empty());
    // The box's frame 214..426 x 165..187 in blue, white inside with its blue text.
    const auto radius_shown = std::find_if(screens.begin(), screens.end(), [](const picture& p) {
        return area_is(p, 214, 165, 426, 165, 1) && area_is(p, 214, 187, 426, 187, 1) &&
               area_is(p, 214, 165, 214, 187, 1) && area_is(p, 426, 165, 426, 187, 1) &&
               area_is(p, 215, 166, 217, 166, 15) && area_has_other_than(p, 215, 166, 425, 186, 15);
    });
    EXPECT_TRUE(radius_shown != screens.end()) << "no recorded screen shows the radius box";
}

// The table of experiments shows an experiment's radius and Reynolds number; outside Stokes' law
// (Re > 1) its first cell is light red and the note under the table says why.
TEST_F(FluidProgram, TheTableMarksAnExperimentOutsideStokesLaw) {
    struct experiment_case {
        const char* liquid_keys;
        bool marked;
    };
    const experiment_case cases[] = {{"Enter", false}, {"Down Down Enter", true}};
    for (const experiment_case& c : cases) {
        SCOPED_TRACE(c.liquid_keys);
        const session s = run_keys(std::string("Enter ") + c.liquid_keys +
                                   R"( Enter "3.0" Enter Enter Enter Enter )" + ONE_RESULT);
        const picture p = s.last_screen();
        // The row's white frame: its bottom is the lowest white pixel of the left edge above the
        // bottom menu.
        int row_bottom = -1;
        for (int y = 0; y < 200; ++y)
            if (p.at(5, y) == 15) row_bottom = y;
        ASSERT_GT(row_bottom, 20);
        EXPECT_TRUE(area_is(p, 6, row_bottom - 1, 7, row_bottom - 1, 1)) << "the cell's blue";
        if (c.marked) {
            EXPECT_TRUE(area_has_other_than(p, 6, row_bottom - 16, 170, row_bottom - 1, 7));
            bool light_red = false;
            for (int y = row_bottom - 16; y < row_bottom; ++y)
                for (int x = 6; x < 170; ++x)
                    light_red = light_red || p.at(x, y) == 12;
            EXPECT_TRUE(light_red) << "the radius and Re in light red";
            EXPECT_TRUE(area_is(p, 318, row_bottom + 7, 322, row_bottom + 7, 1)) << "the note";
        } else {
            for (int y = row_bottom - 16; y < row_bottom; ++y)
                for (int x = 6; x < 170; ++x)
                    ASSERT_NE(p.at(x, y), 12) << screen_check::pixel_name(x, y);
            EXPECT_TRUE(area_is(p, 100, row_bottom + 1, 540, row_bottom + 30, 7)) << "no note";
        }
    }
}

// "Зависимость" plots the series; F5 adds Stokes' law: the constant viscosity of the liquid, a
// light blue line across the right plot, which the points alone do not draw.
TEST_F(FluidProgram, TheDependencyPlotsDrawStokesLawOnF5) {
    struct plot_case {
        const char* keys;
        bool theory;
    };
    const plot_case cases[] = {{"Right Enter", false}, {"Right Enter F5", true}};
    for (const plot_case& c : cases) {
        SCOPED_TRACE(c.keys);
        const session s = run_keys(std::string(GLYCERINE_STEEL) + ONE_RESULT + c.keys);
        const picture p = s.last_screen();
        EXPECT_TRUE(area_is(p, 420, 150, 430, 160, 15)) << "the right plot's panel";
        int longest = 0;
        for (int y = 70; y < 245; ++y) {
            int run = 0;
            for (int x = 340; x <= 620; ++x) {
                run = p.at(x, y) == lab::FLUID_RING_COLOUR + 8 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        if (c.theory)
            EXPECT_GT(longest, 150) << "the line of 1.48 Pa·s";
        else
            EXPECT_LT(longest, 20);
    }
}

// The launcher's sixth row " ДВИЖЕНИЕ ТЕЛА В ВЯЗКОЙ ЖИДКОСТИ" starts fluid from the lab directory,
// which plays its lesson and leaves its report in test.dat; the menu comes back with its sixth
// row's number lit.
TEST_F(FluidProgram, TheLaunchersSixthRowStartsTheWork) {
    fs::copy_file(lab_dir / "keys6.dat", root / "keys6.dat");
    write_bytes(root / "keys.dat", compiled("pause 0 Enter Enter Down Down Down Down Down Enter"));
    const std::string line = "cd '" + root.string() +
                             "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=4711 "
                             "LAB_SCREENSHOTS=shots '" +
                             (lab_dir / "launcher").string() + "' >out.txt 2>err.txt";
    EXPECT_EQ(std::system(line.c_str()) >> 8 & 0xFF, 2) << "the launcher's script ends in its menu";
    EXPECT_EQ(read_bytes(root / "test.dat"),
              read_bytes(fs::path(TEST_DATA_DIR) / "fluid" / "report_fluid_lesson.dat"));
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(root / "shots"))
        shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    ASSERT_FALSE(shots.empty());
    EXPECT_NE(shots[shots.size() - 3].filename().string().find("fluid"), std::string::npos);
    const picture menu = screen_check::screenshot(shots.back().string());
    EXPECT_TRUE(area_is(menu, 140, 231, 140, 245, 11)) << "row 6's number lit";
    EXPECT_TRUE(area_is(menu, 140, 213, 140, 227, 15)) << "row 5's not";
}

// Every prefix of the lesson, cut anywhere (inside a record too), ends the work with status 2 and
// one line on standard error saying where the script ended.
class FluidLessonPrefix : public FluidProgram, public ::testing::WithParamInterface<int> {};

constexpr int SHARDS = 6;

TEST_P(FluidLessonPrefix, StopsCleanlyWithOneLine) {
    const std::string whole = read_bytes(lesson);
    ASSERT_GT(whole.size(), 100u);
    for (std::size_t length = std::size_t(GetParam()); length < whole.size(); length += SHARDS) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        const session s = run(whole.substr(0, length), "", false);
        EXPECT_EQ(s.status, 2);
        const std::size_t keys = length < 2 ? 0 : (length - 2) / 4;
        EXPECT_EQ(s.err, "keys6.dat: input script ended after " + std::to_string(keys) +
                             (keys == 1 ? " key" : " keys") + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson, FluidLessonPrefix, ::testing::Range(0, SHARDS));

// The work by hand: the lesson's keys typed on the (fed) keyboard, the first viscosity worked out
// with the calculator on F10, give the lesson's report.
TEST_F(FluidProgram, TheWorkByHandOnTheKeyboardGivesTheLessonsReport) {
    const std::string whole = read_bytes(lesson);
    std::string text, message;
    ASSERT_TRUE(plat::decompile_key_script(whole, "keys6.dat", text, message)) << message;
    // The first viscosity typed, with the calculator opened in its field first.
    const std::string typed = "\"1.50\" Enter";
    const std::size_t at = text.find(typed);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, typed.size(),
                 "F10 \"2*0.001*0.001*6540*9.8/9/0.00952\" Enter Esc \"1.50\" Enter");
    const std::string bytes = compiled(text);
    write_bytes(root / "feed.keys", bytes.substr(2));
    const session s =
        run(compiled("pause 300"),
            "LAB_INPUT=keyboard LAB_KEYBOARD='" + (root / "feed.keys").string() + "'", false);
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.report, read_bytes(fs::path(TEST_DATA_DIR) / "fluid" / "report_fluid_lesson.dat"));
}

} // namespace
