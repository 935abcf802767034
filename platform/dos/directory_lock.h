#pragma once
// One session per working directory. A session (the launcher and the lab programs it starts, or a
// lab program started by hand) holds an exclusive lock on its working directory while it works in
// it, so that two sessions never write the hand-off and the reports of one directory at the same
// time. The lock is the kernel's advisory one on the directory itself (no file is made for it):
// it goes when the last process holding it ends, however it ends, so a killed session leaves the
// directory free. A program started through run_command() inherits the lock it was started
// under, and taking the lock on that same directory then finds it its own. Only the programs of
// the laboratory look at the lock; nothing stops another program from writing there.
#include <string_view>

#include "platform/dos/files.h"

namespace plat {

enum class lock_state {
    held,   // this session has the directory to itself
    in_use, // another session holds it
    failed  // it cannot be locked (why() says why): the caller decides
};

class directory_lock {
  public:
    directory_lock() = default;
    directory_lock(directory_lock&& other) noexcept;
    directory_lock& operator=(directory_lock&& other) noexcept;
    directory_lock(const directory_lock&) = delete;
    directory_lock& operator=(const directory_lock&) = delete;
    // Lets the directory go (the lock stays with a started program still running).
    ~directory_lock();

    lock_state state() const { return state_; }
    file_result why() const { return {file_error_of(error_), error_}; }

  private:
    friend directory_lock lock_directory(std::string_view directory);
    void release();
    int fd_ = -1;
    lock_state state_ = lock_state::failed;
    int error_ = 0;
};

// Takes the lock on the directory (a program path, as files.h says), without waiting. A lock held
// before by this program is let go first when the object holding it goes, not here.
directory_lock lock_directory(std::string_view directory);

} // namespace plat
