#include "platform/dos/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/dos/detail/beneath.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/detail/session_lock.h"

namespace plat {

namespace {

// The lock held now: a program works in one directory at a time.
int held_fd = -1;

// The descriptor inherited from the program that started this one, or -1.
int inherited_fd() {
    const char* named = std::getenv(detail::session_lock_variable);
    if (!named) return -1;
    std::string_view text = named;
    int fd = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
    if (error != std::errc() || end != text.data() + text.size() || fd < 0) return -1;
    return fd;
}

bool same_directory(int a, int b) {
    struct stat first {
    }, second{};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && S_ISDIR(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

namespace detail {

int held_lock_fd() {
    return held_fd;
}

} // namespace detail

directory_lock::directory_lock(directory_lock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, lock_state::failed)),
      error_(other.error_) {}

directory_lock& directory_lock::operator=(directory_lock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, lock_state::failed);
        error_ = other.error_;
    }
    return *this;
}

directory_lock::~directory_lock() {
    release();
}

void directory_lock::release() {
    if (fd_ < 0) return;
    if (held_fd == fd_) held_fd = -1;
    // Closing lets go of this program's hold; a started program still running keeps its own.
    close(fd_);
    fd_ = -1;
}

directory_lock lock_directory(std::string_view directory) {
    directory_lock lock;
    auto where = detail::confined_path_of(directory);
    if (!where) {
        lock.error_ = ENOENT;
        return lock;
    }
    int error = 0;
    detail::unique_fd dir =
        detail::open_beneath(*where, O_RDONLY | O_DIRECTORY | O_NONBLOCK, 0, error);
    if (!dir) {
        lock.error_ = error;
        return lock;
    }
    // The session's own lock, handed down: flock on the same open directory is already held.
    if (int inherited = inherited_fd(); inherited >= 0 && same_directory(inherited, dir.get())) {
        int own = fcntl(inherited, F_DUPFD_CLOEXEC, 0);
        if (own >= 0 && flock(own, LOCK_EX | LOCK_NB) == 0) {
            dir.reset(own);
        } else if (own >= 0) {
            close(own);
        }
    }
    while (flock(dir.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        lock.state_ = errno == EWOULDBLOCK ? lock_state::in_use : lock_state::failed;
        lock.error_ = errno;
        return lock;
    }
    lock.fd_ = dir.release();
    lock.state_ = lock_state::held;
    held_fd = lock.fd_;
    return lock;
}

} // namespace plat
