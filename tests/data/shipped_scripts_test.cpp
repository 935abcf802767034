#include <gtest/gtest.h>

#include <string>

#include "session_run.h"

namespace {

using namespace session_run;

// A shipped script and how its program is started: the launcher from keys.dat, ramp alone with
// the hand-off code that opens its script.
struct shipped {
    const char* script;
    const char* program;
    int code; // written into test.dat for ramp
};

void PrintTo(const shipped& s, std::ostream* out) {
    *out << s.script;
}

class ShippedScript : public ::testing::TestWithParam<shipped> {};

// The keys of its script that a whole run of the program takes: its screenshots are one before
// every scripted key and one at its end.
std::size_t keys_taken(const fs::path& shots, const std::string& program) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(shots))
        if (entry.path().filename().string().ends_with("-" + program + ".png")) ++count;
    return count == 0 ? 0 : count - 1;
}

// Every prefix of the script, cut anywhere (inside a record too), that lacks a key the whole run
// takes ends the program with status 2 and exactly one line on standard error, saying where the
// script ended; the session's GIF is written whenever the screen mode was set. The whole script
// plays to its normal end, and so does a prefix that only lacks keys past the last it takes (a
// script ahead of its program may hold some).
TEST_P(ShippedScript, EveryPrefixStopsCleanlyWithOneLineAndItsRecording) {
    const shipped& s = GetParam();
    const std::string whole = read_bytes(lab_dir / s.script);
    ASSERT_FALSE(whole.empty()) << s.script;
    const fs::path dir = fresh_directory(s.script);
    lay_out_lab(dir);
    const std::string arguments = std::string(s.program) == "ramp" ? "'C:\\' 'C:\\'" : "";
    auto prepare = [&](std::size_t length) {
        for (const char* script : {"keys.dat", "keys1.dat", "keys2.dat"})
            fs::copy_file(lab_dir / script, dir / script, fs::copy_options::overwrite_existing);
        write_bytes(dir / s.script, whole.substr(0, length));
        fs::remove(dir / "test.dat");
        if (s.code >= 0) write_bytes(dir / "test.dat", std::string{char(s.code), 0});
        fs::remove(dir / "session.gif");
    };
    prepare(whole.size());
    outcome full = run(dir, "LAB_SEED=1 LAB_SCREENSHOTS=shots", s.program, arguments);
    ASSERT_EQ(full.status, 0) << full.command << "\n" << full.err;
    const std::size_t needed = 2 + 4 * keys_taken(dir / "shots", s.program);
    ASSERT_LE(needed, whole.size());
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(std::string(s.script) + " cut to " + std::to_string(length) + " bytes");
        prepare(length);
        outcome o = run(dir, "LAB_SEED=1 LAB_RECORD=session.gif", s.program, arguments);
        const auto lines = o.err_lines();
        if (length >= needed) {
            EXPECT_EQ(o.status, 0) << o.command;
            EXPECT_EQ(o.err, "");
        } else {
            EXPECT_EQ(o.status, 2) << o.command;
            ASSERT_EQ(lines.size(), 1u) << o.err;
            // Every whole record was taken before the program found no more.
            const std::size_t keys = length < 2 ? 0 : (length - 2) / 4;
            EXPECT_EQ(lines[0], std::string(s.script) + ": input script ended after " +
                                    std::to_string(keys) + (keys == 1 ? " key" : " keys"));
        }
        // The launcher sets the mode once it has its pause word; ramp before it opens its script.
        const bool mode_set = std::string(s.program) == "ramp" || length >= 2;
        const int frames = gif_frames(read_bytes(dir / "session.gif"));
        if (mode_set) {
            EXPECT_GE(frames, 1) << "no whole recording";
        } else {
            EXPECT_FALSE(fs::exists(dir / "session.gif"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson, ShippedScript,
                         ::testing::Values(shipped{"keys.dat", "launcher", -1},
                                           shipped{"keys1.dat", "ramp", 0},
                                           shipped{"keys2.dat", "ramp", 1}),
                         [](const auto& info) {
                             std::string name = info.param.script;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
