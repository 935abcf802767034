#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "launcher/kept_reports.h"
#include "launcher_support.h"
#include "platform/dos/detail/fault_seam.h"
#include "platform/raster/cp866.h"
#include "platform/session/key_script_text.h"
#include "support/screen_check.h"
#include "support/without_privileges.h"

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

// Runs the launcher headless in dir (its drive C:), with screenshots into dir/shots, after the
// prefix (a command that runs it). A run that outlives two minutes is ended (status 124), so
// that a hung program cannot hold the test run.
run_result run_launcher(const fs::path& dir, const std::string& prefix = "",
                        const fs::path& launcher = fs::path(LAB_DIR) / "launcher") {
    fs::path shots = dir / "shots";
    fs::create_directories(shots);
    std::string command = "cd '" + dir.string() + "' && LAB_SCREENSHOTS='" + shots.string() +
                          "' timeout -k 5 120 " + prefix + "'" + launcher.string() + "' > '" +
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

// The start directory is the current directory of C: (here a directory below the drive's root,
// with keys.dat and the font): 60 characters are taken, 61 are said on the text screen and on
// standard error, and the launcher ends with status 1 before its title.
TEST_F(LauncherProgram, AStartDirectoryOverSixtyCharactersIsSaidAndEndsWithStatus1) {
    for (const std::size_t length : {60u, 61u}) {
        SCOPED_TRACE(length);
        dir = fresh_directory(std::to_string(length));
        const std::string name(length - 3, 'L');
        fs::create_directory(dir / name);
        put_font(dir / name);
        write_keys(dir / name, "pause 0 Enter Enter Esc");
        auto r =
            run_launcher(dir, "env LAB_DRIVE_C='" + dir.string() + "' LAB_CURDIR_C=" + name + " ");
        if (length == 60) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "Имя стартовой директории длиннее 60 символов: C:\\" + name + "\n");
        EXPECT_EQ(r.err,
                  "launcher: the start directory C:\\" + name + " is longer than 60 characters\n");
        EXPECT_EQ(r.screenshots.size(), 1u) << "only the one at the end: no key was read";
    }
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

// The fifth row, " СТОЛКНОВЕНИЕ ШАРОВ", starts impact from the lab directory with code 4: its
// introduction under its title box (light red on white, framed light blue, its top on y 30), then
// its material menu, which its own script leaves; the launcher's menu is back, on the fifth row.
TEST_F(LauncherProgram, TheFifthRowStartsTheCollision) {
    put_font(dir);
    fs::create_symlink(fs::path(LAB_DIR) / "impact", dir / "impact");
    write_keys(dir, "pause 0 Enter Enter Down Down Down Down Enter Esc");
    std::string bytes, message;
    ASSERT_TRUE(plat::compile_key_script("pause 0 Enter Esc", "keys5.dat", bytes, message));
    std::ofstream(dir / "keys5.dat", std::ios::binary).write(bytes.data(), bytes.size());
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto programs = programs_of(r.screenshots);
    ASSERT_EQ(programs.size(), 12u);
    for (std::size_t shot : {7u, 8u, 9u})
        EXPECT_EQ(programs[shot], "impact") << shot;
    const auto introduction = screen_check::screenshot(r.screenshots[7].string());
    EXPECT_TRUE(screen_check::area_is(introduction, 300, 30, 340, 30, 9));
    EXPECT_TRUE(screen_check::area_is(introduction, 300, 32, 340, 33, 15));
    const auto menu = screen_check::screenshot(r.screenshots[10].string());
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + 4 * row_pitch + 2), 11)
        << "the menu again, on the collision";
}

