#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <string>
#include <vector>

#include "platform/dos/command.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "session_support.h"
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
    int status = 0;
    waitpid(pid, &status, 0);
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
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_LE(usage.ru_nvcsw, 10) << "voluntary context switches of the waiting program";
}

// Presenting the screen of a started program that waits a second, a window's program sleeps: it
// wakes for the started program's frames and the window's events, not on a fixed slice.
TEST(QuietWait, AWindowsPresenterSleepsWhileItsStartedProgramWaits) {
    // Its own X server: windows of other tests would bring it events of theirs.
    session_test::private_x_server server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb to start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    session_test::use_environment({{"LAB_VIDEO", "window"}, {"LAB_CLOCK", "real"}});
    plat::set_video_mode();
    if (!plat::detail::screen_block().window_open) {
        plat::restore_video_mode();
        session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
        GTEST_SKIP() << "no window on this display";
    }
    rusage before{}, after{};
    getrusage(RUSAGE_THREAD, &before);
    auto status = plat::run_command(session_test::child + " idle 1000");
    getrusage(RUSAGE_THREAD, &after);
    plat::restore_video_mode();
    session_test::use_environment({{"LAB_VIDEO", "headless"}, {"LAB_CLOCK", "virtual"}});
    EXPECT_EQ(status, 0);
    EXPECT_LE(after.ru_nvcsw - before.ru_nvcsw, 20) << "the presenter's wake-ups in that second";
}

} // namespace
