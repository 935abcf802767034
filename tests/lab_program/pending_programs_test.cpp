#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_text.h"
#include "support/screen_check.h"

namespace {

namespace fs = std::filesystem;

const fs::path lab_dir = LAB_DIR;
const fs::path pending_dir = LAB_PENDING_DIR;

// Every lab program over the shared entry, ramp first: the programs whose works are still being
// built must end as ramp ends on a code it has no work for.
const struct {
    const char* name;
    fs::path directory;
} programs[] = {
    {"ramp", lab_dir},  {"level", lab_dir},  {"swing", lab_dir},
    {"fluid", lab_dir}, {"impact", lab_dir},
};

// Runs the program in root, its C:\, and returns its exit status.
int run(const fs::path& program, const fs::path& root, const std::string& arguments) {
    const std::string line = "cd '" + root.string() +
                             "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SCREENSHOTS=shots "
                             "timeout -k 5 120 '" +
                             program.string() + "' " + arguments + " >out.txt 2>err.txt";
    return std::system(line.c_str()) >> 8 & 0xFF;
}

// A directory of its own for each test and program, with the font and the working directory WORK.
fs::path fresh_root(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::absolute(fs::path("program_runs") / test->name() / name);
    fs::remove_all(root);
    fs::create_directories(root / "WORK");
    fs::copy_file(lab_dir / "russ.fon", root / "russ.fon");
    return root;
}

TEST(PendingPrograms, AreBuiltOutsideTheLabDirectory) {
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(fs::exists(p.directory / p.name));
        EXPECT_EQ(fs::exists(lab_dir / p.name), p.directory == lab_dir);
    }
}

// Code 99 is no work of any program: the hand-off is taken, nothing is shown, status 0.
TEST(PendingPrograms, ACodeWithoutAWorkRunsNothingAsRampDoes) {
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const fs::path root = fresh_root(p.name);
        std::ofstream(root / "WORK" / "test.dat", std::ios::binary).write("\x63\x00", 2);
        EXPECT_EQ(run(p.directory / p.name, root, "'C:\\WORK' 'C:\\'"), 0);
        EXPECT_FALSE(fs::exists(root / "WORK" / "test.dat"));
        EXPECT_EQ(test_support::read_text(root / "err.txt"), "");
        const auto shot = screen_check::screenshot(
            (root / "shots" / ("00001-" + std::string(p.name) + ".png")).string());
        EXPECT_EQ(shot.width, 640);
        EXPECT_TRUE(screen_check::area_is(shot, 0, 0, 639, 349, 0));
    }
}

// Each says its own name, in its usage and its messages.
TEST(PendingPrograms, SayTheirOwnNames) {
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const fs::path root = fresh_root(p.name);
        const std::string name = p.name;
        EXPECT_EQ(run(p.directory / p.name, root, ""), 2);
        EXPECT_EQ(test_support::read_text(root / "err.txt"),
                  name + ": usage: " + name + " WORKING-DIRECTORY FONT-DIRECTORY\n");
        std::ofstream(root / "WORK" / "test.dat", std::ios::binary) << "a report";
        EXPECT_EQ(run(p.directory / p.name, root, "'C:\\WORK' 'C:\\'"), 1);
        EXPECT_EQ(test_support::read_text(root / "err.txt"),
                  name + ": C:\\WORK\\test.dat holds a report, not a hand-off: it is kept\n");
    }
}

} // namespace
