/*
 * Starts the program named by SESSION_CHILD through plat::run_command and checks what reaches it:
 * its arguments, signal state, drives and current directory. The child reports through out.txt in
 * a directory made for each test, or through its exit status. Tests that use DOS paths call
 * map_drives first, with an array of host directories indexed by drive letter, so 2 is C: and 3 is
 * D:. The fixture does not reset that mapping, so each such test sets its own.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos/command.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/drives.h"
#include "support/file_text.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_text;

class Command : public ::testing::Test {
  protected:
    // The process id keeps test programs running at once apart. Clearing the directory first means
    // out.txt starts absent, which the tests for a refused start rely on.
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("command_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        out = (dir / "out.txt").string();
        child = SESSION_CHILD;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string out;
    std::string child;
};

TEST_F(Command, ArgumentsArriveAsTheyStand) {
    // The double blank before args must not yield an empty argument, and the child must see each
    // shell character as plain text, one argument to a line.
    auto status =
        plat::run_command(child + "  args " + out + " C:\\WORK  a;b `id` $(id) |cat x>y &");
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(read_text(out), "C:\\WORK\na;b\n`id`\n$(id)\n|cat\nx>y\n&\n");
}

TEST_F(Command, ShellCharactersInTheProgramWordStartNothing) {
    std::string marker = (dir / "marker").string();
    // The program word ends at the first blank, so the first line asks for a file called
    // child;touch, which does not exist. A shell would have run touch and left the marker.
    for (std::string line : {child + ";touch " + marker, child + "|touch " + marker,
                             child + "`touch " + marker + "`", child + "$(touch " + marker + ")",
                             dir.string() + "/missing args " + out, std::string("   ")}) {
        EXPECT_FALSE(plat::run_command(line)) << line;
        EXPECT_FALSE(fs::exists(marker)) << line;
        EXPECT_FALSE(fs::exists(out)) << line;
    }
}

TEST_F(Command, StartedProgramHasNoSignalBlockedOrIgnored) {
    sigset_t block, before;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR2);
    sigaddset(&block, SIGPIPE);
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &block, &before), 0);
    // A blocked mask and SIG_IGN both pass through exec, unlike a handler, so the child sees
    // defaults only if run_command restores them.
    struct sigaction ignore {
    }, pipe_before{}, usr2_before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &pipe_before);
    sigaction(SIGUSR2, &ignore, &usr2_before);
    auto status = plat::run_command(child + " signals " + out);
    sigaction(SIGPIPE, &pipe_before, nullptr);
    sigaction(SIGUSR2, &usr2_before, nullptr);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_text(out), "open default\nopen default\n");
}

TEST_F(Command, ExitStatusAndDosProgramWord) {
    std::string roots[plat::detail::drive_count];
    roots[2] = fs::path(child).parent_path().string();
    plat::detail::map_drives(roots);
    std::string name = fs::path(child).filename().string();
    std::string upper;
    for (char c : name)
        upper.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    // The upper-case name finds the file only if case is ignored on the mapped drive.
    EXPECT_EQ(plat::run_command("C:\\" + upper + " exit 7"), 7);
    EXPECT_EQ(plat::run_command(name + " exit 0"), 0) << "relative to C:'s current directory";
    EXPECT_FALSE(plat::run_command("D:\\" + name + " exit 0")) << "D: is not mapped";
    EXPECT_FALSE(plat::run_command("C:\\")) << "a directory is no program";
}

// An installed lab keeps its programs beside the launcher, not in the lab directory: a program the
// named directory lacks is started from beside the running program (this test's program, beside
// which the session child lies), and a name found in neither place starts nothing.
TEST_F(Command, AProgramTheDirectoryLacksComesFromBesideTheRunningOne) {
    std::string roots[plat::detail::drive_count];
    roots[2] = dir.string();
    plat::detail::map_drives(roots);
    const std::string name = fs::path(child).filename().string();
    // Without this the next start could succeed from C: itself and prove nothing about the second
    // place searched.
    ASSERT_FALSE(fs::exists(dir / name));
    EXPECT_EQ(plat::run_command("C:\\" + name + " exit 5"), 5);
    EXPECT_FALSE(plat::run_command("C:\\no_such_program exit 0"));
}

TEST_F(Command, StartedProgramGetsTheDrives) {
    std::string roots[plat::detail::drive_count];
    roots[2] = dir.string();
    roots[3] = fs::path(child).parent_path().string();
    plat::detail::map_drives(roots);
    fs::create_directories(dir / "Work");
    ASSERT_EQ(plat::run_command(child + " drives " + out), 0);
    EXPECT_EQ(read_text(out), "C:\\\n");
    ASSERT_TRUE(plat::change_directory("c:\\work"));
    // The output path is now a DOS one, so the report lands in Work only if the child received the
    // mapping of C: too.
    ASSERT_EQ(plat::run_command(child + " drives C:\\WORK\\out.txt"), 0);
    EXPECT_EQ(read_text(dir / "Work" / "out.txt"), "C:\\WORK\n");
}

} // namespace
