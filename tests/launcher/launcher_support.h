#pragma once
// What the launcher's tests share: the platform started once, fresh directories, drive mappings
// and the lab's font.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/dos/detail/drive_table.h"
#include "platform/session/program.h"

namespace launcher_test {

namespace fs = std::filesystem;

inline void start_platform() {
    static const bool started = [] {
        static char name[] = "launcher_tests";
        static char* argv[] = {name, nullptr};
        plat::start_program("launcher_tests", 1, argv, "launcher_tests");
        return true;
    }();
    (void)started;
}

// An empty directory under the working directory, named after the running test and the tag.
inline fs::path fresh_directory(const std::string& tag = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + tag;
    for (char& c : name)
        if (c == '/') c = '_';
    fs::path dir = fs::absolute(fs::path("scratch") / name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Maps the drives given (letter, host directory); every other drive is unmapped, every current
// directory at its root, the current drive C:.
inline void map_drives(std::initializer_list<std::pair<char, fs::path>> drives) {
    std::string roots[plat::detail::drive_count];
    for (const auto& [letter, dir] : drives)
        roots[letter - 'A'] = dir.string();
    plat::detail::map_drives(roots);
}

inline fs::path lab_font() {
    return fs::path(LAB_DIR) / "russ.fon";
}

inline void put_font(const fs::path& dir) {
    fs::copy_file(lab_font(), dir / "russ.fon", fs::copy_options::overwrite_existing);
}

// A stand-in for a sibling lab program (dir/name): it copies the host file `handoff` to `seen`,
// so a test sees the hand-off that the program was started with.
inline void put_stand_in(const fs::path& dir, const std::string& name, const fs::path& handoff,
                         const fs::path& seen) {
    std::ofstream(dir / name) << "#!/bin/sh\ncp '" << handoff.string() << "' '" << seen.string()
                              << "'\n";
    fs::permissions(dir / name, fs::perms::owner_all);
}

} // namespace launcher_test
