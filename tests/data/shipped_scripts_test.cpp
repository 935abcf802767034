#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "session_run.h"

namespace {

using namespace session_run;

const fs::path pending_dir = LAB_PENDING_DIR;

// A shipped script and how its program is started: the launcher from keys.dat, a lab program
// alone with the hand-off code that opens its script.
struct shipped {
    const char* script;
    const char* program;
    int code; // written into test.dat for a lab program
};

void PrintTo(const shipped& s, std::ostream* out) {
    *out << s.script;
}

// Every shards-th prefix length goes to one test, so that the thousands of runs a long lesson
// needs spread over the test jobs and no single test comes near its time limit.
constexpr int shards = 6;

class ShippedScript : public ::testing::TestWithParam<std::tuple<shipped, int>> {};

// Every prefix of the script, cut anywhere (inside a record too), ends the program with status 2
// and exactly one line on standard error, saying where the script ended; the session's GIF is
// written whenever the screen mode was set. The whole script plays to its normal end.
TEST_P(ShippedScript, EveryPrefixStopsCleanlyWithOneLineAndItsRecording) {
    const auto& [s, shard] = GetParam();
    const std::string whole = read_bytes(lab_dir / s.script);
    ASSERT_FALSE(whole.empty()) << s.script;
    const fs::path dir = fresh_directory(s.script);
    lay_out_lab(dir);
    // A program still built outside the lab directory is linked for its own script alone: the
    // launcher's sessions do not find it.
    const fs::path own = (fs::exists(lab_dir / s.program) ? lab_dir : pending_dir) / s.program;
    if (!fs::exists(dir / s.program)) fs::create_symlink(own, dir / s.program);
    const bool lab_program = std::string(s.program) != "launcher";
    const std::string arguments = lab_program ? "'C:\\' 'C:\\'" : "";
    for (std::size_t length = std::size_t(shard); length <= whole.size(); length += shards) {
        SCOPED_TRACE(std::string(s.script) + " cut to " + std::to_string(length) + " bytes");
        for (const char* script : {"keys.dat", "keys1.dat", "keys2.dat", "keys3.dat", "keys4.dat",
                                   "keys5.dat", "keys6.dat", "keys7.dat"})
            fs::copy_file(lab_dir / script, dir / script, fs::copy_options::overwrite_existing);
        write_bytes(dir / s.script, whole.substr(0, length));
        fs::remove(dir / "test.dat");
        if (s.code >= 0) write_bytes(dir / "test.dat", std::string{char(s.code), 0});
        fs::remove(dir / "session.gif");

        outcome o = run(dir, "LAB_SEED=1 LAB_RECORD=session.gif", s.program, arguments);
        const auto lines = o.err_lines();
        if (length == whole.size()) {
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
        // The launcher sets the mode once it has its pause word; a lab program before it opens its
        // script.
        const bool mode_set = lab_program || length >= 2;
        const int frames = gif_frames(read_bytes(dir / "session.gif"));
        if (mode_set) {
            EXPECT_GE(frames, 1) << "no whole recording";
        } else {
            EXPECT_FALSE(fs::exists(dir / "session.gif"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson, ShippedScript,
                         ::testing::Combine(::testing::Values(shipped{"keys.dat", "launcher", -1},
                                                              shipped{"keys1.dat", "ramp", 0},
                                                              shipped{"keys2.dat", "ramp", 1},
                                                              shipped{"keys3.dat", "level", 2},
                                                              shipped{"keys4.dat", "level", 3},
                                                              shipped{"keys5.dat", "impact", 4}),
                                            ::testing::Range(0, shards)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).script;
                             return name.substr(0, name.find('.')) + "_" +
                                    std::to_string(std::get<1>(info.param) + 1) + "of" +
                                    std::to_string(shards);
                         });

} // namespace
