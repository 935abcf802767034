#pragma once
// Helpers of the session tests: settings from the environment, files, and the program started.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "support/file_text.h"

namespace session_test {

// Sets (or, with an empty value, removes) environment variables and installs the settings they
// make, as start_program() would; the next program started inherits them too.
inline void use_environment(std::initializer_list<std::pair<const char*, std::string>> variables) {
    for (auto& [name, value] : variables) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    std::string message;
    auto s = plat::read_settings(message);
    if (s) plat::detail::fresh_machine(*s);
}

inline std::filesystem::path fresh_directory(const std::string& name) {
    auto dir =
        std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

using test_support::read_text;

inline const std::string child = SESSION_CHILD;

} // namespace session_test
