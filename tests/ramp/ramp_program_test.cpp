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

void write_code(const fs::path& path, int code) {
    const char bytes[2] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8 & 0xFF)};
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, 2);
}

bool column_holds(const screen_check::picture& p, int x, int y1, int y2, int colour) {
    for (int y = std::max(y1, 0); y <= std::min(y2, p.height - 1); ++y)
        if (p.width > x && p.at(x, y) == colour) return true;
    return false;
}

// A directory of its own for each run: ramp starts there (its C:\), with the font and the
// compiled free-fall script beside it and the working directory WORK holding test.dat.
class RampProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::absolute(fs::path("ramp_runs") / info->name());
        fs::remove_all(root);
        fs::create_directories(root / "WORK");
        fs::copy_file(lab_dir / "russ.fon", root / "russ.fon");
        fs::copy_file(lab_dir / "keys1.dat", root / "keys1.dat");
    }

    // Runs ramp with the arguments (a shell word list) and returns its exit status.
    int run(const std::string& arguments, const std::string& settings = "") {
        const std::string line =
            "cd '" + root.string() + "' && LAB_VIDEO=headless LAB_CLOCK=virtual " + settings +
            " '" + (lab_dir / "ramp").string() + "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(line.c_str());
        // std::system gives the wait status: the exit status is its second byte.
        return status >> 8 & 0xFF;
    }

    std::string error_text() const { return read_text(root / "err.txt"); }

    // The screenshots of a run with LAB_SCREENSHOTS=shots, in order.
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

TEST_F(RampProgram, FreeFallSessionRunsTwoExperimentsAndLeaves) {
    write_code(root / "WORK" / "test.dat", 0);
    fs::create_directories(root / "shots");
    ASSERT_EQ(run("'C:\\WORK' 'C:\\'", "LAB_SEED=99 LAB_SCREENSHOTS=shots"), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat"));

    // A screen before each of the six keys and one at the end, when leaving has cleared the
    // animation area.
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(root / "shots"))
        shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    ASSERT_EQ(shots.size(), 7u);
    const auto intro = screen_check::screenshot(shots[0].string());
    const auto bar = screen_check::screenshot(shots[1].string());
    const auto first_prompt = screen_check::screenshot(shots[2].string());
    const auto second_run = screen_check::screenshot(shots[5].string());
    const auto end = screen_check::screenshot(shots[6].string());

    // Introduction: the title box 214..426 x 30..58 framed in light blue, the prompt standing on
    // row 345 framed in white on light red.
    EXPECT_TRUE(area_is(intro, 214, 30, 426, 30, 9));
    EXPECT_TRUE(area_is(intro, 214, 58, 426, 58, 9));
    EXPECT_TRUE(area_is(intro, 218, 345, 422, 345, 15));
    EXPECT_TRUE(area_is(intro, 218, 323, 422, 323, 15));
    EXPECT_TRUE(area_is(intro, 219, 324, 222, 344, 12));

    // Workbench: the header box 194..446 x 0..20 alone on grey, the bar from row 21 to 37.
    EXPECT_TRUE(area_is(bar, 194, 0, 446, 0, 1));
    EXPECT_TRUE(area_is(bar, 194, 20, 446, 20, 1));
    EXPECT_TRUE(area_has_other_than(bar, 0, 21, 639, 37, 7));
    EXPECT_TRUE(area_is(bar, 0, 38, 639, 349, 7));

    // The start prompt under the animation area, the ball at the top of its path.
    EXPECT_TRUE(area_is(first_prompt, 358, 272, 562, 272, 15));
    EXPECT_TRUE(area_is(first_prompt, 359, 273, 362, 293, 12));
    EXPECT_TRUE(area_is(first_prompt, 456, 79, 464, 83, 12));
    EXPECT_TRUE(area_is(first_prompt, 321, 68, 330, 260, 15));

    EXPECT_TRUE(area_is(end, 320, 67, 600, 262, 7));

    // After the second run: the ball on the floor, and a marker of each of the 8 points in its
    // time column, within 2 % of the height (rows 65..169 hold 0..0.88 m).
    EXPECT_TRUE(area_is(second_run, 456, 246, 464, 250, 12));
    const float total = 0.40406102f;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const float t = i * total / 7;
        const float height = 0.8f - 4.9f * t * t;
        const int column = 70 + static_cast<int>(t / (1.1f * total) * 203 + 0.5f);
        auto row = [](float h) { return 169 - static_cast<int>(104 / 0.88f * h + 0.5f); };
        const int top = row(height * 1.02f) - 2;
        const int bottom = row(height * 0.98f) + 2;
        EXPECT_TRUE(column_holds(second_run, column, top, bottom, 6))
            << "no marker (colour 6) in column " << column << " rows " << top << ".." << bottom;
    }
}