// The law of Hooke has no program here: a light red box with white text and border says so with
// the command line and waits for a key (the Enter after the choice), then the menu is back on its
// row. "Программа работы не найдена" (27 characters, 216 pixels) with margins of 6 is 228 wide,
// centred on 640; 4 rows of 14 with gaps of 4 above, 4 below and 2 between are 70 high, centred
// between the title's bottom (96) and 350.
TEST_F(LauncherProgram, NdirIsKeptAndAProgramThatCannotStartIsSaidAndLeavesNoTestDat) {
    put_font(dir);
    std::ofstream(dir / "ndir") << "x";
    write_keys(dir, "pause 0 Enter Enter Down Enter Enter Esc");
    // A copy of the launcher with no programs beside it, where the lab directory has them all.
    const fs::path alone = dir.parent_path() / (dir.filename().string() + ".alone");
    fs::create_directories(alone);
    fs::copy_file(fs::path(LAB_DIR) / "launcher", alone / "launcher",
                  fs::copy_options::overwrite_existing);
    auto r = run_launcher(dir, "", alone / "launcher");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "launcher: cannot run C:\\level c:\\ C:\\\n");
    EXPECT_EQ(file_text(dir / "ndir"), "x");
    EXPECT_FALSE(fs::exists(dir / "test.dat"));

    ASSERT_EQ(r.screenshots.size(), 7u);
    const auto box = screen_check::screenshot(r.screenshots[4].string());
    constexpr int x1 = 206, y1 = 188, x2 = 434, y2 = 258;
    for (auto side : {screen_check::area_is(box, x1, y1, x2, y1, 15),
                      screen_check::area_is(box, x1, y2, x2, y2, 15),
                      screen_check::area_is(box, x1, y1, x1, y2, 15),
                      screen_check::area_is(box, x2, y1, x2, y2, 15)})
        EXPECT_TRUE(side);
    EXPECT_TRUE(screen_check::area_is(box, x1 + 1, y1 + 1, x2 - 1, y1 + 3, 12));
    // Its four rows: the message, the command line, an empty one, the prompt for a key.
    for (int row : {0, 1, 3})
        EXPECT_TRUE(screen_check::area_has_other_than(box, x1 + 6, y1 + 4 + row * 16, x2 - 6,
                                                      y1 + 4 + row * 16 + 13, 12))
            << row;
    EXPECT_TRUE(screen_check::area_is(box, x1 + 1, y1 + 4 + 32, x2 - 1, y1 + 4 + 45, 12));
    EXPECT_TRUE(screen_check::area_is(box, 0, 0, 639, y1 - 1, 7)) << "no loading box";
    EXPECT_TRUE(screen_check::area_is(box, 0, y2 + 1, 639, 349, 7));
    auto menu = screen_check::screenshot(r.screenshots[5].string());
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + row_pitch + 2), 11)
        << "the menu again, on the law of Hooke";
}

// Where the layout arithmetic puts the three-row error box: "Нет возможности записать файл" (29
// characters, 232 pixels) with margins of 6 is 244 wide, centred on 640; 3 rows of 14 with gaps
// of 4 above, 4 below and 2 between are 54 high, centred between the title's bottom (96) and 350.
constexpr int error_x1 = 198, error_y1 = 196, error_x2 = 442, error_y2 = 250;

// The screenshot before the key the error box takes shows it: border 9 on fill 15, as the
// launcher's other error boxes; the next one shows the menu again on the row that was chosen.
void expect_error_box(const run_result& r, std::size_t box_shot, int row = 0) {
    ASSERT_GT(r.screenshots.size(), box_shot + 1);
    auto box = screen_check::screenshot(r.screenshots[box_shot].string());
    ASSERT_GT(box.width, 0);
    EXPECT_TRUE(screen_check::area_is(box, error_x1, error_y1, error_x2, error_y1, 9));
    EXPECT_TRUE(screen_check::area_is(box, error_x1, error_y2, error_x2, error_y2, 9));
    EXPECT_TRUE(screen_check::area_is(box, error_x1, error_y1, error_x1, error_y2, 9));
    EXPECT_TRUE(screen_check::area_is(box, error_x2, error_y1, error_x2, error_y2, 9));
    EXPECT_TRUE(
        screen_check::area_is(box, error_x1 + 1, error_y1 + 1, error_x2 - 1, error_y1 + 3, 15));
    EXPECT_TRUE(screen_check::area_has_other_than(box, error_x1 + 6, error_y1 + 4, error_x2 - 6,
                                                  error_y2 - 4, 15))
        << "its text";
    EXPECT_TRUE(screen_check::area_is(box, 0, 0, 639, error_y1 - 1, 7)) << "no loading box";
    EXPECT_TRUE(screen_check::area_is(box, 0, error_y2 + 1, 639, 349, 7));
    EXPECT_TRUE(screen_check::area_is(box, 0, error_y1, error_x1 - 1, error_y2, 7));
    auto menu = screen_check::screenshot(r.screenshots[box_shot + 1].string());
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + row * row_pitch + 2), 11)
        << "the menu again, on the same row";
}

