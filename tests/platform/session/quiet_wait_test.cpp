#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/dos/command.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "session_support.h"
#include "support/child_wait.h"
#include "x_input.h"

extern char** environ;

namespace {

// Starts session_child with the words and LAB_VIDEO=headless LAB_CLOCK=real on top of the test's
// environment.
pid_t start_headless_child(const std::vector<std::string>& words) {
    std::vector<std::string> environment = {"LAB_VIDEO=headless", "LAB_CLOCK=real"};
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        if (!text.starts_with("LAB_VIDEO=") && !text.starts_with("LAB_CLOCK="))
            environment.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{session_test::child};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

bool file_reads(const std::filesystem::path& path, const std::string& text) {
    for (int i = 0; i < 1000; ++i) {
        if (session_test::read_text(path) == text) return true;
        timespec nap{0, 10'000'000};
        nanosleep(&nap, nullptr);
    }
    return false;
}

// Waits, for ten seconds at most, until the file's text begins with `prefix`.
bool file_reads_prefix(const std::filesystem::path& path, std::string_view prefix) {
    for (int i = 0; i < 1000; ++i) {
        if (session_test::read_text(path).starts_with(prefix)) return true;
        timespec nap{0, 10'000'000};
        nanosleep(&nap, nullptr);
    }
    return false;
}

// A headless program on the real clock maps no window or sound library while it runs, however
// long it waits.
TEST(QuietWait, AHeadlessProgramMapsNoWindowOrSoundLibrary) {
    auto dir = session_test::fresh_directory("no_window_libraries");
    auto state = dir / "state.txt";
    pid_t pid = start_headless_child({"idle", "60000", state.string()});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(file_reads(state, "waiting\n"));
    std::string maps = session_test::read_text("/proc/" + std::to_string(pid) + "/maps");
    kill(pid, SIGTERM);
    test_support::wait_for_child(pid, std::chrono::seconds(30));
    EXPECT_NE(maps.find("session_child"), std::string::npos) << "the maps were read";
    for (const char* library :
         {"libSDL2", "libX11", "libxcb", "libwayland", "libasound", "libpulse", "libdbus"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped headless";
    std::filesystem::remove_all(dir);
}

// A one-second wait on the real clock headless is one sleep: the program wakes a handful of times
// in all (starting, drawing, writing its files), not sixty times a second.
TEST(QuietWait, ARealWaitHeadlessSleepsToItsDeadlineAtOnce) {
    pid_t pid = start_headless_child({"idle", "1000"});
    ASSERT_GT(pid, 0);
    rusage usage{};
    auto status = test_support::wait_for_child(pid, std::chrono::seconds(30), &usage);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_LE(usage.ru_nvcsw, 10) << "voluntary context switches of the waiting program";
}

// Presenting the screen of a started program that waits a second, a window's program sleeps: it
// wakes for the started program's frames and the window's events, not on a fixed slice. On X it
// watches the display connection; a driver that shows nothing (SDL_VIDEODRIVER=dummy) brings no
// events, and SDL's own wait would poll it every millisecond.
TEST(QuietWait, AWindowsPresenterSleepsWhileItsStartedProgramWaits) {
    for (const char* driver : {"dummy", "x11"}) {
        SCOPED_TRACE(driver);
        // Its own X server: windows of other tests would bring it events of theirs.
        std::optional<session_test::private_x_server> server;
        if (std::string_view(driver) == "x11") {
            server.emplace();
            if (!server->running()) GTEST_SKIP() << "no Xvfb to start";
        }
        // A driver named by hand needs no display.
        const char* display = std::getenv("DISPLAY");
        const std::string kept_display = display && !server ? display : "";
        if (!server) unsetenv("DISPLAY");
        setenv("SDL_VIDEODRIVER", driver, 1);
        session_test::use_environment({{"LAB_VIDEO", "window"}, {"LAB_CLOCK", "real"}});
        plat::set_video_mode();
        const bool window = plat::detail::screen_block().window_open;
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        auto status = window ? plat::run_command(session_test::child + " idle 1000") : 0;
        getrusage(RUSAGE_THREAD, &after);
        plat::restore_video_mode();
        session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
        unsetenv("SDL_VIDEODRIVER");
        if (!kept_display.empty()) setenv("DISPLAY", kept_display.c_str(), 1);
        if (!window && server) GTEST_SKIP() << "no window on this display";
        ASSERT_TRUE(window) << "SDL_VIDEODRIVER asked for this driver";
        EXPECT_EQ(status, 0);
        EXPECT_LE(after.ru_nvcsw - before.ru_nvcsw, 20)
            << "the presenter's wake-ups in that second";
    }
}

// A program waiting for a key sleeps until the key comes or the session ends, however long that
// is: a started program that waits a second for the key typed into the window of the program that
// started it, and a second more until SIGTERM, wakes a handful of times in each wait, not 25
// times a second; the key ends the first wait and the signal the second.
TEST(QuietWait, AKeyWaitSleepsUntilItsKeyOrTheSessionsEnd) {
    session_test::private_x_server server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb to start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    session_test::use_environment({{"LAB_VIDEO", "window"}, {"LAB_CLOCK", "real"}});
    plat::set_video_mode();
    if (!plat::detail::screen_block().window_open) {
        plat::restore_video_mode();
        session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
        unsetenv("SDL_VIDEODRIVER");
        GTEST_SKIP() << "no window on this display";
    }
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 1000 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    auto dir = session_test::fresh_directory("key_wait");
    const auto out = dir / "keys.txt", state = dir / "state.txt";
    // The person at the window: Enter a second after the started program began to wait, SIGTERM
    // to it a second later.
    std::thread person([&] {
        if (!file_reads_prefix(state, "waiting ")) return;
        pid_t waiting = std::stoi(session_test::read_text(state).substr(8));
        session_test::x_input x;
        x.focus(window);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        x.press({"Return"});
        std::this_thread::sleep_for(std::chrono::seconds(1));
        kill(waiting, SIGTERM);
    });
    auto status = plat::run_command(session_test::child + " wait_keys " + out.string() + " " +
                                    state.string());
    person.join();
    plat::restore_video_mode();
    session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_TRUE(status.has_value());
    std::istringstream lines(session_test::read_text(out));
    std::string key, other;
    long wake_ups[2] = {-1, -1};
    lines >> key >> wake_ups[0] >> other >> wake_ups[1];
    EXPECT_EQ(key, std::to_string(0x1C0D)) << "Enter ends the first wait";
    EXPECT_EQ(other, "none") << "SIGTERM ends the second";
    for (long count : wake_ups) {
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 8) << "wake-ups in a wait of a second";
    }
    std::filesystem::remove_all(dir);
}

} // namespace
