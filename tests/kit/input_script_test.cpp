#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/kit.h"
#include "kit_fixture.h"
#include "platform/session/clock.h"
#include "platform/session/console.h"
#include "platform/session/program.h"

namespace {

struct read_key {
    std::int16_t scan;
    std::int16_t character;
    std::int32_t clock_after; // virtual clock after the read
};

TEST(InputScript, ReadersDeliverRecordsAndOnlyMenuKeysPause) {
    struct row {
        const char* script;
        std::int32_t pause;
    };
    // The pause is reported exactly as the script gives it, even when negative, but only a
    // positive one moves the clock. After two menu keys the clock stands at start + 1000 for 500,
    // and still at start for 0 and -3.
    const row rows[] = {{"pause 500", 500}, {"pause 0", 0}, {"pause -3", -3}};
    for (const row& r : rows) {
        kit::open_input_script(test_support::write_key_script(std::string(r.script) +
                                                              " Down key 72 13 \"7\" key 0 65535"));
        EXPECT_EQ(kit::key_pause_ms(), r.pause);
        const std::int32_t start = plat::clock_ms();
        const std::int32_t step = r.pause > 0 ? r.pause : 0;
        std::int16_t scan = 0, character = 0;
        kit::read_script_key(scan, character);
        EXPECT_EQ(scan, 80);
        EXPECT_EQ(character, 0);
        EXPECT_EQ(plat::clock_ms(), start + step);
        kit::read_script_key(scan, character);
        EXPECT_EQ(scan, 72);
        EXPECT_EQ(character, 13);
        EXPECT_EQ(plat::clock_ms(), start + 2 * step);
        // This reader goes on from the record after the last menu key, so both kinds of read share
        // one position in the script and one count of keys read.
        kit::read_script_key_nowait(scan, character);
        EXPECT_EQ(scan, 8);
        EXPECT_EQ(character, '7');
        EXPECT_EQ(plat::clock_ms(), start + 2 * step) << "typed keys do not pause";
        // 65535 is the word FFFF, which is -1 in a signed 16-bit character; its low byte alone
        // would be 255.
        kit::read_script_key_nowait(scan, character);
        EXPECT_EQ(character, -1) << "the whole 16-bit word is kept";
        EXPECT_EQ(kit::script_keys_read(), 4);
    }
}

TEST(InputScript, WaitMs) {
    // Times are compared with the clock at the start of the test, not with zero, since earlier
    // tests in the same process may have moved it. A negative wait must not turn the clock back.
    const std::int32_t start = plat::clock_ms();
    kit::wait_ms(0);
    kit::wait_ms(-100);
    EXPECT_EQ(plat::clock_ms(), start);
    kit::wait_ms(250);
    EXPECT_EQ(plat::clock_ms(), start + 250);
}

TEST(InputScript, PathJoin) {
    struct row {
        const char* path;
        const char* name;
        const char* joined;
    };
    // A backslash is added unless the path already ends in one. That holds for an empty path and
    // for a bare drive too, so "" gives "\keys.dat" and "A:" gives "A:\x".
    const row rows[] = {{"C:\\", "russ.fon", "C:\\russ.fon"},
                        {"C:\\LAB", "russ.fon", "C:\\LAB\\russ.fon"},
                        {"", "keys.dat", "\\keys.dat"},
                        {"A:", "x", "A:\\x"}};
    for (const row& r : rows) {
        std::string path = r.path;
        kit::path_join(path, r.name);
        EXPECT_EQ(path, r.joined) << r.path;
    }
}

[[noreturn]] void read_forever() {
    // The loop has no exit of its own: it ends only when the reader ends the process, which is why
    // it is run inside EXPECT_EXIT.
    std::int16_t scan = 0;
    std::int16_t character = 0;
    for (;;)
        kit::read_script_key_nowait(scan, character);
}

// The stop of a run whose keys are spent: the registered actions first, the message on standard
// error, exit status 2.
TEST(InputScriptStop, EndOfScriptStopsCleanly) {
    // The script is written before the child starts because the expected message has to contain
    // its path. The pattern also fixes the order of the stop actions: the one registered last
    // prints first.
    const std::string path = test_support::write_key_script("pause 0 Enter Enter");
    EXPECT_EXIT(
        {
            kit::open_input_script(path);
            kit::add_stop_action([] { plat::print_error("first registered\n"); });
            kit::add_stop_action([] { plat::print_error("report written\n"); });
            read_forever();
        },
        ::testing::ExitedWithCode(2),
        "^report written\nfirst registered\n" + path + ": input script ended after 2 keys\n$");
}

TEST(InputScriptStop, RecordCutShortStops) {
    const std::string path = test_support::write_key_script("pause 0 Enter");
    { std::ofstream(path, std::ios::binary | std::ios::app).write("\x1c\x00\x0d", 3); }
    EXPECT_EXIT(
        {
            kit::open_input_script(path);
            read_forever();
        },
        ::testing::ExitedWithCode(2), path + ": input script ended after 1 key\n$");
}

TEST(InputScriptStop, AClosedSessionStopsTheReaders) {
    // Two keys are waiting, yet none is delivered: the closing flag is looked at before a record
    // is taken, so the count stays 0.
    const std::string path = test_support::write_key_script("pause 0 Enter Enter");
    EXPECT_EXIT(
        {
            kit::open_input_script(path);
            plat::detail::screen_block().session_closing = 1;
            read_forever();
        },
        ::testing::ExitedWithCode(2), "^" + path + ": session closed after 0 keys\n$");
    plat::detail::fresh_machine(); // the screen block outlives the child
}

TEST(InputScriptStop, MissingScriptStopsBeforeAnyKey) {
    EXPECT_EXIT(kit::open_input_script("no-such-script.dat"), ::testing::ExitedWithCode(2),
                "^no-such-script.dat: cannot open input script: No such file or directory\n$");
    // A FIFO would hold the program in open() for ever, a device would never end.
    std::filesystem::remove("fifo-script.dat");
    ASSERT_EQ(mkfifo("fifo-script.dat", 0666), 0);
    std::filesystem::create_directory("directory-script.dat");
    for (std::string name : {"fifo-script.dat", "directory-script.dat", "/dev/zero"})
        EXPECT_EXIT(kit::open_input_script(name), ::testing::ExitedWithCode(2),
                    "^" + name + ": cannot open input script: not a regular file\n$");
    EXPECT_EXIT(
        {
            std::ofstream("empty-script.dat", std::ios::binary | std::ios::trunc);
            kit::open_input_script("empty-script.dat");
        },
        ::testing::ExitedWithCode(2), "^empty-script.dat: input script ended after 0 keys\n$");
}

} // namespace