TEST_F(LauncherProgram, ATestDatLinkedOutsideTheDriveIsNeitherCutNorWritten) {
    put_font(dir);
    const fs::path outside = dir.parent_path() / (dir.filename().string() + ".outside");
    std::ofstream(outside) << "precious";
    fs::create_symlink(outside, dir / "test.dat");
    // Keep C:\, the free fall: the error box takes a key, then the menu's Esc.
    write_keys(dir, "pause 0 Enter Enter Enter Enter Esc");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "launcher: cannot write c:\\test.dat: the path leads outside its drive\n");
    EXPECT_EQ(file_text(outside), "precious");
    expect_error_box(r, 3);
    fs::remove(outside);
}

TEST_F(LauncherProgram, LinkedDirectoriesWorkInsideTheDriveAndLeadNowhereOutside) {
    put_font(dir);
    fs::create_directory(dir / "work");
    fs::create_directory_symlink("work", dir / "in");
    const fs::path outside = dir.parent_path() / (dir.filename().string() + ".outside");
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, dir / "out");
    put_stand_in(dir, "level", dir / "work" / "test.dat", dir / "seen.dat");
    // OUT: no directory there, "Создать?" Да, cannot be made (the error box); then IN, the
    // horizontal plane (level), Esc.
    write_keys(dir, R"(pause 0 "C:\\OUT" Enter Enter Enter Enter "C:\\IN" Enter Enter
                       Down Down Down Enter Esc)");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::is_empty(outside)) << "no test.dat, no directory made outside";
    EXPECT_EQ(file_text(dir / "seen.dat"), std::string("\x02\x00", 2));
    fs::remove_all(outside);
}

TEST_F(LauncherProgram, AWorkingDirectoryThatCannotBeWrittenIsSaidAndTheMenuComesBack) {
    auto prefix = test_support::without_privileges();
    if (!prefix) GTEST_SKIP() << "the superuser without setpriv has no read-only directory";
    put_font(dir);
    fs::create_directory(dir / "work");
    fs::permissions(dir / "work", fs::perms::owner_read | fs::perms::owner_exec);
    write_keys(dir, R"(pause 0 "C:\\WORK" Enter Enter Enter Enter Esc)");
    auto r = run_launcher(dir, *prefix);
    fs::permissions(dir / "work", fs::perms::owner_all);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "launcher: cannot write c:\\work\\test.dat: Permission denied\n");
    EXPECT_FALSE(fs::exists(dir / "work" / "test.dat"));
    expect_error_box(r, 10);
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

