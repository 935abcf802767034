#pragma once
// A directory of the running test's own under the temporary directory, made with a unique name and
// removed when it goes, so that tests run side by side (ctest -j, or two builds at once) never
// write the same file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace test_support {

class own_directory {
  public:
    own_directory() {
        std::string pattern = std::string(::testing::TempDir()) + "lab_test_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        path_ = pattern;
    }
    // Only by the process that made it: a child forked by a test leaves it to its parent.
    ~own_directory() {
        if (getpid() != maker_) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    own_directory(const own_directory&) = delete;
    own_directory& operator=(const own_directory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file in it, as a string.
    std::string file(std::string_view name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
    pid_t maker_ = getpid();
};

// The directory of the running test program (one test a process under ctest), made on first use
// and removed at exit: for helpers that name files outside a fixture.
inline const own_directory& program_directory() {
    static const own_directory directory;
    return directory;
}

} // namespace test_support
