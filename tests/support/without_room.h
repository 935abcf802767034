#pragma once
// A full disk in a test: only regular files are opened, so /dev/full cannot stand for one. In a
// child process that no file may grow in, every write to a file fails as on a full disk (EFBIG,
// "File too large"); what the child says on standard error reaches the test through a pipe, which
// the limit does not touch. A limit above 0 lets files grow up to that size, so a write that
// crosses it is cut short there.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>

#include "support/child_wait.h"

namespace test_support {

struct room_outcome {
    int status = -1;  // the child's exit status, what `act` returned; -1 when it did not end so
    std::string said; // its standard error
};

// No limit on the size of files: the child only runs apart (for a fault of another kind).
inline constexpr rlim_t no_size_limit = RLIM_INFINITY;

// Runs `act` (a callable returning the exit status) in a child in which no file may grow beyond
// `limit` bytes, for a minute at most.
template <class Act> room_outcome without_room(Act act, rlim_t limit_bytes = 0) {
    room_outcome out;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return out;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(limit_bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(act());
    }
    close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    auto left = [&] {
        return std::max(std::chrono::milliseconds(0),
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now()));
    };
    pollfd said{fds[0], POLLIN, 0};
    char buffer[512];
    while (pid > 0 && poll(&said, 1, int(left().count())) == 1) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        out.said.append(buffer, std::size_t(n));
    }
    close(fds[0]);
    if (pid < 0) return out;
    auto status = wait_for_child(pid, left());
    if (status && WIFEXITED(*status)) out.status = WEXITSTATUS(*status);
    return out;
}

} // namespace test_support