// A report that ramp left in test.dat goes to the end of reports.dat before the next hand-off
// rewrites test.dat; a hand-off alone (or less) is not kept. The stand-in for level copies the
// hand-off it finds, and the hook's work is chosen twice, so the second hand-off finds only the
// first one in test.dat.
TEST_F(LauncherProgram, AReportInTestDatGoesToReportsDatBeforeTheHandOff) {
    // Code page 866 text with CR LF line ends, and bytes no text conversion may touch.
    const std::string report = std::string(" СКОЛЬЖЕНИЕ\r\n 1  m= 2.04e-01\r\n"_cp.view()) +
                               std::string("\x1a\0\xff\n", 4);
    const std::string handoff("\x03\x00", 2);
    struct case_ {
        const char* name;
        std::optional<std::string> test_dat; // before the launcher starts
        std::optional<std::string> reports_dat;
        std::optional<std::string> expected_reports; // after it ends
    };
    const case_ cases[] = {
        {"a report alone", report, std::nullopt, report},
        {"after earlier reports", report, "earlier\r\n", "earlier\r\n" + report},
        // ramp could not delete the hand-off, so its report followed it.
        {"a hand-off and its report", std::string("\1\0", 2) + report, std::nullopt,
         std::string("\1\0", 2) + report},
        {"three bytes", std::string("\0\0\n", 3), std::nullopt, std::string("\0\0\n", 3)},
        {"a hand-off alone", std::string("\1\0", 2), "earlier", "earlier"},
        {"one byte", std::string("\1", 1), std::nullopt, std::nullopt},
        {"an empty file", std::string(), std::nullopt, std::nullopt},
        {"no test.dat", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path work = fresh_directory(std::string(".") + c.name);
        put_font(work);
        put_stand_in(work, "level", work / "test.dat", work / "seen.dat");
        if (c.test_dat) std::ofstream(work / "test.dat", std::ios::binary) << *c.test_dat;
        if (c.reports_dat) std::ofstream(work / "reports.dat", std::ios::binary) << *c.reports_dat;
        // Keep C:\, " ЗАКОН ГУКА " twice, Esc.
        write_keys(work, "pause 0 Enter Enter Down Enter Enter Esc");
        auto r = run_launcher(work);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(file_text(work / "seen.dat"), handoff);
        EXPECT_EQ(file_text(work / "test.dat"), handoff);
        EXPECT_EQ(fs::exists(work / "reports.dat"), c.expected_reports.has_value());
        if (c.expected_reports) {
            EXPECT_EQ(file_text(work / "reports.dat"), *c.expected_reports);
        }
    }
}

// A report that cannot be kept (reports.dat cannot be written, or test.dat cannot be read) leaves
// test.dat as it was: the box and the line say which file and why, and ramp is not started.
TEST_F(LauncherProgram, AReportThatCannotBeKeptStopsTheStartAndLosesNothing) {
    auto prefix = test_support::without_privileges();
    if (!prefix) GTEST_SKIP() << "the superuser without setpriv has no unwritable file";
    const std::string report = "report\r\n";
    struct case_ {
        const char* name;
        const char* locked; // the file made read-only (or unreadable)
        fs::perms perms;
        const char* message;
    };
    const case_ cases[] = {
        {"reports.dat read-only", "reports.dat", fs::perms::owner_read,
         "launcher: cannot write c:\\reports.dat: Permission denied\n"},
        {"test.dat unreadable", "test.dat", fs::perms::owner_write,
         "launcher: cannot read c:\\test.dat: Permission denied\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path work = fresh_directory(std::string(".") + c.name);
        put_font(work);
        put_stand_in(work, "ramp", work / "test.dat", work / "seen.dat");
        std::ofstream(work / "test.dat", std::ios::binary) << report;
        std::ofstream(work / "reports.dat", std::ios::binary) << "earlier";
        fs::permissions(work / c.locked, c.perms);
        // Keep C:\, the inclined plane: the error box takes a key, then the menu's Esc.
        write_keys(work, "pause 0 Enter Enter Down Down Enter Enter Esc");
        auto r = run_launcher(work, *prefix);
        fs::permissions(work / c.locked, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, c.message);
        EXPECT_FALSE(fs::exists(work / "seen.dat")) << "ramp was started";
        EXPECT_EQ(file_text(work / "test.dat"), report);
        EXPECT_EQ(file_text(work / "reports.dat"), "earlier");
        // The write failure's box has the hand-off's own title, and so its size.
        if (std::string(c.locked) == "reports.dat") expect_error_box(r, 5, 2);
    }
}

// The default lesson: the works of the menu in its order, then leaving. Each report went to
// reports.dat when the next work was handed over, and the last one, the pendulum's, stays in
// test.dat; all hold only the values the scripts type, so their bytes do not depend on the seed.
TEST_F(LauncherProgram, TheDefaultLessonRunsToItsEndAndKeepsEveryReport) {
    for (const char* name : {"russ.fon", "keys.dat", "keys1.dat", "keys2.dat", "keys3.dat",
                             "keys4.dat", "keys5.dat", "keys6.dat", "keys7.dat"})
        fs::copy_file(fs::path(LAB_DIR) / name, dir / name);
    for (const char* program : {"ramp", "level", "impact", "fluid", "swing"})
        fs::create_symlink(fs::path(LAB_DIR) / program, dir / program);
    auto r = run_launcher(dir, "env LAB_SEED=4711 ");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Each work's report is the one its program's own test of its script expects.
    const fs::path tests = fs::path(TEST_DATA_DIR).parent_path();
    EXPECT_EQ(
        file_text(dir / "reports.dat"),
        file_text(tests / "launcher" / "report_free_fall_lesson.dat") +
            file_text(tests / "level" / "report_hooke_lesson.dat") +
            file_text(tests / "ramp" / "report_inclined_plane_lesson.dat") +
            file_text(tests / "works" / "horizontal_plane" / "report_horizontal_plane_lesson.dat") +
            file_text(tests / "works" / "impact" / "report_impact_lesson.dat") +
            file_text(tests / "works" / "fluid" / "report_fluid_lesson.dat"));
    EXPECT_EQ(file_text(dir / "test.dat"),
              file_text(tests / "works" / "swing" / "report_swing_lesson.dat"));

    // The programs in turn, with the launcher's screens between them: the field, the question and
    // the menu; the menu's keys to each next row and its Enter; the menu's Esc and the end.
    std::vector<std::pair<std::string, long>> turns;
    for (const auto& program : programs_of(r.screenshots))
        if (turns.empty() || turns.back().first != program) {
            turns.emplace_back(program, 1);
        } else {
            ++turns.back().second;
        }
    const std::pair<const char*, long> expected[] = {
        {"launcher", 3}, {"ramp", 0},     {"launcher", 2}, {"level", 0},    {"launcher", 2},
        {"ramp", 0},     {"launcher", 2}, {"level", 0},    {"launcher", 2}, {"impact", 0},
        {"launcher", 2}, {"fluid", 0},    {"launcher", 2}, {"swing", 0},    {"launcher", 2}};
    ASSERT_EQ(turns.size(), std::size(expected));
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE("turn " + std::to_string(i));
        EXPECT_EQ(turns[i].first, expected[i].first);
        if (expected[i].second > 0) {
            EXPECT_EQ(turns[i].second, expected[i].second);
        }
    }
    ASSERT_GT(r.screenshots.size(), 2u);
    auto menu = screen_check::screenshot(r.screenshots[r.screenshots.size() - 2].string());
    ASSERT_GT(menu.width, 0);
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + 6 * row_pitch + 2), 11)
        << "the pendulum is current again";
}

