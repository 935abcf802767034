/*
 * Tests how taken keys are written to the file named by LAB_SAVE_KEYS, running several programs in
 * turn inside the one test process. Starting a program installs the settings, and each save_key()
 * call then extends the file, which is read back and parsed as a key script. The flag
 * saved_keys_begun in the shared screen block tells the first program of a session from later
 * ones, so the tests set or clear it before a start. The first may replace an old file and is
 * refused if it cannot write, while a later one continues the file or carries on without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/key_script_text.h"
#include "platform/session/program.h"
#include "platform/session/random.h"
#include "platform/session/saved_keys.h"
#include "session_support.h"

namespace {

namespace fs = std::filesystem;

// Starts this test as the program `name` of a fresh session that saves its keys to `path`.
void start_as(const char* name, const std::string& path, bool first = true) {
    static char argv0[] = "saved_keys_test";
    static char* argv[] = {argv0, nullptr};
    // Cleared, the flag makes this program the first of a session. With `first` false it keeps its
    // value, and the program adds to what is already saved.
    if (first) plat::detail::screen_block().saved_keys_begun = 0;
    // The variable is needed only while start_program() reads the settings. It is removed again at
    // once, so whatever reads the environment later must set it anew.
    setenv("LAB_SAVE_KEYS", path.c_str(), 1);
    plat::start_program(name, 1, argv, "saved_keys_test");
    unsetenv("LAB_SAVE_KEYS");
}

// A script that does not parse is reported here without stopping the test, and the empty result
// then makes the caller's comparison fail as well.
std::vector<plat::key_record> keys_in(const std::string& path) {
    std::string message;
    auto script = plat::parse_key_script(session_test::read_text(path), path, message);
    EXPECT_TRUE(script) << message;
    return script ? script->keys : std::vector<plat::key_record>{};
}

// Each record holds a key code and a character. F10 and the arrows have character 0, so only their
// code tells them apart.
constexpr plat::key_record enter{28, 13}, esc{1, 27}, f10{68, 0}, up{72, 0}, down{80, 0};
constexpr plat::key_record two{3, '2'}, plus{13, '+'}, three{4, '3'};

const char* const head =
    "# The keys of a lab session, in the order its programs took them. LAB_REPLAY=<this file>\n"
    "# replays the session exactly; the seed lines give the random generator its seeds again.\n"
    "pause 300   # after every menu key of a replay\n";

TEST(SavedKeys, TheSessionReadsAsAPersonWouldWriteItAndIsWholeAfterEveryKey) {
    auto dir = session_test::fresh_directory("saved_keys");
    const std::string path = (dir / "session.txt").string();
    // Old content shows when the file is replaced: it must survive the start and go only with the
    // first saved key.
    std::ofstream(path) << "an older session";
    start_as("launcher", path);
    EXPECT_EQ(session_test::read_text(path), "an older session") << "kept until a key is saved";

    std::vector<plat::key_record> taken;
    // Parses the whole file after every key, so a half-written line or an unclosed quote between
    // two saves would fail here, not only at the end.
    auto save = [&](plat::key_record key, plat::key_reader reader, const char* script) {
        plat::save_key(key, reader, script);
        taken.push_back(key);
        EXPECT_EQ(keys_in(path), taken) << "after key " << taken.size();
    };
    using enum plat::key_reader;
    save(f10, script, "keys.dat");
    // The same script name with another reader starts a new part. The three characters join into
    // one quoted word, \"2+3\", and Enter ends the line.
    for (plat::key_record key : {two, plus, three, enter, esc})
        save(key, keyboard, "keys.dat");
    save(enter, script, "keys.dat");
    // The flag stays set, so ramp's keys follow the launcher's in the same file.
    start_as("ramp", path, false);
    save(enter, script, "keys1.dat");
    setenv("LAB_SEED", "77", 1);
    // start_as() has removed LAB_SAVE_KEYS, so it is given again here. LAB_SEED must already be
    // set, because this call reads both into the settings that reseed_random() then uses.
    session_test::use_environment({{"LAB_SAVE_KEYS", path}});
    plat::reseed_random();
    unsetenv("LAB_SEED");
    for (int i = 0; i < 25; ++i)
        save(down, script, "keys1.dat");
    save(esc, script, "keys1.dat");
    // The launcher goes on after ramp's part: its keys get a head of their own again.
    start_as("launcher", path, false);
    { std::ofstream(path, std::ios::app) << "# a part written by another program\n"; }
    // The part's head must come after the foreign line, which shows that it is written with the
    // first key and not at the start.
    save(up, script, "keys.dat");
    save(enter, script, "keys.dat");

    std::string downs;
    // Nineteen times \"Down\" with spaces between takes 19 * 4 + 18 = 94 characters and a
    // twentieth would make 99, so the line breaks before index 19. The other six share their line
    // with Esc.
    for (int i = 0; i < 25; ++i)
        downs += i == 0 ? "Down" : i == 19 ? "\nDown" : " Down";
    EXPECT_EQ(session_test::read_text(path), std::string(head) +
                                                 "# launcher, keys.dat\n"
                                                 "F10\n"
                                                 "# launcher, real keyboard\n"
                                                 "\"2+3\" Enter\n"
                                                 "Esc\n"
                                                 "# launcher, keys.dat\n"
                                                 "Enter\n"
                                                 "# ramp, keys1.dat\n"
                                                 "Enter\n"
                                                 "# seed 77\n" +
                                                 downs +
                                                 " Esc\n"
                                                 "# a part written by another program\n"
                                                 "# launcher, keys.dat\n"
                                                 "Up Enter\n");
    session_test::use_environment({{"LAB_SAVE_KEYS", ""}});
    fs::remove_all(dir);
}

TEST(SavedKeys, AFileThatCannotBeWrittenIsRefusedAtTheStartOfTheSession) {
    const std::string path = "/nonexistent-directory/session.txt";
    // The start runs in a child process, since it ends the process with status 2. The pattern is
    // anchored at both ends, so nothing else may be printed, and the parentheses are escaped to
    // match as text.
    EXPECT_EXIT(start_as("launcher", path), ::testing::ExitedWithCode(2),
                "^launcher: LAB_SAVE_KEYS must name a file that can be written: " + path +
                    " \\(No such file or directory\\)\n$");
}

TEST(SavedKeys, ALaterProgramThatCannotWriteItSaysSoOnceAndGoesOn) {
    const std::string path = "/nonexistent-directory/session.txt";
    // Set by hand, the flag makes ramp a later program of a session, for which the same bad path
    // is no reason to end.
    plat::detail::screen_block().saved_keys_begun = 1;
    ::testing::internal::CaptureStderr();
    start_as("ramp", path, false);
    plat::save_key(enter, plat::key_reader::script, "keys1.dat");
    // The second save must add no second message.
    plat::save_key(enter, plat::key_reader::script, "keys1.dat");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ramp: the keys cannot be saved to " + path + " (No such file or directory)\n");
    // The empty value removes the variable and installs settings without a file for saved keys.
    session_test::use_environment({{"LAB_SAVE_KEYS", ""}});
    plat::detail::screen_block().saved_keys_begun = 0;
}

} // namespace
