// The browser edition's directory lock: the page runs one session, in one process, whose programs
// take turns, so the working directory is always this session's own.
#include <utility>

#include "platform/dos/directory_lock.h"

namespace plat {

directory_lock::directory_lock(directory_lock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, lock_state::failed)),
      error_(other.error_) {}

directory_lock& directory_lock::operator=(directory_lock&& other) noexcept {
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, lock_state::failed);
    error_ = other.error_;
    return *this;
}

directory_lock::~directory_lock() = default;

void directory_lock::release() {}

directory_lock lock_directory(std::string_view) {
    directory_lock lock;
    lock.state_ = lock_state::held;
    return lock;
}

} // namespace plat