// A stand-in lab program that takes its hand-off as ramp does and leaves a report in its place:
// it deletes test.dat, noting in wrong.txt when that held no hand-off, and copies `report` there.
void put_reporting_stand_in(const fs::path& dir, const std::string& name, const fs::path& work,
                            const fs::path& report, const std::string& before = "") {
    const std::string handoff = (work / "test.dat").string();
    std::ofstream(dir / name) << "#!/bin/sh\n"
                              << "[ \"$(wc -c < '" << handoff
                              << "')\" -eq 2 ] || echo \"$0 $1\" >> '"
                              << (dir / "wrong.txt").string() << "'\n"
                              << "rm -f '" << handoff << "'\n"
                              << before << "cat '" << report.string() << "' > '" << handoff
                              << "'\n";
    fs::permissions(dir / name, fs::perms::owner_all);
}

// Code page 866 text with CR LF line ends, and bytes no text conversion may touch.
std::string a_report() {
    return std::string(" СКОЛЬЖЕНИЕ\r\n 1  m= 2.04e-01\r\n"_cp.view()) +
           std::string("\x1a\0\xff\n", 4);
}

// What a hand-off leaves while it works, gone once a later one has finished.
const char* const step_leftovers[] = {"reports.jnl", "reports.jnl.new", "test.dat.new"};

