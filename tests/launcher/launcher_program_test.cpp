#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "launcher_support.h"
#include "platform/session/key_script_text.h"
#include "support/screen_check.h"

namespace {

using namespace launcher_test;

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct run_result {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<fs::path> screenshots; // in their order
};

void write_keys(const fs::path& dir, std::string_view text) {
    std::string bytes, message;
    ASSERT_TRUE(plat::compile_key_script(text, "keys.dat", bytes, message)) << message;
    std::ofstream(dir / "keys.dat", std::ios::binary).write(bytes.data(), bytes.size());
}

// Runs the launcher headless in dir (its drive C:), with screenshots into dir/shots.
run_result run_launcher(const fs::path& dir) {
    fs::path shots = dir / "shots";
    fs::create_directories(shots);
    std::string command = "cd '" + dir.string() + "' && LAB_SCREENSHOTS='" + shots.string() +
                          "' '" + (fs::path(LAB_DIR) / "launcher").string() + "' > '" +
                          (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() +
                          "'; echo $? > '" + (dir / "status.txt").string() + "'";
    run_result r;
    if (std::system(command.c_str()) != 0) return r;
    r.status = std::stoi(file_text(dir / "status.txt"));
    r.out = file_text(dir / "out.txt");
    r.err = file_text(dir / "err.txt");
    for (const auto& entry : fs::directory_iterator(shots))
        r.screenshots.push_back(entry.path());
    std::sort(r.screenshots.begin(), r.screenshots.end());
    return r;
}

// The program of each screenshot, "NNNNN-program.png", checking that the numbers run 1, 2, ...
std::vector<std::string> programs_of(const std::vector<fs::path>& shots) {
    std::vector<std::string> programs;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        std::string name = shots[i].stem().string();
        EXPECT_EQ(std::stoul(name.substr(0, 5)), i + 1) << name;
        programs.push_back(name.substr(6));
    }
    return programs;
}

class LauncherProgram : public ::testing::Test {
  protected:
    void SetUp() override { dir = fresh_directory(); }
    fs::path dir;
};

// Where the layout arithmetic puts the title box and the menu's first two number cells.
constexpr int title_x1 = 166, title_y1 = 10, title_x2 = 474, title_y2 = 96;
constexpr int menu_x1 = 138, first_row_top = 139, row_pitch = 18;

TEST_F(LauncherProgram, WithoutTheFontItPromptsOnTheTextScreenAndEscEndsWithStatus1) {
    write_keys(dir, "pause 0 Enter Esc");
    auto r = run_launcher(dir);
    const std::string prompt = "нет файлов с шрифтом\n"
                               " вставьте другую дискету в дисковод a или b и нажмите  ENTER\n"
                               "ESC- для выхода\n";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, prompt + prompt);
}

TEST_F(LauncherProgram, WithoutKeysDatItStopsWithAMessage) {
    put_font(dir);
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("keys.dat"), std::string::npos) << r.err;
}

