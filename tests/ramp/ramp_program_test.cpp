#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/cp866.h"
#include "support/file_text.h"
#include "support/key_script.h"
#include "support/screen_check.h"
#include "support/without_privileges.h"
#include "workbench/steps/report_text.h"
#include "works/free_fall/free_fall_description.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_has_other_than;
using screen_check::area_is;

const fs::path lab_dir = LAB_DIR;

using test_support::read_text;

void write_code(const fs::path& path, int code) {
    const char bytes[2] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8 & 0xFF)};
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, 2);
}

// The text as text mode puts it on disk.
std::string on_disk(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The lines of a text file with CR LF line ends, without them.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// Every pixel of x1..x2 x y1..y2 alike in both pictures; the first one that differs is named.
::testing::AssertionResult same_area(const screen_check::picture& found,
                                     const screen_check::picture& expected, int x1, int y1, int x2,
                                     int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (found.at(x, y) != expected.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << screen_check::pixel_name(x, y) << " is colour "
                       << found.at(x, y) << ", expected " << expected.at(x, y);
    return ::testing::AssertionSuccess();
}

int pixels_of(const screen_check::picture& p, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += p.at(x, y) == colour;
    return n;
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

    // Runs ramp with the arguments (a shell word list) and returns its exit status; a run that
    // outlives two minutes is ended (status 124), so that a hung program cannot hold the tests.
    int run(const std::string& arguments, const std::string& settings = "") {
        const std::string line = "cd '" + root.string() +
                                 "' && LAB_VIDEO=headless LAB_CLOCK=virtual " + settings +
                                 " timeout -k 5 120 '" + (lab_dir / "ramp").string() + "' " +
                                 arguments + " >out.txt 2>err.txt";
        const int status = std::system(line.c_str());
        // std::system gives the wait status: the exit status is its second byte.
        return status >> 8 & 0xFF;
    }

    std::string error_text() const { return read_text(root / "err.txt"); }

    // The screenshots of a run with LAB_SCREENSHOTS=shots, in order.
    std::vector<screen_check::picture> screenshots() const {
        return screen_check::screenshots_in(root / "shots");
    }

    fs::path root;
};

TEST_F(RampProgram, FreeFallSessionRunsTwoExperimentsAndLeaves) {
    const std::string script = test_support::write_key_script(R"(pause 300
        Enter         # the introduction
        Enter Enter   # an experiment and its start prompt
        Enter Enter   # the second
        Esc           # leaving without results asks nothing
    )");
    fs::copy_file(script, root / "keys1.dat", fs::copy_options::overwrite_existing);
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

// Started by hand, ramp is a session of its own: it takes the working directory's lock, unless the
// session that started it handed that lock down, and it never takes a report for a hand-off.
TEST_F(RampProgram, ByHandItKeepsAReportAndLeavesADirectoryInUseAlone) {
    const std::string report = " 1  m= 2.04e-01\r\n";
    // The lock of another session, or of the one that starts ramp (then handed down).
    const int work = open((root / "WORK").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(work, 0);
    ASSERT_EQ(flock(work, LOCK_EX | LOCK_NB), 0);
    const std::string handed_down = "LAB_SESSION_LOCK_FD=" + std::to_string(work);
    const int other = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    const std::string other_handed_down = "LAB_SESSION_LOCK_FD=" + std::to_string(other);
    struct case_ {
        const char* name;
        std::string test_dat;
        std::string settings;
        bool locked;
        int status;
        bool kept;
        std::string message;
    };
    const case_ cases[] = {
        {"a report", report, "", false, 1, true,
         "ramp: C:\\WORK\\test.dat holds a report, not a hand-off: it is kept\n"},
        {"a hand-off and a report", std::string("\0\0", 2) + report, "", false, 1, true,
         "ramp: C:\\WORK\\test.dat holds a report, not a hand-off: it is kept\n"},
        {"another session's directory", std::string("\2\0", 2), "", true, 1, true,
         "ramp: the working directory C:\\WORK is in use by another session\n"},
        {"another directory's lock handed down", std::string("\2\0", 2), other_handed_down, true, 1,
         true, "ramp: the working directory C:\\WORK is in use by another session\n"},
        {"its own session's lock", std::string("\2\0", 2), handed_down, true, 0, false, ""},
        {"a free directory", std::string("\2\0", 2), "", false, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(root / "WORK" / "test.dat", std::ios::binary | std::ios::trunc) << c.test_dat;
        if (!c.locked) flock(work, LOCK_UN);
        EXPECT_EQ(run("'C:\\WORK' 'C:\\'", c.settings), c.status);
        flock(work, LOCK_EX | LOCK_NB);
        EXPECT_EQ(error_text(), c.message);
        EXPECT_EQ(fs::exists(root / "WORK" / "test.dat"), c.kept);
        if (c.kept) {
            EXPECT_EQ(read_text(root / "WORK" / "test.dat"), c.test_dat);
        }
    }
    close(other);
    close(work);
}

// A Cyrillic working directory and font directory given as DOS paths, typed in UTF-8 (a
// terminal) or in code page 866 (the launcher), name the same directories; a host path is the
// host's own UTF-8. The hand-off of another work makes ramp load the font, take test.dat and end.
TEST_F(RampProgram, CyrillicDirectoriesComeInUtf8OrInCodePage866) {
    const std::string work = "РАБОТА", fonts = "шрифт";
    // A host path must be short enough for test.dat and russ.fon to join it.
    std::string short_place = (fs::temp_directory_path() / "ramp_XXXXXX").string();
    ASSERT_NE(mkdtemp(short_place.data()), nullptr);
    for (const fs::path& place : {root, fs::path(short_place)}) {
        fs::create_directories(place / work);
        fs::create_directories(place / fonts);
        fs::copy_file(lab_dir / "russ.fon", place / fonts / "russ.fon");
    }
    auto cp866 = [](const std::string& utf8) { return *plat::utf8_to_cp866(utf8); };
    const struct {
        const char* name;
        fs::path place;
        std::string work, fonts;
    } cases[] = {
        {"DOS paths in UTF-8", root, "C:\\" + work, "C:\\" + fonts},
        {"DOS paths in code page 866", root, "C:\\" + cp866(work), "C:\\" + cp866(fonts)},
        {"host paths", short_place, short_place + "/" + work, short_place + "/" + fonts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_code(c.place / work / "test.dat", 2);
        EXPECT_EQ(run("'" + c.work + "' '" + c.fonts + "'"), 0) << error_text();
        EXPECT_EQ(error_text(), "");
        EXPECT_FALSE(fs::exists(c.place / work / "test.dat")) << "test.dat is taken";
    }
    fs::remove_all(short_place);
}

TEST_F(RampProgram, HostileFilesAreRefusedAtOnceWithAMessage) {
    // Each would once have held ramp in open() for ever or led it outside its drive.
    const fs::path outside = root.parent_path() / (root.filename().string() + ".outside");
    std::ofstream(outside, std::ios::binary) << std::string("\0\0", 2);
    fs::create_directories(root / "FONTS");
    // A host directory short enough for test.dat to be joined to it: a link to this run's.
    const fs::path host = fs::temp_directory_path() / ("ramp_" + std::to_string(::getpid()));
    fs::remove(host);
    fs::create_directory_symlink(root, host);
    struct hostile {
        const char* name;
        const char* file; // made a FIFO, or the link below, in root
        bool link;        // a link to the file outside instead of a FIFO
        std::string arguments;
        int status;
        std::string message;
    };
    const hostile cases[] = {
        {"test.dat a FIFO", "WORK/test.dat", false, "'C:\\WORK' 'C:\\'", 1,
         "ramp: cannot read C:\\WORK\\test.dat: not a regular file\n"},
        {"test.dat linked outside", "WORK/test.dat", true, "'C:\\WORK' 'C:\\'", 1,
         "ramp: cannot read C:\\WORK\\test.dat: the path leads outside its drive\n"},
        {"the same in a host directory", "WORK/test.dat", true,
         "'" + (host / "WORK").string() + "' 'C:\\'", 1,
         "ramp: cannot read " + (host / "WORK").string() +
             "\\test.dat: the path leads outside its drive\n"},
        {"russ.fon a FIFO", "FONTS/russ.fon", false, "'C:\\WORK' 'C:\\FONTS'", 2,
         "ramp: cannot load the font C:\\FONTS\\russ.fon\n"},
        {"keys1.dat a FIFO", "keys1.dat", false, "'C:\\WORK' 'C:\\'", 2,
         "keys1.dat: cannot open input script: not a regular file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "WORK" / "test.dat");
        write_code(root / "WORK" / "test.dat", 0);
        fs::remove(root / c.file);
        if (c.link)
            fs::create_symlink(outside, root / c.file);
        else
            ASSERT_EQ(mkfifo((root / c.file).c_str(), 0666), 0);
        EXPECT_EQ(run(c.arguments), c.status);
        EXPECT_EQ(error_text(), c.message);
        fs::remove(root / c.file);
        if (std::string(c.file) == "keys1.dat")
            fs::copy_file(lab_dir / "keys1.dat", root / "keys1.dat");
    }
    EXPECT_EQ(read_text(outside), std::string("\0\0", 2));
    fs::remove(outside);
    fs::remove(host);
}

TEST_F(RampProgram, AWorkingDirectoryThatCannotBeWrittenIsSaidAndTheWorkRuns) {
    auto prefix = test_support::without_privileges();
    if (!prefix) GTEST_SKIP() << "the superuser without setpriv has no read-only directory";
    // The same lesson where test.dat can be deleted leaves its report alone in a new test.dat.
    write_code(root / "WORK" / "test.dat", 0);
    ASSERT_EQ(run("'C:\\WORK' 'C:\\'", "LAB_SEED=1"), 0) << error_text();
    const std::string report = read_text(root / "WORK" / "test.dat");
    write_code(root / "WORK" / "test.dat", 0);
    fs::permissions(root / "WORK", fs::perms::owner_read | fs::perms::owner_exec);
    const int status = run("'C:\\WORK' 'C:\\'", "LAB_SEED=1 " + *prefix);
    fs::permissions(root / "WORK", fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(error_text(), "ramp: cannot delete C:\\WORK\\test.dat: permission denied\n");
    EXPECT_EQ(read_text(root / "WORK" / "test.dat"), std::string("\0\0", 2) + report)
        << "the hand-off stays, and the report goes after it";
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

// The default lesson, keys1.dat: two experiments, each fitted by the quadratic law with V0 and g
// typed in; after the first, the velocity graph from seven intervals, one velocity crossed out and
// the zoom tried, fitted by the linear law with V0 and g typed in again, and the energy graph
// fitted by a constant; the results tables, and leaving with "Да". The report appended to test.dat
// is the block of the rows typed, and the screens show each fit and take it away again.
TEST_F(RampProgram, DefaultLessonFitsEntersValuesAndReports) {
    write_code(root / "WORK" / "test.dat", 0);
    fs::create_directories(root / "shots");
    ASSERT_EQ(run("'C:\\WORK' 'C:\\'", "LAB_SEED=4711 LAB_SCREENSHOTS=shots"), 0) << error_text();
    EXPECT_EQ(error_text(), "");

    const std::string report = read_text(root / "WORK" / "test.dat");
    const std::vector<std::string> lines = lines_of(report);
    ASSERT_GE(lines.size(), 6u) << plat::cp866_to_utf8(report);
    const std::string blank_cell(39, ' ');
    const std::string expected_start[] = {
        std::string(" СВОБОДНОЕ ПАДЕНИЕ ТЕЛА  "_cp),
        std::string(" Объект - шар  ( m=0.0100 кг) "_cp),
        std::string("                  Число проведенных экспериментов 2  "_cp),
        std::string(
            " N     Результаты обработки перемещения       Результаты обработки скорости       "_cp),
        std::string(
            " 1     V0=-3.00e-02 м/с,g= 9.68e+00 м/с**2    V0=-3.30e-01 м/с,g= 8.69e+00 м/с**2 "_cp),
        std::string(" 2     V0= 6.00e-02 м/с,g= 9.96e+00 м/с**2"_cp) + blank_cell + " ",
    };
    for (std::size_t i = 0; i < std::size(expected_start); ++i)
        EXPECT_EQ(plat::cp866_to_utf8(lines[i]), plat::cp866_to_utf8(expected_start[i])) << i;
    processing::results_tables typed;
    typed.displacement_results[0] = {1, -0.03f, 9.68f};
    typed.displacement_results[1] = {1, 0.06f, 9.96f};
    typed.velocity_results[0] = {1, -0.33f, 8.69f};
    const auto block = processing::report_text(typed.view(), 2, " Объект - шар  ( m=0.0100 кг)"_cp,
                                               {}, lab::free_fall_description(), nullptr);
    EXPECT_EQ(report, on_disk(block.text));

    // Shot k - 1 is the screen before ramp's key k.
    const auto shots = screenshots();
    // One before each of the lesson's keys and one at the end: every key taken where the
    // script's comments say, the last one answering "Да".
    ASSERT_EQ(shots.size(), 137u);
    const auto before_key = [&](int k) -> const screen_check::picture& { return shots[k - 1]; };
    // After the quadratic fit (key 10), the curve in light red over the measured data area
    // 70..273 x 65..169 and the coefficient window 280..468 x 138..229 framed in white.
    const auto& fitted = before_key(11);
    EXPECT_GT(pixels_of(fitted, 71, 66, 272, 168, 12), 150);
    EXPECT_TRUE(area_is(fitted, 280, 138, 468, 138, 15));
    EXPECT_TRUE(area_is(fitted, 280, 229, 468, 229, 15));
    // The value entry 5 px under the coefficient window, while -9.68 is typed into g.
    EXPECT_TRUE(area_is(before_key(20), 300, 234, 600, 234, 9));
    // Leaving the approximation menu (key 27) gives back the processing bar's screen as it was
    // before the menu opened (key 6): curve, windows and legend gone, the measured points kept.
    EXPECT_TRUE(screen_check::same_picture(before_key(28), before_key(6)));

    // The velocity graph in the second panel, inside its frame 70..273 x 191..311.
    const int x0 = 71, x1 = 272, y0 = 192, y1 = 310;
    const auto added = [&](int key, int since, int colour) {
        return pixels_of(before_key(key), x0, y0, x1, y1, colour) -
               pixels_of(before_key(since), x0, y0, x1, y1, colour);
    };
    // Seven intervals marked in light red; the eighth, (7, 6), refused: nothing more is drawn.
    EXPECT_GE(added(45, 31, 12), 7 * 5);
    EXPECT_TRUE(same_area(before_key(49), before_key(48), x0, y0, x1, y1));
    // "Анализ": Enter on the second velocity (key 53) crosses it out in black; F2 (key 54) zooms
    // the graph to the points left, F3 (key 55) gives the full scale back.
    EXPECT_GE(added(54, 53, 0), 20);
    EXPECT_FALSE(same_area(before_key(55), before_key(54), x0, y0, x1, y1));
    EXPECT_TRUE(same_area(before_key(56), before_key(54), 0, 188, 284, 314));
    // The linear law's curve in light blue over them.
    EXPECT_GT(added(61, 57, 9), 150);
    // The value entry under the coefficient window (key 63, the first character of V0).
    EXPECT_TRUE(area_has_other_than(before_key(63), 300, 205, 600, 205, 7));
    // Leaving the velocity menu (key 77) clears the second panel with its frame.
    EXPECT_TRUE(area_is(before_key(78), 3, 189, 282, 313, 7));
    // The energy graph: total (light red), kinetic (light green) and potential (light blue)
    // energies of the seven intervals, then the constant law in light magenta.
    for (int colour : {12, 10, 9})
        EXPECT_GE(added(95, 81, colour), 7 * 3) << "colour " << colour;
    EXPECT_GT(added(100, 98, 13), 150);
    // Leaving the energy menu clears the panel and the legend; the processing bar is back.
    EXPECT_TRUE(area_is(before_key(102), 3, 189, 282, 313, 7));
}

// A fit without a value entered leaves no results: leaving asks nothing and writes no report.
TEST_F(RampProgram, LeavingWithoutResultsWritesNoReport) {
    const std::string script = test_support::write_key_script(R"(pause 0
        Enter Enter Enter       # the introduction, an experiment and its start prompt
        Right Enter Enter       # the processing bar, "Аппроксимация перемещения"
        Enter Down Down Enter   # the quadratic law
        Right Right Enter       # "ВыХод<Esc>"
        Esc Esc                 # back to the workbench bar, and leaving
    )");
    fs::copy_file(script, root / "keys1.dat", fs::copy_options::overwrite_existing);
    write_code(root / "WORK" / "test.dat", 0);
    ASSERT_EQ(run("'C:\\WORK' 'C:\\'", "LAB_SEED=4711"), 0) << error_text();
    EXPECT_EQ(error_text(), "");
    EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat"));
}

// The script ends in the approximation menu right after V0 and g were entered: the clean stop
// appends the report of that row. A g beyond the single range is no number: Enter waits for it
// to be corrected, and neither the table nor the report ever holds an infinity.
TEST_F(RampProgram, AScriptEndingAfterAValueEntryLeavesTheReport) {
    struct row {
        const char* g_keys;
        float g;
    };
    const row rows[] = {{R"("-9.68" Enter)", 9.68f},
                        {R"("-1e39" Enter Backspace "8" Enter)", 1e38f}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.g_keys);
        const std::string script = test_support::write_key_script(std::string(R"(pause 0
            Enter Enter Enter       # the introduction, an experiment and its start prompt
            Right Enter Enter       # the processing bar, "Аппроксимация перемещения"
            Enter Down Down Enter   # the quadratic law
            Right Enter "-0.03" Enter )") + r.g_keys + R"( Enter   # V0 and g, "Нет"
        )");
        fs::copy_file(script, root / "keys1.dat", fs::copy_options::overwrite_existing);
        write_code(root / "WORK" / "test.dat", 0);
        ASSERT_EQ(run("'C:\\WORK' 'C:\\'", "LAB_SEED=4711"), 2);
        const std::string said = error_text();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        processing::results_tables typed;
        typed.displacement_results[0] = {1, -0.03f, r.g};
        const auto block =
            processing::report_text(typed.view(), 1, " Объект - шар  ( m=0.0100 кг)"_cp, {},
                                    lab::free_fall_description(), nullptr);
        EXPECT_EQ(read_text(root / "WORK" / "test.dat"), on_disk(block.text));
    }
}

} // namespace