// A hand-off cut short at any system call of its step, killed there or failing as on a full disk,
// loses no report and doubles none: a full session afterwards (the stand-in's work chosen twice,
// each run leaving the same report) finds every report in reports.dat exactly once, the two equal
// ones twice, and reports.dat ends on a whole report. A step that failed said so and left
// test.dat and reports.dat as they were.
TEST_F(LauncherProgram, AHandOffCutShortAtAnySystemCallKeepsEveryReportOnce) {
    const std::string earlier = "earlier\r\n", report = a_report();
    const struct {
        const char* name;
        int error; // 0: killed
    } ways[] = {{"killed", 0}, {"no space", ENOSPC}};
    for (const auto& way : ways) {
        for (int at = 1;; ++at) {
            SCOPED_TRACE(std::string(way.name) + " at call " + std::to_string(at));
            const fs::path work = fresh_directory(std::string(".") + way.name + std::to_string(at));
            put_font(work);
            std::ofstream(work / "report.txt", std::ios::binary) << report;
            put_reporting_stand_in(work, "level", work, work / "report.txt");
            std::ofstream(work / "test.dat", std::ios::binary) << report;
            std::ofstream(work / "reports.dat", std::ios::binary) << earlier;

            const pid_t child = fork();
            if (child == 0) {
                plat::detail::inject_fault(at, way.error);
                const bool failed = bool(launcher::hand_off(work.string(), 3));
                _exit(plat::detail::counted_calls() < at ? 0 : failed ? 1 : 2);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const bool beyond = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (way.error == 0 && !beyond) {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            }
            if (way.error != 0 && WIFEXITED(status) && WEXITSTATUS(status) == 1) {
                EXPECT_EQ(file_text(work / "test.dat"), report);
                EXPECT_EQ(file_text(work / "reports.dat"), earlier);
            }

            // Keep C:\, " ЗАКОН ГУКА " twice, Esc.
            write_keys(work, "pause 0 Enter Enter Down Enter Enter Esc");
            auto r = run_launcher(work);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(file_text(work / "reports.dat"), earlier + report + report);
            EXPECT_EQ(file_text(work / "test.dat"), report);
            EXPECT_FALSE(fs::exists(work / "wrong.txt")) << "a lab program started on a report";
            for (const char* name : step_leftovers)
                EXPECT_FALSE(fs::exists(work / name)) << name;
            if (beyond || ::testing::Test::HasFailure()) break;
        }
    }
}

// The words that run a program under strace with the injection given, or nothing without strace.
// The leak checker of a sanitized build cannot work under ptrace: it is left out there.
std::optional<std::string> under_strace(const std::string& injection) {
    if (std::system("strace -o /dev/null true > /dev/null 2>&1") != 0) return std::nullopt;
    return "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -o /dev/null " +
           injection + " ";
}

// A report that does not fit (no space left, or a size limit met part-way) is not kept: reports.dat
// is cut back to its whole reports, test.dat keeps the report, nothing is started, and the box and
// the line give the true reason.
TEST_F(LauncherProgram, AReportThatDoesNotFitLeavesReportsDatOnAWholeReport) {
    // Larger than the size limit, whether the shell counts it in blocks of 512 bytes or 1024; the
    // limit itself above the screen memory's size, which every program makes first.
    std::string report;
    while (report.size() < 2500000)
        report += a_report();
    // The first write of a hand-off that keeps a report is its note, the second the report.
    const struct {
        const char* name;
        std::optional<std::string> prefix;
        const char* reason;
    } cases[] = {
        {"no space", under_strace("-e trace=pwrite64 -e inject=pwrite64:error=ENOSPC:when=2"),
         "No space left on device"},
        {"a size limit", "sh -c 'trap \"\" XFSZ; ulimit -f 2048; exec \"$0\"' ", "File too large"},
    };
    bool skipped = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.prefix) {
            skipped = true;
            continue;
        }
        const fs::path work = fresh_directory(std::string(".") + c.name);
        put_font(work);
        put_stand_in(work, "level", work / "test.dat", work / "seen.dat");
        std::ofstream(work / "test.dat", std::ios::binary) << report;
        std::ofstream(work / "reports.dat", std::ios::binary) << "earlier\r\n";
        // Keep C:\, " ЗАКОН ГУКА ": the error box takes a key, then the menu's Esc.
        write_keys(work, "pause 0 Enter Enter Down Enter Enter Esc");
        auto r = run_launcher(work, *c.prefix);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, std::string("launcher: cannot write c:\\reports.dat: ") + c.reason + "\n");
        EXPECT_EQ(file_text(work / "reports.dat"), "earlier\r\n");
        EXPECT_EQ(file_text(work / "test.dat"), report);
        EXPECT_FALSE(fs::exists(work / "seen.dat")) << "a lab program was started";
        expect_error_box(r, 4, 1);
    }
    if (skipped) GTEST_SKIP() << "strace is missing: a full disk was not tried";
}

