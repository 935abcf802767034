/*
 * Tests the reading of the LAB_ settings at two levels. The InputSettings tests call
 * read_settings() in this process and compare the resulting fields or the exact refusal text. The
 * SettingsAtStart tests run session_child through a shell, because a refused setting ends the
 * program, and look at its exit status and standard error. Both fixtures build a fresh directory
 * of good and bad files for each test, and most tests walk a table of cases over it. Several also
 * check that refusing or accepting a path leaves the files there untouched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/session/settings.h"
#include "session_support.h"
#include "support/without_privileges.h"

namespace {

namespace fs = std::filesystem;

// An empty value is set as an empty variable here, whereas use_environment() removes the variable.
struct variable {
    const char* name;
    std::string value;
};

// Sets the variables, reads the settings, and removes the variables again.
std::optional<plat::settings> read_with(const std::vector<variable>& variables,
                                        std::string& message) {
    for (const variable& v : variables)
        setenv(v.name, v.value.c_str(), 1);
    auto s = plat::read_settings(message);
    // The variables are removed, not put back to an earlier value, so one row's settings cannot
    // reach the next.
    for (const variable& v : variables)
        unsetenv(v.name);
    return s;
}

class InputSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = session_test::fresh_directory("input_settings");
        std::ofstream(dir / "saved.txt") << "# seed 12\npause 0\nEnter \"ab\"\n";
        std::ofstream(dir / "broken.txt") << "pause 0\n\nEnter Sideways\n";
        // This is 2 to the power 32, one more than the largest seed allowed.
        std::ofstream(dir / "big_seed.txt") << "pause 0 Enter\n# seed 4294967296\n";
        // Without a space after the # the line still counts as a seed line, and the trailing x
        // makes its number invalid.
        std::ofstream(dir / "bad_seed.txt") << "pause 0\n#seed 12x\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(InputSettings, KeySourcesAndTheirCombinations) {
    struct row {
        std::vector<variable> variables;
        plat::input_kind input;
        std::string replay, save;
    };
    const std::string saved = path("saved.txt"), out = path("out.txt");
    // With nothing set the keys come from the script. LAB_REPLAY takes precedence over
    // LAB_INPUT=script, and LAB_SAVE_KEYS combines with a replay as long as it names another file.
    const row rows[] = {
        {{}, plat::input_kind::script, "", ""},
        {{{"LAB_INPUT", "script"}}, plat::input_kind::script, "", ""},
        {{{"LAB_INPUT", "keyboard"}, {"LAB_SAVE_KEYS", out}}, plat::input_kind::keyboard, "", out},
        {{{"LAB_REPLAY", saved}}, plat::input_kind::replay, saved, ""},
        {{{"LAB_REPLAY", saved}, {"LAB_INPUT", "script"}, {"LAB_SAVE_KEYS", out}},
         plat::input_kind::replay,
         saved,
         out},
    };
    for (const row& r : rows) {
        std::string message;
        auto s = read_with(r.variables, message);
        // Stops the test on a refusal, because the lines below dereference the result.
        ASSERT_TRUE(s) << message;
        EXPECT_EQ(s->input, r.input);
        EXPECT_EQ(s->replay_path, r.replay);
        EXPECT_EQ(s->save_keys_path, r.save);
    }
}

TEST_F(InputSettings, BadKeySourcesAreRefusedWithTheirReason) {
    struct row {
        std::vector<variable> variables;
        std::string message;
    };
    const std::string saved = path("saved.txt");
    // The seed messages quote all that follows the #, so the first keeps its leading space and the
    // second has none. In the last row the extra \".\" makes the two paths differ as text though
    // they name one file, so a plain comparison of strings would not refuse it.
    const row rows[] = {
        {{{"LAB_INPUT", "mouse"}}, "LAB_INPUT must be script or keyboard, not 'mouse'"},
        {{{"LAB_REPLAY", path("none.txt")}},
         "LAB_REPLAY: " + path("none.txt") + ": cannot be read: no such file"},
        {{{"LAB_REPLAY", dir.string()}},
         "LAB_REPLAY: " + dir.string() + ": cannot be read: not a regular file"},
        {{{"LAB_REPLAY", path("broken.txt")}},
         "LAB_REPLAY: " + path("broken.txt") + ":3: unknown key name 'Sideways'"},
        {{{"LAB_REPLAY", path("big_seed.txt")}},
         "LAB_REPLAY: " + path("big_seed.txt") +
             ":2: a seed must be a whole number from 0 to 4294967295: ' seed 4294967296'"},
        {{{"LAB_REPLAY", path("bad_seed.txt")}},
         "LAB_REPLAY: " + path("bad_seed.txt") +
             ":2: a seed must be a whole number from 0 to 4294967295: 'seed 12x'"},
        {{{"LAB_REPLAY", saved}, {"LAB_INPUT", "keyboard"}},
         "LAB_REPLAY gives every key from the saved session: it cannot be used with "
         "LAB_INPUT=keyboard"},
        {{{"LAB_REPLAY", saved}, {"LAB_SAVE_KEYS", (dir / "." / "saved.txt").string()}},
         "LAB_SAVE_KEYS must not name the file that LAB_REPLAY replays: '" +
             (dir / "." / "saved.txt").string() + "'"},
    };
    for (const row& r : rows) {
        std::string message;
        EXPECT_FALSE(read_with(r.variables, message));
        EXPECT_EQ(message, r.message);
    }
}

struct outcome {
    // Stays -1 for a run with no exit status, such as a shell ended by a signal.
    int status = -1;
    std::string err;
};

// Runs session_child with the words, after the shell assignments (and command prefix) given. A
// run that outlives a minute is ended (status 124), so that a hung program cannot hold the tests.
outcome run_child(const fs::path& dir, const std::string& before, const std::string& words) {
    // Each run writes this file anew, so a case sees only its own messages.
    fs::path err = dir / "err.txt";
    // The cd lets relative values in the tables resolve inside the fixture's directory. `before`
    // stands ahead of timeout, so its assignments or its command prefix apply to timeout and are
    // inherited by the child. At 60 seconds timeout sends a termination signal, and 5 seconds
    // later a kill. Paths are put in single quotes, so they must not contain one.
    std::string line = "cd '" + dir.string() + "' && " + before + " timeout -k 5 60 '" +
                       session_test::child + "' " + words + " 2>'" + err.string() + "' >/dev/null";
    int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, session_test::read_text(err)};
}

// Counts line ends, so a last line without one is not counted.
int lines(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\n'));
}

class SettingsAtStart : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = session_test::fresh_directory("settings");
        fs::create_directories(dir / "dir");
        std::ofstream(dir / "file.txt") << "x";
        std::ofstream(dir / "old.gif") << "x";
        // The length is given because the data contains zero bytes, at which writing it as a C
        // string would stop. The bytes hold one key, code 28 with character 13, which is Enter.
        std::ofstream(dir / "feed.dat", std::ios::binary).write("\x1C\0\x0D\0", 4);
        // A failed assertion in SetUp() keeps the test body from running without its FIFO.
        ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    }
    void TearDown() override {
        // One test takes away the write permission of this directory, and without it an ordinary
        // user could not delete the files inside.
        fs::permissions(dir / "dir", fs::perms::owner_all);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(SettingsAtStart, EachBadValueIsRefusedAtTheStartNamingTheSettingAndValue) {
    struct refusal {
        std::string name;
        std::string value;
        std::string fault;
    };
    const std::string d = dir.string();
    // Each row holds the setting, its value and the reason expected after the quoted value. For a
    // path with a missing tail, as in file.txt/shots, the reason names the existing part that is
    // at fault. The last row shows that a variable set to nothing is refused, not taken as unset.
    const refusal cases[] = {
        {"LAB_DRIVE_C", d + "/missing", "no such directory"},
        {"LAB_DRIVE_D", d + "/file.txt", "not a directory"},
        {"LAB_RECORD", d + "/session.png", "it does not end in .gif"},
        {"LAB_RECORD", d + "/missing/session.gif", "its directory: no such directory"},
        {"LAB_RECORD", d + "/file.txt/session.gif", "its directory: not a directory"},
        {"LAB_RECORD", d + "/fifo.gif", "not a regular file"},
        {"LAB_KEYBOARD", d + "/dir", "not a regular file"},
        {"LAB_KEYBOARD", d + "/fifo", "not a regular file"},
        {"LAB_KEYBOARD", d + "/missing.dat", "no such file"},
        {"LAB_SCREENSHOTS", d + "/file.txt", "not a directory"},
        {"LAB_SCREENSHOTS", d + "/file.txt/shots", d + "/file.txt: not a directory"},
        {"LAB_EXPORT", "", "it is empty"},
    };
    // Under this name the FIFO passes the check for .gif and reaches the one for a regular file. A
    // second FIFO then takes the old name for the LAB_KEYBOARD row.
    fs::rename(dir / "fifo", dir / "fifo.gif");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + "=" + c.value);
        // The child would end with 0 if it got past its start, so status 2 can only come from the
        // refusal.
        outcome o = run_child(dir, c.name + "='" + c.value + "'", "exit 0");
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(lines(o.err), 1) << o.err;
        EXPECT_TRUE(o.err.starts_with("child: " + c.name + " must")) << o.err;
        // The line end is part of the text searched for, so nothing may follow the reason.
        EXPECT_NE(o.err.find("'" + c.value + "': " + c.fault + "\n"), std::string::npos) << o.err;
    }
}

TEST_F(SettingsAtStart, GoodValuesPass) {
    const std::string d = dir.string();
    // These cover an ending in capitals, a relative path, a recording that already exists, and a
    // screenshot directory whose parent does not exist either.
    const std::string assignments[] = {
        "LAB_DRIVE_C='" + d + "/dir' LAB_DRIVE_Z='" + d + "'",
        "LAB_RECORD='" + d + "/new.gif'",
        "LAB_RECORD='" + d + "/old.gif'",
        "LAB_RECORD=relative.GIF",
        "LAB_KEYBOARD='" + d + "/feed.dat'",
        "LAB_SCREENSHOTS='" + d + "/dir'",
        "LAB_SCREENSHOTS='" + d + "/new/shots'",
    };
    for (const auto& a : assignments) {
        outcome o = run_child(dir, a, "exit 0");
        EXPECT_EQ(o.status, 0) << a << ": " << o.err;
        EXPECT_EQ(o.err, "") << a;
    }
    EXPECT_FALSE(fs::exists(dir / "new.gif")) << "nothing is made before the screen mode is set";
    // An existing recording is not emptied by the check that it can be written.
    EXPECT_EQ(session_test::read_text(dir / "old.gif"), "x");
}

TEST_F(SettingsAtStart, PlacesThatCannotBeWrittenAreRefused) {
    // The superuser may write whatever the permission bits say, so the child has to run without
    // that privilege. The prefix is the command words that bring this about, and there is none
    // where it cannot be done.
    auto prefix = test_support::without_privileges();
    if (!prefix) GTEST_SKIP() << "the superuser without setpriv has no read-only directory";
    // The file must be made before its directory loses the write permission.
    std::ofstream(dir / "dir" / "old.gif") << "x";
    // Reading and searching stay allowed, so the child can find old.gif but cannot create anything
    // beside it.
    fs::permissions(dir / "dir", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir / "dir" / "old.gif", fs::perms::owner_read, fs::perm_options::replace);
    const std::string d = dir.string() + "/dir";
    struct refusal {
        std::string name;
        std::string value;
        std::string fault;
    };
    const refusal cases[] = {
        {"LAB_RECORD", d + "/new.gif", "its directory: it cannot be written"},
        {"LAB_RECORD", d + "/old.gif", "it cannot be written"},
        {"LAB_SCREENSHOTS", d, "it cannot be written"},
        {"LAB_SCREENSHOTS", d + "/shots", d + ": it cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + "=" + c.value);
        // The prefix follows the assignment, so the shell sets the variable for the prefix command
        // and the child inherits it.
        outcome o = run_child(dir, c.name + "='" + c.value + "' " + *prefix, "exit 0");
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(c.name + " must"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("'" + c.value + "': " + c.fault + "\n"), std::string::npos) << o.err;
    }
}

TEST_F(SettingsAtStart, KeyFilesThatWouldHoldTheProgramAreRefusedAtOnce) {
    // A FIFO held the program in open() for ever, a device was read until memory ran out.
    const std::string d = dir.string();
    // At 5 MB the file is over the limit of 4 MB. The message expected is about its size and not
    // its content, so the size must be checked before the text is parsed.
    fs::resize_file(dir / "file.txt", 5 * 1024 * 1024);
    struct refusal {
        std::string assignment;
        std::string said;
    };
    const refusal cases[] = {
        {"LAB_REPLAY='" + d + "/fifo'",
         "child: LAB_REPLAY: " + d + "/fifo: cannot be read: not a regular file\n"},
        {"LAB_REPLAY=/dev/zero",
         "child: LAB_REPLAY: /dev/zero: cannot be read: not a regular file\n"},
        {"LAB_REPLAY='" + d + "/file.txt'",
         "child: LAB_REPLAY: " + d + "/file.txt: cannot be read: larger than 4 MB\n"},
        {"LAB_SAVE_KEYS='" + d + "/fifo'",
         "child: LAB_SAVE_KEYS must name a file that can be written: " + d +
             "/fifo (not a regular file)\n"},
        {"LAB_SAVE_KEYS='" + d + "/dir'",
         "child: LAB_SAVE_KEYS must name a file that can be written: " + d +
             "/dir (not a regular file)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        outcome o = run_child(dir, c.assignment, "exit 0");
        // A run that hung would give timeout's status 124 here instead of 2.
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, c.said);
    }
}

TEST_F(SettingsAtStart, SavedKeysNamingAFileOfTheSessionAreRefused) {
    // Saved to keys1.dat, ramp read back the keys it saved, for ever; an old reports.dat was lost.
    const std::string d = dir.string();
    fs::create_directories(dir / "fonts");
    fs::create_directories(dir / "work" / "deep");
    // keys1.dat and keys7.dat are left out on purpose: a name that a program would read is refused
    // even while no such file exists.
    for (const char* name : {"keys2.dat", "keys3.dat", "russ.fon", "fonts/russ.fon"})
        std::ofstream(dir / name) << "kept";
    // A hard link has an unrelated name and nothing to follow, so only comparing the files
    // themselves can show that this is keys3.dat.
    fs::create_hard_link(dir / "keys3.dat", dir / "linked.txt");
    // The target is relative to the link's own directory, so it leads to the russ.fon beside it.
    fs::create_symlink("russ.fon", dir / "font.lnk");
    struct refusal {
        std::string settings; // before LAB_SAVE_KEYS
        std::string value;
        std::string role;
    };
    // The rows reach a reserved file by its plain name, in other letter case, through \"..\",
    // through links, and through another setting that names it. The role in the message is that of
    // the file reached, so linked.txt is reported as keys3.dat and font.lnk as russ.fon.
    const refusal cases[] = {
        {"", "keys1.dat", "the input script keys1.dat"},
        {"", "KEYS.DAT", "the input script keys.dat"},
        {"", "keys7.dat", "the input script keys7.dat"},
        {"", "work/../keys2.dat", "the input script keys2.dat"},
        {"", d + "/linked.txt", "the input script keys3.dat"},
        {"", "font.lnk", "the font russ.fon"},
        {"LAB_DRIVE_D='" + d + "/fonts'", d + "/fonts/russ.fon", "the font russ.fon"},
        {"", "work/deep/test.dat", "the hand-off and report file of a working directory"},
        {"", "work/Reports.dat", "the kept reports of a working directory"},
        {"LAB_KEYBOARD=feed.dat", d + "/feed.dat", "the key feed LAB_KEYBOARD"},
        {"LAB_RECORD=session.gif", "./session.gif", "the recording LAB_RECORD"},
        {"LAB_EXPORT=export", "export/points.csv", "in the export directory LAB_EXPORT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings + " LAB_SAVE_KEYS=" + c.value);
        outcome o = run_child(dir, c.settings + " LAB_SAVE_KEYS='" + c.value + "'", "exit 0");
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "child: LAB_SAVE_KEYS must name a file the session neither reads nor "
                         "writes, not '" +
                             c.value + "': it is " + c.role + "\n");
    }
    // A refusal must come before the file is opened for writing, which would create a missing one
    // or empty an existing one.
    EXPECT_FALSE(fs::exists(dir / "keys1.dat"));
    EXPECT_FALSE(fs::exists(dir / "work" / "deep" / "test.dat"));
    EXPECT_EQ(session_test::read_text(dir / "keys3.dat"), "kept");
    EXPECT_EQ(session_test::read_text(dir / "russ.fon"), "kept");
    // Other names, and the programs' names where no program looks for them, are taken.
    for (const std::string value :
         {"session.txt", "keys8.dat", "work/keys1.dat", "keys1.dat.txt"}) {
        // The accepted names mark the limits of the rule: keys7.dat is reserved but keys8.dat is
        // not, keys1.dat only counts in the directory the program runs in, and a name must match
        // as a whole.
        outcome o = run_child(dir, "LAB_SAVE_KEYS='" + value + "'", "exit 0");
        EXPECT_EQ(o.status, 0) << value << ": " << o.err;
    }
}

// The first display number with no X server's socket.
std::string unused_display() {
    // Servers on this machine put their socket under this path by display number, so a number
    // without one has nobody to answer. The search has no upper end and returns at the first free
    // number.
    for (int n = 4242;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

TEST_F(SettingsAtStart, AWindowWithoutADisplayIsSaidAndTheScreenKeptInMemory) {
    // Before, the window library showed the screen through a driver that shows nothing, and a
    // program waiting for a real key waited for ever.
    struct setting {
        std::string environment;
        std::string said; // the one line on standard error
    };
    // The two cases fail at different points. With neither variable set the lack of a display is
    // known beforehand, while in the second DISPLAY has a value and only the attempt to open a
    // window shows that nobody answers. The variables are removed with env -u because a shell
    // assignment could only set them to something.
    const setting cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY",
         "child: LAB_VIDEO=window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is "
         "set); the screen is kept in memory\n"},
        {"env -u WAYLAND_DISPLAY DISPLAY=" + unused_display(),
         "child: no window (no display answers); the screen is kept in memory\n"},
    };
    // SDL's start opens a D-Bus connection whose buffer libdbus keeps to the end of the process:
    // no leak of this program's, for the leak checker of a sanitized build.
    std::ofstream(dir / "leaks.supp") << "leak:libdbus-1.so\n";
    // The trailing space separates this assignment from the next one in the command line.
    const std::string leaks = "LSAN_OPTIONS=suppressions='" + (dir / "leaks.supp").string() + "' ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string keys = (dir / "keys.txt").string();
        // The key feed makes the run finite: screen_keys polls until the keys are exhausted, which
        // happens after the feed's single key.
        outcome o = run_child(dir,
                              leaks + "LAB_VIDEO=window LAB_KEYBOARD='" +
                                  (dir / "feed.dat").string() + "' " + c.environment,
                              "screen_keys '" + keys + "'");
        EXPECT_EQ(o.status, 0);
        // Other libraries may add lines of their own (the Wayland client says why it found none).
        EXPECT_NE(o.err.find(c.said), std::string::npos) << o.err;
        // The child prints a key as one number with the code in the high byte and the character in
        // the low one, here 0x1C and 0x0D, which is 7181.
        EXPECT_EQ(session_test::read_text(keys), std::to_string(0x1C0D) + "\n")
            << "the feed's one key, then the keys are exhausted";
    }
    // A started program takes the same settings without a word.
    outcome o = run_child(dir, "LAB_VIDEO=window env -u DISPLAY -u WAYLAND_DISPLAY",
                          "run 0 '" + (dir / "idle.txt").string() + "'");
    // The child ends with the status of the program it started, so 0 means that both ran to their
    // end.
    EXPECT_EQ(o.status, 0);
    // Both programs write to the same err.txt. One line in all means that the first reported the
    // missing display and the one it started kept silent.
    EXPECT_EQ(lines(o.err), 1) << o.err;
}

} // namespace
