/*
 * Follows key presses from their two sources, a feed file and the events of an SDL window, to
 * poll_key, wait_key and programs started with run_command. A key is one 16-bit word with the scan
 * code in the high byte and the character in the low byte. The feed position and the window state
 * sit in the screen block, and the tests switch sources by changing the environment. Window tests
 * run on SDL's dummy driver, push events by hand, and are skipped where no window can be made.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/dos/command.h"
#include "platform/raster/screen.h"
#include "platform/session/clock.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"
#include "session_support.h"

namespace {

// A key feed of (scan code word, character word) records, little-endian.
std::string write_feed(const std::filesystem::path& path, const std::vector<std::uint16_t>& keys) {
    std::ofstream out(path, std::ios::binary);
    for (std::uint16_t key : keys) {
        // Each half of the key is widened to a little-endian word: 0x1C0D is written as 1C 00 0D
        // 00, and 0x4800 as 48 00 00 00.
        const char record[4] = {char(key >> 8), 0, char(key & 0xFF), 0};
        out.write(record, 4);
    }
    return path.string();
}

TEST(KeyFeed, KeysInOrderThenExhaustedAcrossThePrograms) {
    auto dir = session_test::fresh_directory("key_feed");
    std::string feed = write_feed(dir / "feed.dat", {0x1C0D, 0x4800, 0x0231, 0x01A0, 0x4400});
    // A record cut short at the end of the file is no key.
    std::ofstream(feed, std::ios::binary | std::ios::app).write("\x1C\x00\x0D", 3);
    session_test::use_environment({{"LAB_KEYBOARD", feed}});
    plat::set_video_mode();
    EXPECT_FALSE(plat::keys_exhausted());
    EXPECT_EQ(plat::poll_key(), 0x1C0D);
    EXPECT_EQ(plat::poll_key(), 0x4800);
    std::string out = (dir / "child_keys.txt").string();
    // Two of the five whole records were read above, so the started program must get the other
    // three and write them in decimal, one to a line.
    EXPECT_EQ(plat::run_command(session_test::child + " keys " + out), 0);
    EXPECT_EQ(session_test::read_text(out), std::to_string(0x0231) + "\n" + std::to_string(0x01A0) +
                                                "\n" + std::to_string(0x4400) + "\n")
        << "the started program reads on where this one stopped";
    // The keys the started program took are gone for this one too, so the feed is spent on both
    // sides.
    EXPECT_EQ(plat::poll_key(), std::nullopt);
    EXPECT_TRUE(plat::keys_exhausted());
    plat::restore_video_mode();
    session_test::use_environment({{"LAB_KEYBOARD", ""}});
    EXPECT_TRUE(plat::keys_exhausted()) << "headless without a feed no key can come";
    std::filesystem::remove_all(dir);
}

// Declared early because wait_in_a_window uses it before its definition. The default for modifiers
// belongs here alone; C++ does not allow the definition to repeat it.
SDL_Event key_down(SDL_Scancode code, Uint16 modifiers = 0);

TEST(WaitKey, HeadlessTheFeedThenNothing) {
    auto dir = session_test::fresh_directory("wait_key_feed");
    std::string feed = write_feed(dir / "feed.dat", {0x1C0D, 0x4800});
    session_test::use_environment({{"LAB_KEYBOARD", feed}});
    // Keys read earlier in the same test process may have moved the count on, and records at the
    // front of this new feed would then be skipped.
    plat::detail::screen_block().feed_keys_read = 0;
    EXPECT_EQ(plat::wait_key(), 0x1C0D);
    EXPECT_EQ(plat::wait_key(), 0x4800);
    EXPECT_EQ(plat::wait_key(), std::nullopt) << "headless, a spent feed brings no key";
    session_test::use_environment({{"LAB_KEYBOARD", ""}});
    EXPECT_EQ(plat::wait_key(), std::nullopt) << "headless without a feed no key can come";
    std::filesystem::remove_all(dir);
}

// Takes the window's key and the feed's, then waits until SIGTERM ends the session: exit status 3
// when the wait then gives nothing.
[[noreturn]] void wait_in_a_window(const std::string& feed) {
    session_test::use_environment(
        {{"LAB_VIDEO", "window"}, {"LAB_CLOCK", "real"}, {"LAB_KEYBOARD", feed}});
    static char name[] = "wait";
    static char* argv[] = {name, nullptr};
    plat::start_program("wait", 1, argv, "wait");
    plat::detail::screen_block().feed_keys_read = 0;
    plat::set_video_mode();
    // The exit statuses tell the outcomes apart: 5 when no window opened, 4 when the first two
    // keys were wrong, 1 when a third key came, and 3 when the last wait ended with none.
    if (!plat::detail::screen_block().window_open) std::exit(5);
    SDL_Event e = key_down(SDL_SCANCODE_ESCAPE);
    SDL_PushEvent(&e);
    // The order matters: Esc from the window's queue comes first, then the feed's Up. A wait that
    // gives nothing also compares unequal and ends in status 4.
    if (plat::wait_key() != 0x011B || plat::wait_key() != 0x4800) std::exit(4);
    // Started only after both keys are taken, so the signal cannot cut those reads short. The
    // delay lets the main thread enter the last wait first.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(getpid(), SIGTERM);
    }).detach();
    std::exit(plat::wait_key() ? 1 : 3);
}

// In a window the wait goes on past the spent feed, until a key comes or the session ends.
TEST(WaitKey, InAWindowTheWindowsKeysThenTheFeedThenItWaitsUntilTheSessionEnds) {
    auto dir = session_test::fresh_directory("wait_key_window");
    std::string feed = write_feed(dir / "feed.dat", {0x4800});
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    // Tried in the test's own process, because a skip cannot be reported from inside the child
    // that EXPECT_EXIT runs.
    if (!plat::detail::make_sdl_backend("probe", false, error))
        GTEST_SKIP() << "no SDL window on the dummy driver: " << error;
    // EXPECT_EXIT runs the call in a child process, so its SIGTERM and std::exit do not end the
    // test run. The status must be 3, which also rules out death by the signal itself.
    EXPECT_EXIT(wait_in_a_window(feed), ::testing::ExitedWithCode(3), "");
    std::filesystem::remove_all(dir);
}

// Builds a key press as SDL would report it. Only the press is made; the character, if the key has
// one, comes in a separate event from text below.
SDL_Event key_down(SDL_Scancode code, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    return event;
}

TEST(WindowKeys, BiosKeyWordsFromKeyAndTextEvents) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = plat::detail::make_sdl_backend("keys", false, error);
    if (!window) GTEST_SKIP() << "no SDL window on the dummy driver: " << error;
    struct typed {
        std::vector<SDL_Event> events;
        std::vector<std::uint16_t> keys;
        const char* what;
    };
    // Keys with a fixed meaning give their word from the press alone, but a letter or sign needs
    // both events: A gives scan code 0x1E and its text gives 0x61, together 0x1E61. For "а" typed
    // on the F key, 0x21 joins the code page 866 byte 0xA0 to make 0x21A0. With Alt held, the
    // press alone gives 0x2D00 and the text that follows must not add a second key.
    const typed cases[] = {
        {{key_down(SDL_SCANCODE_RETURN)}, {0x1C0D}, "Enter"},
        {{key_down(SDL_SCANCODE_KP_ENTER)}, {0x1C0D}, "keypad Enter"},
        {{key_down(SDL_SCANCODE_ESCAPE)}, {0x011B}, "Esc"},
        {{key_down(SDL_SCANCODE_BACKSPACE)}, {0x0E08}, "Backspace"},
        {{key_down(SDL_SCANCODE_UP), key_down(SDL_SCANCODE_LEFT), key_down(SDL_SCANCODE_RIGHT),
          key_down(SDL_SCANCODE_DOWN)},
         {0x4800, 0x4B00, 0x4D00, 0x5000},
         "arrows"},
        {{key_down(SDL_SCANCODE_PAGEUP), key_down(SDL_SCANCODE_PAGEDOWN),
          key_down(SDL_SCANCODE_INSERT), key_down(SDL_SCANCODE_DELETE)},
         {0x4900, 0x5100, 0x5200, 0x5300},
         "PgUp, PgDn, Insert, Delete"},
        {{key_down(SDL_SCANCODE_F1), key_down(SDL_SCANCODE_F10)}, {0x3B00, 0x4400}, "F1, F10"},
        {{key_down(SDL_SCANCODE_A), text("a"), key_down(SDL_SCANCODE_7), text("7")},
         {0x1E61, 0x0837},
         "letter and digit"},
        {{key_down(SDL_SCANCODE_9, KMOD_SHIFT), text("("),
          key_down(SDL_SCANCODE_EQUALS, KMOD_SHIFT), text("+"), key_down(SDL_SCANCODE_KP_MULTIPLY),
          text("*"), key_down(SDL_SCANCODE_6, KMOD_SHIFT), text("^")},
         {0x0A28, 0x0D2B, 0x372A, 0x075E},
         "operators and parenthesis"},
        {{key_down(SDL_SCANCODE_F), text("а"), key_down(SDL_SCANCODE_Z, KMOD_SHIFT), text("Я")},
         {0x21A0, 0x2C9F},
         "Cyrillic letters in code page 866"},
        {{key_down(SDL_SCANCODE_X, KMOD_LALT), text("x"), key_down(SDL_SCANCODE_B), text("b")},
         {0x2D00, 0x3062},
         "Alt+X has no character and its text is dropped"},
        {{key_down(SDL_SCANCODE_LSHIFT), key_down(SDL_SCANCODE_Q), text("€")},
         {},
         "no BIOS key, and text outside code page 866"},
    };
    for (const auto& c : cases) {
        // The loop copies each event because SDL_PushEvent takes a pointer to a non-const event,
        // while the cases are const. SDL puts its own copy in the queue.
        for (SDL_Event e : c.events)
            SDL_PushEvent(&e);
        std::vector<std::uint16_t> keys;
        EXPECT_FALSE(window->take_events(keys)) << c.what;
        EXPECT_EQ(keys, c.keys) << c.what;
    }
    // take_events returned false for every batch of keys above; a quit event is what turns its
    // result to true.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<std::uint16_t> keys;
    EXPECT_TRUE(window->take_events(keys)) << "closing the window";
}

TEST(WindowKeys, ReachTheStartedProgramAndClosingTheWindowEndsTheSession) {
    auto dir = session_test::fresh_directory("window_keys");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    session_test::use_environment({{"LAB_VIDEO", "window"}, {"LAB_CLOCK", "real"}});
    plat::set_video_mode();
    if (!plat::detail::screen_block().window_open) {
        // The skip leaves the test at once, so the video mode and the headless environment are put
        // back before it.
        plat::restore_video_mode();
        session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
        GTEST_SKIP() << "no SDL window on the dummy driver";
    }
    // Three events make two keys: F10 is complete by itself, while W waits for its text. The
    // started program writes them in decimal, 0x4400 as 17408 and 0x1177 as 4471.
    for (SDL_Event e : {key_down(SDL_SCANCODE_F10), key_down(SDL_SCANCODE_W), text("w")})
        SDL_PushEvent(&e);
    std::string out = (dir / "keys.txt").string();
    EXPECT_EQ(plat::run_command(session_test::child + " keys " + out + " 2"), 0);
    EXPECT_EQ(session_test::read_text(out), "17408\n4471\n") << "F10 and w from the window";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is already queued in this process when the program starts, so it has to be
    // passed on for that program to stop.
    EXPECT_EQ(plat::run_command(session_test::child + " keys " + out), 0)
        << "the started program stops when the window closes";
    EXPECT_TRUE(plat::session_closing());
    EXPECT_TRUE(plat::keys_exhausted());
    // The clock is real here, so a wait that ignored the closed session would last the full 3000
    // ms and fail the check below.
    std::int32_t before = plat::clock_ms();
    plat::wait_until_ms(before + 3000);
    EXPECT_LT(plat::clock_ms() - before, 3000) << "a wait returns at once once the session closes";

    plat::restore_video_mode();
    // Later tests in the same process expect a headless session on the virtual clock.
    session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
    std::filesystem::remove_all(dir);
}

} // namespace
