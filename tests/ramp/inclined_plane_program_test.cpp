#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/key_script.h"
#include "support/screen_check.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_has_other_than;
using screen_check::area_is;

const fs::path lab_dir = LAB_DIR;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    int run(const std::string& script_file) {
        fs::copy_file(script_file, root / "keys2.dat", fs::copy_options::overwrite_existing);
        const std::string line = "cd '" + root.string() +
                                 "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=5 "
                                 "LAB_SCREENSHOTS=shots '" +
                                 (lab_dir / "ramp").string() +
                                 "' 'C:\\WORK' 'C:\\' >out.txt 2>err.txt";
        const int status = std::system(line.c_str());
        return status >> 8 & 0xFF;
    }

    std::string error_text() const { return read_text(root / "err.txt"); }

    std::vector<screen_check::picture> screenshots() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(root / "shots"))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<screen_check::picture> shots;
        for (const auto& file : files)
            shots.push_back(screen_check::screenshot(file.string()));
        return shots;
    }

    fs::path root;
};

// A framed box: its border in `border` all round x1..x2 x y1..y2, and `fill` just inside its
// top-left corner.
::testing::AssertionResult box_at(const screen_check::picture& p, int x1, int y1, int x2, int y2,
                                  int border, int fill) {
    for (auto check : {area_is(p, x1, y1, x2, y1, border), area_is(p, x1, y2, x2, y2, border),
                       area_is(p, x1, y1, x1, y2, border), area_is(p, x2, y1, x2, y2, border),
                       area_is(p, x1 + 1, y1 + 1, x1 + 2, y1 + 1, fill)})
        if (!check) return check;
    return ::testing::AssertionSuccess();
}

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
                  read_text(fs::path(TEST_DATA_DIR) / "report_sliding_lesson.dat"));
    }
}

} // namespace

// The lesson's script keys2.dat: the block at 20 degrees, one experiment with the friction
// coefficient 0.204 entered, the table of experiments, leaving the work with "Да" and the program
// with Esc. The report holds the typed value alone, so its bytes do not depend on the noise.
TEST_F(InclinedPlaneProgram, LessonSlidesOnceAndLeaves) {
    ASSERT_EQ(run((lab_dir / "keys2.dat").string()), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_EQ(read_text(root / "WORK" / "test.dat"),
              read_text(fs::path(TEST_DATA_DIR) / "report_sliding_lesson.dat"));
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 39u);
    auto shot = [&](int n) -> const screen_check::picture& { return shots[std::size_t(n - 1)]; };

    // The table under the header's place: its title, then one sliding row framed white, the
    // friction coefficient of the displacement processing alone; the bottom menu on its first item.
    const auto& table = shot(35);
    EXPECT_TRUE(box_at(table, 82, 29, 558, 50, 1, 1));
    EXPECT_TRUE(area_is(table, 5, 51, 525, 51, 15));
    EXPECT_TRUE(area_is(table, 5, 83, 525, 83, 15));
    EXPECT_TRUE(area_is(table, 5, 51, 5, 83, 15));
    EXPECT_TRUE(area_is(table, 525, 51, 525, 83, 15));
    EXPECT_TRUE(holds(table, 6, 52, 136, 82, 7));
    EXPECT_TRUE(holds(table, 138, 52, 260, 82, 7));
    EXPECT_TRUE(area_is(table, 262, 52, 524, 82, 1)) << "no velocity result, no friction force";
    EXPECT_TRUE(area_is(table, 0, 84, 639, 316, 7));
    EXPECT_TRUE(area_is(table, 153, 317, 155, 333, 12));

    // Leaving asks first: the question centred, "Да" / "Нет" right of it with "Нет" lit.
    const auto& question = shot(36);
    EXPECT_TRUE(box_at(question, 133, 164, 505, 186, 9, 15));
    EXPECT_TRUE(holds(question, 507, 168, 530, 188, 1));
    EXPECT_TRUE(holds(question, 540, 168, 566, 188, 4));
    // "Да": the choice of the work again, on the grey screen under the title.
    const auto& again = shot(38);
    EXPECT_TRUE(area_is(again, 0, 0, 639, 29, 7));
    EXPECT_TRUE(area_is(again, 200, 168, 205, 184, 11));
    EXPECT_TRUE(area_is(again, 0, 230, 639, 349, 7));
}