TEST_F(RampProgram, FailurePathsAndOtherCodes) {
    struct failure {
        const char* name;
        int code; // written to WORK/test.dat, -1 for none
        std::string arguments;
        int status;
        bool test_dat_kept;
        const char* message; // a part of the standard error, "" for none at all
    };
    // 73 characters: with the backslash and test.dat the path would need 82.
    const std::string long_name(70, 'W');
    const std::string long_dir = "C:\\" + long_name;
    fs::create_directories(root / long_name);
    write_code(root / long_name / "test.dat", 0);
    const failure cases[] = {
        {"no arguments", 0, "", 2, true, "usage: ramp"},
        {"one argument", 0, "'C:\\WORK'", 2, true, "usage: ramp"},
        {"working directory too long", 0, "'" + long_dir + "' 'C:\\'", 2, true, "too long"},
        {"font directory too long", 0, "'C:\\WORK' '" + long_dir + "'", 2, true, "too long"},
        {"no test.dat", -1, "'C:\\WORK' 'C:\\'", 1, false, ""},
        {"no font", 0, "'C:\\WORK' 'C:\\WORK'", 2, false, "font"},
        {"other work", 2, "'C:\\WORK' 'C:\\'", 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "WORK" / "test.dat");
        if (c.code >= 0) write_code(root / "WORK" / "test.dat", c.code);
        EXPECT_EQ(run(c.arguments), c.status);
        EXPECT_EQ(fs::exists(root / "WORK" / "test.dat"), c.test_dat_kept);
        const std::string error = error_text();
        if (*c.message == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::exists(root / long_name / "test.dat"));
}

TEST_F(RampProgram, MissingScriptStopsWithAMessage) {
    fs::remove(root / "keys1.dat");
    write_code(root / "WORK" / "test.dat", 0);
    EXPECT_EQ(run("'C:\\WORK' 'C:\\'"), 2);
    EXPECT_NE(error_text().find("keys1.dat"), std::string::npos) << error_text();
}

TEST_F(RampProgram, InclinedPlaneOpensItsOwnScript) {
    write_code(root / "WORK" / "test.dat", 1);
    EXPECT_EQ(run("'C:\\WORK' 'C:\\'"), 2);
    EXPECT_NE(error_text().find("keys2.dat"), std::string::npos) << error_text();
    write_code(root / "WORK" / "test.dat", 1);
    // The pause word and Esc (scan 1, character 27), which leaves the choice of the work.
    std::ofstream(root / "keys2.dat", std::ios::binary).write("\0\0\1\0\x1b\0", 6);
    EXPECT_EQ(run("'C:\\WORK' 'C:\\'"), 0) << error_text();
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat"));
}

TEST_F(RampProgram, WorkbenchAnswersEveryChoiceOfItsBar) {
    const std::string script = test_support::write_key_script(R"(pause 0
        Enter             # the introduction
        Right Enter       # processing before any run: the message waits for a key
        Enter
        Right Enter       # results before any were recorded: the message waits for a key
        Enter
        Left Left Enter   # an experiment, with its start prompt
        Enter
        Right Enter       # the processing bar
        Esc               # back to the main bar
        Esc               # leaving without results asks nothing
    )");
    fs::copy_file(script, root / "keys1.dat", fs::copy_options::overwrite_existing);
    write_code(root / "WORK" / "test.dat", 0);
    fs::create_directories(root / "shots");
    ASSERT_EQ(run("'C:\\WORK' 'C:\\'", "LAB_SCREENSHOTS=shots"), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat"));
    const auto shots = screenshots();
    ASSERT_EQ(shots.size(), 16u);

    // Centred messages of four rows, 77 px high: light red framed in white, gone after the key.
    EXPECT_TRUE(area_is(shots[3], 158, 136, 482, 136, 15));
    EXPECT_TRUE(area_is(shots[3], 158, 213, 482, 213, 15));
    EXPECT_TRUE(area_is(shots[3], 159, 137, 165, 212, 12));
    EXPECT_TRUE(area_is(shots[4], 158, 136, 482, 213, 7));
    EXPECT_TRUE(area_is(shots[6], 214, 136, 426, 136, 15));
    EXPECT_TRUE(area_is(shots[6], 215, 137, 221, 212, 12));
    EXPECT_TRUE(area_is(shots[7], 214, 136, 426, 213, 7));
    // No run before the experiment: nothing under the bar.
    EXPECT_TRUE(area_is(shots[9], 0, 38, 639, 349, 7));
    EXPECT_TRUE(area_has_other_than(shots[11], 320, 67, 600, 262, 7));

    // The processing bar (600 px) is wider than the main bar (544 px); leaving it brings the
    // main bar back, with the animation area cleared.
    EXPECT_TRUE(area_is(shots[11], 0, 21, 47, 37, 7));
    EXPECT_TRUE(area_has_other_than(shots[13], 20, 21, 47, 37, 7));
    EXPECT_TRUE(area_is(shots[14], 0, 21, 47, 37, 7));
    EXPECT_TRUE(area_has_other_than(shots[14], 48, 21, 591, 37, 7));
    EXPECT_TRUE(area_is(shots[14], 320, 67, 600, 262, 7));
}

} // namespace
