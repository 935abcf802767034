#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;

const fs::path lab_dir = LAB_DIR;

// level started as the launcher starts it, on code 2 and the lesson cut to `length` bytes, in a
// directory of its own (its C:\) with the font and the working directory WORK; its exit status.
int play(const fs::path& root, std::size_t length) {
    fs::create_directories(root / "WORK");
    fs::copy_file(lab_dir / "russ.fon", root / "russ.fon", fs::copy_options::overwrite_existing);
    const std::string lesson = test_support::read_text(lab_dir / "keys3.dat");
    std::ofstream(root / "keys3.dat", std::ios::binary | std::ios::trunc)
        .write(lesson.data(), std::streamsize(std::min(length, lesson.size())));
    fs::remove(root / "WORK" / "test.dat");
    std::ofstream(root / "WORK" / "test.dat", std::ios::binary).write("\x02\x00", 2);
    const std::string line = "cd '" + root.string() +
                             "' && LAB_VIDEO=headless LAB_CLOCK=virtual LAB_SEED=4711 timeout -k 5 "
                             "120 '" +
                             (lab_dir / "level").string() +
                             "' 'C:\\WORK' 'C:\\' >out.txt 2>err.txt";
    return std::system(line.c_str()) >> 8 & 0xFF;
}

fs::path fresh_root(const std::string& tag) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::absolute(fs::path("program_runs") / (test->name() + tag));
    fs::remove_all(root);
    return root;
}

// Played whole from its hand-off, the lesson ends the program normally and leaves in test.dat
// the report the in-process lesson leaves, byte for byte.
TEST(LevelLesson, PlaysTheHorizontalPlaneToItsEndAndLeavesItsReport) {
    const fs::path root = fresh_root("");
    ASSERT_EQ(play(root, std::string::npos), 0) << test_support::read_text(root / "err.txt");
    EXPECT_EQ(test_support::read_text(root / "err.txt"), "");
    EXPECT_EQ(test_support::read_text(root / "WORK" / "test.dat"),
              test_support::read_text(fs::path(TEST_DATA_DIR) / ".." / "works" /
                                      "horizontal_plane" / "report_horizontal_plane_lesson.dat"));
}

} // namespace
