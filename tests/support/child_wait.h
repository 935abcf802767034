#pragma once
// Waiting for a child process with a bound: a test that waits on a program must not hang with it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

namespace test_support {

// Waits for the child to end, `limit` at most, and returns its wait status (`usage` gets what it
// used). A child still running then is killed (SIGKILL) and reaped, and the result is nothing.
inline std::optional<int> wait_for_child(pid_t pid, std::chrono::milliseconds limit,
                                         rusage* usage = nullptr) {
    rusage ignored{};
    rusage* used = usage ? usage : &ignored;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        pid_t done = wait4(pid, &status, WNOHANG, used);
        if (done == pid) return status;
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, used);
    return std::nullopt;
}

} // namespace test_support