TEST_F(LauncherProgram, ShowsTitleFieldAndMenuAndLeavesNdirWhenNothingStarted) {
    put_font(dir);
    std::ofstream(dir / "ndir") << "x";
    write_keys(dir, "pause 0 Enter Enter Esc");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "ndir"));
    EXPECT_FALSE(fs::exists(dir / "test.dat"));
    ASSERT_EQ(programs_of(r.screenshots),
              (std::vector<std::string>{"launcher", "launcher", "launcher", "launcher"}));

    auto field = screen_check::screenshot(r.screenshots[0].string());
    ASSERT_GT(field.width, 0);
    EXPECT_EQ(field.at(title_x1, title_y1), 1);
    EXPECT_EQ(field.at(title_x2, title_y2), 1);
    EXPECT_TRUE(
        screen_check::area_is(field, title_x1 + 1, title_y1 + 1, title_x2 - 1, title_y1 + 3, 15));
    EXPECT_TRUE(screen_check::area_is(field, 0, 0, 639, title_y1 - 1, 7));
    EXPECT_EQ(field.at(57, 186), 9) << "the directory field";

    // The question 10 pixels under the field; its choice 5 pixels right and 1 lower, on "Нет".
    auto question = screen_check::screenshot(r.screenshots[1].string());
    ASSERT_GT(question.width, 0);
    EXPECT_EQ(question.at(57, 218), 9);
    EXPECT_EQ(question.at(341, 240), 9);
    EXPECT_TRUE(screen_check::area_is(question, 57, 209, 341, 217, 7));
    EXPECT_TRUE(screen_check::area_is(question, 342, 218, 345, 240, 7));
    EXPECT_TRUE(screen_check::area_is(question, 346, 218, 398, 218, 7));
    EXPECT_EQ(question.at(346, 219), 1) << "\"Да\" is not current";
    EXPECT_EQ(question.at(398, 237), 4) << "\"Нет\" is current";
    EXPECT_TRUE(screen_check::area_is(question, 399, 219, 420, 237, 7));

    auto menu = screen_check::screenshot(r.screenshots[2].string());
    ASSERT_GT(menu.width, 0);
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + 2), 11) << "the first row is current";
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + row_pitch + 2), 15);
}

TEST_F(LauncherProgram, ADirectoryThatCannotBeMadeShowsTheErrorThenTheDialogAgain) {
    put_font(dir);
    // z:\x, keep it, create it: the error box; then C:\ is typed in the dialog again.
    write_keys(dir, R"(pause 0 "z:\\x" Enter Enter Enter Enter "C:\\" Enter Enter Esc)");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 15u);
    constexpr int x1 = 127, y1 = 214, x2 = 467, y2 = 236;
    // The question, 30 pixels left of centre, and its choice 5 pixels right and 1 lower, on "Да".
    auto question = screen_check::screenshot(r.screenshots[6].string());
    ASSERT_GT(question.width, 0);
    EXPECT_EQ(question.at(x1, y1), 9);
    EXPECT_EQ(question.at(451, y2), 9);
    EXPECT_TRUE(screen_check::area_is(question, 452, y1, 455, y2, 7));
    EXPECT_TRUE(screen_check::area_is(question, 456, y1, 508, y1, 7));
    EXPECT_EQ(question.at(456, y1 + 1), 4) << "\"Да\" is current";
    EXPECT_EQ(question.at(508, 233), 1);
    EXPECT_TRUE(screen_check::area_is(question, 509, y1 + 1, 530, 233, 7));
    auto error = screen_check::screenshot(r.screenshots[7].string());
    ASSERT_GT(error.width, 0);
    EXPECT_EQ(error.at(x1, y1), 9);
    EXPECT_EQ(error.at(x2, y2), 9);
    EXPECT_TRUE(screen_check::area_is(error, x1 + 1, y1 + 1, x2 - 1, y1 + 3, 15));
    auto again = screen_check::screenshot(r.screenshots[8].string());
    EXPECT_TRUE(screen_check::area_is(again, x1, y1, x2, y2, 7)) << "the error box is gone";
    EXPECT_EQ(again.at(57, 186), 9) << "the directory field is there";
}

// ramp without keys1.dat stops at once, so its last screen is the one it was started on.
TEST_F(LauncherProgram, TheLoadingBoxStandsBetweenTheTitleAndTheBottom) {
    put_font(dir);
    fs::create_symlink(fs::path(LAB_DIR) / "ramp", dir / "ramp");
    write_keys(dir, "pause 0 Enter Enter Enter Esc");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    auto programs = programs_of(r.screenshots);
    auto ramp = std::find(programs.begin(), programs.end(), "ramp");
    ASSERT_NE(ramp, programs.end());
    auto loading = screen_check::screenshot(r.screenshots[ramp - programs.begin()].string());
    ASSERT_GT(loading.width, 0);
    constexpr int x1 = 182, y1 = 212, x2 = 458, y2 = 234;
    EXPECT_EQ(loading.at(x1, y1), 1);
    EXPECT_EQ(loading.at(x2, y2), 1);
    EXPECT_TRUE(screen_check::area_is(loading, x1 + 1, y1 + 1, x2 - 1, y1 + 3, 15));
    EXPECT_TRUE(screen_check::area_is(loading, 0, 0, 639, y1 - 1, 7)) << "the menu is cleared";
    EXPECT_TRUE(screen_check::area_is(loading, 0, y2 + 1, 639, 349, 7));
}

