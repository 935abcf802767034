#include "platform/dos/command.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos/detail/command_words.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/detail/session_lock.h"
#include "platform/dos/files.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"

extern char** environ;

namespace plat {

namespace {

constexpr const char* screen_variable = "LAB_SCREEN_FD";

// stat follows links, so a link to an executable file passes. The regular-file test is needed
// because directories can carry execute permission too.
bool runnable(const std::string& host) {
    struct stat info {};
    return !host.empty() && stat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(host.c_str(), X_OK) == 0;
}

// A program that the command's directory lacks is the lab's own when it lies beside the running
// program: an installed lab keeps its programs apart from the user's lab directory, which holds
// data only.
std::string program_beside_this_one(const std::string& host) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::size_t slash = host.find_last_of('/');
    // A name on no drive (an unmapped one) names nothing.
    if (n <= 0 || host.empty()) return {};
    std::string beside(exe, std::size_t(n));
    beside.erase(beside.find_last_of('/') + 1);
    beside += slash == std::string::npos ? host : host.substr(slash + 1);
    return beside;
}

std::vector<std::string> child_environment(int screen_fd, int lock_fd) {
    const std::string lock_entry = std::string(detail::session_lock_variable) + "=";
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text = *entry;
        if (detail::is_drive_environment_entry(text) || text.starts_with("LAB_SCREEN_FD=") ||
            text.starts_with(lock_entry))
            continue;
        entries.emplace_back(text);
    }
    for (std::string& entry : detail::drive_environment())
        entries.push_back(std::move(entry));
    if (screen_fd >= 0)
        entries.push_back(std::string(screen_variable) + "=" + std::to_string(screen_fd));
    if (lock_fd >= 0) entries.push_back(lock_entry + std::to_string(lock_fd));
    return entries;
}

// The session's lock goes to the started program, which is of the same session.
void hand_down_lock(int lock_fd, bool inheritable) {
    if (lock_fd >= 0) fcntl(lock_fd, F_SETFD, inheritable ? 0 : FD_CLOEXEC);
}

// The pointers lead into texts, which must stay alive and unchanged while the result is used. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts)
        out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

std::int64_t monotonic_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// A started program that outlives the closed window by this long is asked to end.
constexpr std::int64_t closing_grace_ms = 5000;
// While a window is shown, it is looked after this often (about 60 times a second).
constexpr int frame_ms = 16;

// Waits for the child; a shown window keeps being presented and its keys reach the child.
int wait_for(pid_t pid) {
    // A negative result, as from a kernel without pidfd_open, makes the loop poll with waitpid
    // instead.
    int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    std::int64_t closing_since = -1;
    bool asked_to_end = false;
    for (;;) {
        if (pidfd >= 0) {
            // Once closing has been noticed, frame_ms replaces -1 so that the loop can come round
            // and measure the grace time.
            if (detail::await_child(pidfd, closing_since >= 0 ? frame_ms : -1)) break;
        } else {
            int status = 0;
            // WNOHANG gives 0 while the child runs. When it gives pid the child has been reaped,
            // so the status must be returned here and not waited for again below.
            pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            timespec pause{0, frame_ms * 1000000L};
            nanosleep(&pause, nullptr);
            detail::pump_display();
        }
        // Only the first notice is recorded: closing seen at 20000 ms allows SIGTERM once the
        // clock is past 25000.
        if (detail::closing() && closing_since < 0) closing_since = monotonic_ms();
        if (closing_since >= 0 && !asked_to_end &&
            monotonic_ms() - closing_since > closing_grace_ms) {
            // Sent once; the loop then goes on waiting for the child's end.
            kill(pid, SIGTERM);
            asked_to_end = true;
        }
    }
    if (pidfd >= 0) close(pidfd);
    int status = 0;
    // A signal may interrupt the wait, which is then repeated; any other error gives 128.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 128;
    }
    // A child ended by SIGTERM, number 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// posix_spawn attributes that give the child an empty signal mask and every signal its default
// action, whatever this program had blocked or caught.
struct spawn_attributes {
    posix_spawnattr_t attr;
    spawn_attributes() {
        posix_spawnattr_init(&attr);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &all);
        // Without these flags posix_spawn ignores the mask and the signal set stored above.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~spawn_attributes() { posix_spawnattr_destroy(&attr); }
    // A copy would destroy the same attributes twice.
    spawn_attributes(const spawn_attributes&) = delete;
    spawn_attributes& operator=(const spawn_attributes&) = delete;
};

} // namespace

std::optional<int> run_command(std::string_view line) {
    std::vector<std::string> words = detail::split_words(line);
    if (words.empty()) return std::nullopt;
    std::string program = host_path(words[0]);
    if (!runnable(program)) program = program_beside_this_one(program);
    if (!runnable(program)) return std::nullopt;
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), words.begin() + 1, words.end());
    std::vector<char*> argv = pointers(arguments);

    int screen_fd = detail::shared_screen_fd();
    const int lock_fd = detail::held_lock_fd();
    std::vector<std::string> environment = child_environment(screen_fd, lock_fd);
    std::vector<char*> envp = pointers(environment);

    detail::child_starting();
    // The screen's descriptors are closed on exec except for this one start.
    detail::hand_down_descriptors(true);
    hand_down_lock(lock_fd, true);
    spawn_attributes attributes;
    pid_t pid = 0;
    int failed =
        posix_spawn(&pid, program.c_str(), nullptr, &attributes.attr, argv.data(), envp.data());
    detail::hand_down_descriptors(false);
    hand_down_lock(lock_fd, false);
    if (failed) {
        detail::child_ended();
        return std::nullopt;
    }
    int status = wait_for(pid);
    detail::child_ended();
    return status;
}

} // namespace plat
