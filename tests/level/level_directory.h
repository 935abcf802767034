#pragma once
// level started on one of its works in a directory of its own, its C:\, with the font; the
// working directory is WORK, whose test.dat holds the work's hand-off code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace level_directory {

namespace fs = std::filesystem;

inline const fs::path lab_dir = LAB_DIR;
inline const fs::path level =
    (fs::exists(fs::path(LAB_DIR) / "level") ? fs::path(LAB_DIR) : fs::path(LAB_PENDING_DIR)) /
    "level";

// The running test's directory under level_runs/, emptied, with the font and WORK/test.dat.
inline fs::path fresh_root(char code) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::absolute(fs::path("level_runs") / info->name());
    fs::remove_all(root);
    fs::create_directories(root / "WORK");
    fs::copy_file(lab_dir / "russ.fon", root / "russ.fon");
    const char bytes[2] = {code, 0};
    std::ofstream(root / "WORK" / "test.dat", std::ios::binary).write(bytes, 2);
    return root;
}

} // namespace level_directory