// Two launchers on one working directory: the first holds it while its lab program runs, and that
// program starts the second launcher, of another student with a start directory of its own. The
// second is told in the error colours that the directory is in use, is asked for another, and
// works there; each session's reports are where it worked, each once.
TEST_F(LauncherProgram, ASecondLauncherOnADirectoryInUseIsToldAndAskedAgain) {
    const fs::path shared = dir / "shared", first = dir / "first", second = dir / "second";
    for (const fs::path& d : {shared, first, second})
        fs::create_directories(d);
    put_font(first);
    put_font(second);
    std::ofstream(dir / "first.txt", std::ios::binary) << "first\r\n";
    std::ofstream(dir / "second.txt", std::ios::binary) << "second\r\n";
    // The second launcher runs once, in the first one's first lab program, as nobody's child.
    const std::string second_launcher =
        "[ -e '" + (dir / "ran").string() + "' ] || { touch '" + (dir / "ran").string() +
        "'; cd '" + second.string() + "' && mkdir -p shots && env -i PATH=\"$PATH\" LAB_DRIVE_D='" +
        shared.string() + "' LAB_SCREENSHOTS=shots '" + (fs::path(LAB_DIR) / "launcher").string() +
        "' > out.txt 2> err.txt; echo $? > status.txt; }\n";
    put_reporting_stand_in(first, "level", shared, dir / "first.txt", second_launcher);
    put_reporting_stand_in(second, "level", second, dir / "second.txt");
    // D:\, " ЗАКОН ГУКА " twice, Esc; the second: D:\, the box's key, C:\, the same.
    write_keys(first, R"(pause 0 "D:\\" Enter Enter Down Enter Enter Esc)");
    write_keys(second,
               R"(pause 0 "D:\\" Enter Enter Enter "C:\\" Enter Enter Down Enter Enter Esc)");
    auto r = run_launcher(first, "env LAB_DRIVE_D='" + shared.string() + "' ");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(file_text(second / "status.txt"), "0\n");
    EXPECT_EQ(file_text(second / "err.txt"),
              "launcher: the working directory d:\\ is in use by another session\n");
    EXPECT_EQ(file_text(shared / "reports.dat"), "first\r\n");
    EXPECT_EQ(file_text(shared / "test.dat"), "first\r\n");
    EXPECT_EQ(file_text(second / "reports.dat"), "second\r\n");
    EXPECT_EQ(file_text(second / "test.dat"), "second\r\n");
    EXPECT_FALSE(fs::exists(first / "wrong.txt"));
    EXPECT_FALSE(fs::exists(second / "wrong.txt"));

    // The box before its key (after the three keys typed, the field's Enter and the question's),
    // under the directory field: 32 characters of 8 pixels with margins of 6 are 268 wide,
    // centred on 640; 4 rows of 14 with gaps of 4 above, 4 below and 2 between are 70 high,
    // centred between the field's bottom (208) and 350. Then the field again.
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(second / "shots"))
        shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    ASSERT_GT(shots.size(), 6u);
    constexpr int x1 = 186, y1 = 244, x2 = 454, y2 = 314;
    auto box = screen_check::screenshot(shots[5].string());
    ASSERT_GT(box.width, 0);
    for (auto [ax, ay, bx, by] : {std::array{x1, y1, x2, y1}, std::array{x1, y2, x2, y2},
                                  std::array{x1, y1, x1, y2}, std::array{x2, y1, x2, y2}})
        EXPECT_TRUE(screen_check::area_is(box, ax, ay, bx, by, 15)) << "the border";
    EXPECT_TRUE(screen_check::area_is(box, x1 + 1, y1 + 1, x2 - 1, y1 + 3, 12)) << "the fill";
    EXPECT_TRUE(screen_check::area_has_other_than(box, x1 + 6, y1 + 4, x2 - 6, y2 - 4, 12))
        << "its text";
    EXPECT_TRUE(screen_check::area_is(box, 0, y1, x1 - 1, y2, 7));
    EXPECT_EQ(box.at(57, 186), 9) << "the directory field above it";
    auto again = screen_check::screenshot(shots[6].string());
    EXPECT_TRUE(screen_check::area_is(again, x1, y1, x2, y2, 7)) << "the box is gone";
    EXPECT_EQ(again.at(57, 186), 9) << "the directory field again";
}

// A test.dat that no file could replace, a directory or a FIFO, stops the start with the box and
// the line, and stays as it is.
TEST_F(LauncherProgram, ATestDatThatIsNoFileStopsTheStart) {
    const struct {
        const char* name;
        void (*make)(const fs::path&);
        bool (*still)(const fs::path&);
    } cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path work = fresh_directory(std::string(".") + c.name);
        put_font(work);
        put_stand_in(work, "level", work / "test.dat", work / "seen.dat");
        c.make(work / "test.dat");
        // Keep C:\, " ЗАКОН ГУКА ": the error box takes a key, then the menu's Esc.
        write_keys(work, "pause 0 Enter Enter Down Enter Enter Esc");
        auto r = run_launcher(work);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "launcher: cannot write c:\\test.dat: not a regular file\n");
        EXPECT_TRUE(c.still(work / "test.dat"));
        EXPECT_FALSE(fs::exists(work / "seen.dat")) << "a lab program was started";
        EXPECT_FALSE(fs::exists(work / "reports.dat"));
        expect_error_box(r, 4, 1);
    }
}

