#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "session_support.h"
#include "support/child_wait.h"

extern char** environ;

namespace {

// Starts session_child with the test's environment and the given variables on top.
pid_t start_child(const std::vector<std::string>& words, const std::vector<std::string>& extra) {
    std::vector<std::string> environment = extra;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text = *entry;
        bool replaced = false;
        for (const std::string& e : extra)
            replaced = replaced || text.starts_with(e.substr(0, e.find('=') + 1));
        if (!replaced) environment.emplace_back(text);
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

// Waits, for ten seconds at most, until the file reads `text`.
bool file_reads(const std::filesystem::path& path, const std::string& text) {
    for (int i = 0; i < 1000; ++i) {
        if (session_test::read_text(path) == text) return true;
        timespec nap{0, 10'000'000};
        nanosleep(&nap, nullptr);
    }
    return false;
}

const std::vector<std::string> real_time = {"LAB_VIDEO=headless", "LAB_CLOCK=real"};

// Headless, and in a window on a driver that brings no events (where the window's wait once went
// on through the signal, and the started program waited with it).
TEST(Interrupt, SigtermEndsTheSessionCleanlyAndFinishesTheRecording) {
    const std::vector<std::vector<std::string>> sessions = {
        real_time, {"LAB_VIDEO=window", "LAB_CLOCK=real", "SDL_VIDEODRIVER=dummy"}};
    for (const auto& session : sessions) {
        SCOPED_TRACE(session[0]);
        auto dir = session_test::fresh_directory("interrupt");
        auto state = dir / "state.txt";
        std::string gif = (dir / "session.gif").string();
        std::vector<std::string> extra = session;
        extra.push_back("LAB_RECORD=" + gif);
        // SDL's start opens a D-Bus connection whose buffer libdbus keeps to the end of the
        // process: no leak of this program's, for the leak checker of a sanitized build.
        std::ofstream(dir / "leaks.supp") << "leak:libdbus-1.so\n";
        extra.push_back("LSAN_OPTIONS=suppressions=" + (dir / "leaks.supp").string());
        pid_t parent = start_child({"run", "60000", state.string()}, extra);
        ASSERT_GT(parent, 0);
        ASSERT_TRUE(file_reads(state, "waiting\n")) << "the started program never waited";
        // The starter has shown the started program's screen and gone to sleep by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(parent, SIGTERM);
        auto ended = test_support::wait_for_child(parent, std::chrono::seconds(30));
        ASSERT_TRUE(ended) << "SIGTERM did not end the session";
        const int status = *ended;
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(session_test::read_text(state), "done\n") << "the started program ended too";
        std::string bytes = session_test::read_text(gif);
        EXPECT_TRUE(bytes.starts_with("GIF89a"));
        EXPECT_TRUE(bytes.ends_with(";")) << "the recording has its trailer";
        std::filesystem::remove_all(dir);
    }
}

TEST(Interrupt, AStartedProgramWhoseStarterIsGoneStopsWaiting) {
    auto dir = session_test::fresh_directory("orphan");
    auto state = dir / "state.txt";
    pid_t parent = start_child({"run", "60000", state.string()}, real_time);
    ASSERT_GT(parent, 0);
    ASSERT_TRUE(file_reads(state, "waiting\n")) << "the started program never waited";
    kill(parent, SIGKILL);
    test_support::wait_for_child(parent, std::chrono::seconds(30));
    EXPECT_TRUE(file_reads(state, "done\n")) << "the orphan goes on waiting";
    std::filesystem::remove_all(dir);
}

} // namespace