namespace {

// A real-keyboard feed: the records of a compiled script without its pause word.
std::string write_key_feed(std::string_view keys) {
    // A script must begin with a pause, so one is put in front only to satisfy the compiler.
    const std::string script =
        test_support::write_key_script(std::string("pause 0 ") + std::string(keys));
    std::ifstream in(script, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string feed = script + ".feed";
    // The pause is the first 16-bit word, so dropping two bytes leaves the four-byte key records:
    // "Left" becomes 4B 00 00 00.
    std::ofstream(feed, std::ios::binary | std::ios::trunc) << bytes.substr(2);
    return feed;
}

void use_key_feed(const std::string& path) {
    plat::settings s;
    s.keyboard_feed = path;
    plat::detail::fresh_machine(s);
}

void wait_until_stopped() {
    std::int16_t scan = 0;
    std::int16_t character = 0;
    for (;;)
        kit::wait_keyboard(scan, character);
}

TEST(WaitKeyboard, SignExtendsTheCharacterAndStopsWhenNoKeyCanCome) {
    use_key_feed(write_key_feed("Left \"р1\""));
    struct key {
        std::int16_t scan, character;
    };
    const key expected[] = {{75, 0}, {35, -32}, {2, '1'}};
    for (const key& k : expected) {
        std::int16_t scan = -1, character = -1;
        kit::wait_keyboard(scan, character);
        EXPECT_EQ(scan, k.scan);
        EXPECT_EQ(character, k.character);
    }
    EXPECT_EXIT(wait_until_stopped(), ::testing::ExitedWithCode(2),
                "no more keys from the keyboard\n$");
    plat::detail::fresh_machine();
}

} // namespace

namespace {

// The settings of a session whose keys come from `input`, with the real keyboard fed from `feed`
// and the keys saved to `save` (empty: none).
void use_input(plat::input_kind input, const std::string& feed, const std::string& replay = "",
               const std::string& save = "") {
    plat::settings s;
    s.input = input;
    s.keyboard_feed = feed;
    s.replay_path = replay;
    s.save_keys_path = save;
    // The counters below are positions in the feed and the replay and a mark that saving has
    // begun. They are zeroed along with the new settings so that a test starts at the first key of
    // its own files instead of where an earlier one stopped.
    plat::detail::install_settings(s);
    plat::detail::screen_block().feed_keys_read = 0;
    plat::detail::screen_block().replay_keys_read = 0;
    plat::detail::screen_block().saved_keys_begun = 0;
}

std::string read_file(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct taken {
    std::int16_t scan, character;
};

taken read_menu_key() {
    taken t{};
    kit::read_script_key(t.scan, t.character);
    return t;
}
taken read_typed_key() {
    taken t{};
    kit::read_script_key_nowait(t.scan, t.character);
    return t;
}
taken keyboard_key() {
    taken t{};
    kit::wait_keyboard(t.scan, t.character);
    return t;
}

::testing::AssertionResult is_key(taken t, std::int16_t scan, std::int16_t character) {
    if (t.scan == scan && t.character == character) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "key (" << t.scan << ", " << t.character
                                         << "), expected (" << scan << ", " << character << ")";
}

TEST(InputModes, KeyboardModeTakesTypedKeysWithoutPauseOrScript) {
    // With the keyboard as the source the script name is not used: opening a file that does not
    // exist neither stops the run nor sets a pause.
    use_input(plat::input_kind::keyboard, write_key_feed("Down Enter \"я\""));
    kit::open_input_script("no-such-script.dat");
    EXPECT_EQ(kit::key_pause_ms(), 0);
    const std::int32_t start = plat::clock_ms();
    EXPECT_TRUE(is_key(read_menu_key(), 80, 0));
    EXPECT_TRUE(is_key(read_menu_key(), 28, 13));
    // Through a script reader the letter EF arrives as 239, without the sign extension that
    // poll_keyboard applies. Code that reads scripts therefore sees the same character words
    // whichever source is in use.
    EXPECT_TRUE(is_key(read_typed_key(), 44, 0xEF)) << "the character word as a script holds it";
    EXPECT_EQ(plat::clock_ms(), start) << "nothing is waited after a typed key";
    EXPECT_EXIT(read_forever(), ::testing::ExitedWithCode(2),
                "no more keys from the keyboard after 3 keys\n$");
    plat::detail::install_settings(plat::settings{});
}

TEST(InputModes, AReplayGivesScriptedAndKeyboardReadsTheirKeysInOrder) {
    const std::string path = "replayed_session.txt";
    std::ofstream(path) << "pause 40\n# seed 3\nDown \"2\"\nEnter key 300 200\n";
    use_input(plat::input_kind::replay, write_key_feed("Esc"), path);
    kit::open_input_script("no-such-script.dat");
    EXPECT_EQ(kit::key_pause_ms(), 40);
    const std::int32_t start = plat::clock_ms();
    EXPECT_TRUE(is_key(read_menu_key(), 80, 0));
    EXPECT_EQ(plat::clock_ms(), start + 40) << "the saved pause after a menu key";
    EXPECT_TRUE(is_key(keyboard_key(), 3, '2'));
    EXPECT_TRUE(is_key(read_typed_key(), 28, 13));
    EXPECT_TRUE(is_key(keyboard_key(), 44, -56))
        << "the keyboard reports a byte of scan code and a character";
    EXPECT_EQ(plat::clock_ms(), start + 40);
    EXPECT_EXIT(wait_until_stopped(), ::testing::ExitedWithCode(2),
                "^replayed_session.txt: the saved session ended after 4 keys\n$");
    plat::detail::install_settings(plat::settings{});
}

TEST(InputModes, EveryKeyTakenIsSavedUnderItsReader) {
    static char name[] = "kit_tests";
    static char* argv[] = {name, nullptr};
    plat::start_program("kit", 1, argv, "kit_tests");
    const std::string script = test_support::write_key_script("pause 0 Down Enter");
    const std::string saved = "saved_by_the_readers.txt";
    use_input(plat::input_kind::script, write_key_feed("\"1\" F10"), "", saved);
    kit::open_input_script(script);
    EXPECT_TRUE(is_key(read_menu_key(), 80, 0));
    EXPECT_TRUE(is_key(keyboard_key(), 2, '1'));
    EXPECT_TRUE(is_key(keyboard_key(), 68, 0));
    EXPECT_TRUE(is_key(read_typed_key(), 28, 13));
    const std::string text = read_file(saved);
    const std::string keys = text.substr(text.find("pause 300"));
    EXPECT_EQ(keys, "pause 300   # after every menu key of a replay\n"
                    "# kit, " +
                        script +
                        "\n"
                        "Down\n"
                        "# kit, real keyboard\n"
                        "\"1\" F10\n"
                        "# kit, " +
                        script +
                        "\n"
                        "Enter\n");
    plat::detail::install_settings(plat::settings{});
}

} // namespace
