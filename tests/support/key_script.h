#pragma once
// Input scripts for tests, written from their readable text form at run time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "platform/session/key_script_text.h"

namespace test_support {

// Compiles the text ("pause 0 Down Enter") into a script file in the working directory, named
// after the running test, and returns its path; a text that does not compile fails the test.
inline std::string write_key_script(std::string_view text) {
    static int count = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string path = std::string(info ? info->test_suite_name() : "script") + "." +
                       (info ? info->name() : "none") + "." + std::to_string(++count) + ".dat";
    for (char& c : path)
        if (c == '/') c = '_';
    std::string bytes, message;
    if (!plat::compile_key_script(text, "inline script", bytes, message)) {
        ADD_FAILURE() << message;
        return path;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

} // namespace test_support