// The launcher itself killed at each call of its hand-off that changes a file (strace counts them
// for each system call apart), then a session on: the report reaches reports.dat once. Killed
// after the report went to reports.dat but before test.dat was replaced, the launcher used to
// append it again at the next hand-off.
TEST_F(LauncherProgram, TheLauncherKilledInItsHandOffLosesAndDoublesNoReport) {
    if (!under_strace("")) GTEST_SKIP() << "strace is missing: no launcher was killed";
    const std::string earlier = "earlier\r\n", report = a_report();
    for (const char* call :
         {"ftruncate", "fsync", "rename", "renameat", "renameat2", "unlinkat", "pwrite64"}) {
        if (std::system(
                ("strace -o /dev/null -e trace=" + std::string(call) + " true > /dev/null 2>&1")
                    .c_str()) != 0)
            continue;
        for (int at = 1;; ++at) {
            SCOPED_TRACE(std::string(call) + " " + std::to_string(at));
            const fs::path work = fresh_directory(std::string(".") + call + std::to_string(at));
            put_font(work);
            std::ofstream(work / "report.txt", std::ios::binary) << report;
            put_reporting_stand_in(work, "level", work, work / "report.txt");
            std::ofstream(work / "test.dat", std::ios::binary) << report;
            std::ofstream(work / "reports.dat", std::ios::binary) << earlier;
            // Keep C:\, " ЗАКОН ГУКА ", Esc; the lab program is not traced.
            write_keys(work, "pause 0 Enter Enter Down Enter Esc");
            auto killed = run_launcher(
                work, *under_strace("-e trace=" + std::string(call) + " -e inject=" + call +
                                    ":signal=KILL:when=" + std::to_string(at)));
            if (killed.status != 0) {
                EXPECT_EQ(killed.status, 128 + SIGKILL);
                auto r = run_launcher(work);
                EXPECT_EQ(r.status, 0);
                EXPECT_EQ(r.err, "");
            }
            EXPECT_EQ(file_text(work / "reports.dat"), earlier + report);
            EXPECT_EQ(file_text(work / "test.dat"), report);
            EXPECT_FALSE(fs::exists(work / "wrong.txt")) << "a lab program started on a report";
            if (killed.status == 0 || ::testing::Test::HasFailure()) break;
        }
    }
}

// From the menu's first row, three Down and Enter start the horizontal plane: level plays its
// lesson keys3.dat on the hand-off code 2, its report stays in test.dat (the values typed, the
// same whatever the noise), and the menu comes back on row 4.
TEST_F(LauncherProgram, RowFourStartsTheHorizontalPlaneInLevel) {
    put_font(dir);
    fs::create_symlink(fs::path(LAB_DIR) / "level", dir / "level");
    fs::copy_file(fs::path(LAB_DIR) / "keys3.dat", dir / "keys3.dat");
    write_keys(dir, "pause 0 Enter Enter Down Down Down Enter Esc");
    auto r = run_launcher(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto programs = programs_of(r.screenshots);
    ASSERT_GE(programs.size(), 2u);
    // One before each of the lesson's 367 keys and one as level ends.
    EXPECT_EQ(std::count(programs.begin(), programs.end(), "level"), 368);
    EXPECT_EQ(file_text(dir / "test.dat"),
              file_text(fs::path(TEST_DATA_DIR) / ".." / "works" / "horizontal_plane" /
                        "report_horizontal_plane_lesson.dat"));
    auto menu = screen_check::screenshot(r.screenshots[r.screenshots.size() - 2].string());
    ASSERT_GT(menu.width, 0);
    EXPECT_EQ(menu.at(menu_x1 + 2, first_row_top + 3 * row_pitch + 2), 11)
        << "the menu again, on the horizontal plane";
}

} // namespace