TEST_F(LauncherProgram, AStartDeletesNdirAndLeavesTestDatInTheWorkingDirectory) {
    put_font(dir);
    std::ofstream(dir / "ndir") << "x";
    write_keys(dir, "pause 0 Enter Enter Down Enter Esc");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "launcher: cannot run C:\\level c:\\ C:\\\n");
    EXPECT_FALSE(fs::exists(dir / "ndir"));
    EXPECT_EQ(file_text(dir / "test.dat"), std::string("\x03\x00", 2));
}

TEST_F(LauncherProgram, AWholeSessionGoesToRampAndBackOnOneScreen) {
    put_font(dir);
    fs::copy_file(fs::path(LAB_DIR) / "keys1.dat", dir / "keys1.dat");
    fs::create_symlink(fs::path(LAB_DIR) / "ramp", dir / "ramp");
    // A new working directory, made after "Да"; the free fall; back in the menu, Esc.
    write_keys(dir, R"(pause 0 "C:\\WORK" Enter Enter Enter Enter Esc)");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");

    auto programs = programs_of(r.screenshots);
    auto ramp_first = std::find(programs.begin(), programs.end(), "ramp");
    auto ramp_end = std::find(ramp_first, programs.end(), "launcher");
    ASSERT_NE(ramp_first, programs.end()) << "ramp showed nothing";
    EXPECT_EQ(std::count(programs.begin(), ramp_first, "launcher"), ramp_first - programs.begin());
    EXPECT_EQ(std::count(ramp_first, ramp_end, "ramp"), ramp_end - ramp_first);
    ASSERT_EQ(std::count(ramp_end, programs.end(), "launcher"), 2) << "the menu, then the end";

    // ramp found test.dat in the working directory and took it (a report would replace it).
    EXPECT_TRUE(fs::is_directory(dir / "work"));
    EXPECT_FALSE(fs::exists(dir / "test.dat"));
    if (fs::exists(dir / "work" / "test.dat")) {
        EXPECT_NE(file_text(dir / "work" / "test.dat"), std::string("\0\0", 2));
    }

    auto menu = screen_check::screenshot(r.screenshots[r.screenshots.size() - 2].string());
    ASSERT_GT(menu.width, 0);
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + 2), 11) << "the free fall is current again";
}

TEST_F(LauncherProgram, TheDefaultLessonRunsToItsEnd) {
    for (const char* name : {"russ.fon", "keys.dat", "keys1.dat"})
        fs::copy_file(fs::path(LAB_DIR) / name, dir / name);
    fs::create_symlink(fs::path(LAB_DIR) / "ramp", dir / "ramp");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The field, the question and the menu; ramp; the menu, its exit row and the end.
    auto programs = programs_of(r.screenshots);
    auto ramp_first = std::find(programs.begin(), programs.end(), "ramp");
    auto ramp_end = std::find(ramp_first, programs.end(), "launcher");
    EXPECT_EQ(ramp_first - programs.begin(), 3);
    EXPECT_EQ(std::count(ramp_first, ramp_end, "ramp"), ramp_end - ramp_first);
    EXPECT_GT(ramp_end - ramp_first, 0);
    EXPECT_EQ(programs.end() - ramp_end, 3);
}

} // namespace
