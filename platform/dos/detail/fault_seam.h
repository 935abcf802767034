#pragma once
// Tests: the file layer's one seam for faults. A fault at one system call of the file steps that
// must leave a file done or not done (whole_files.h) or delete a file, to show that a crash or a
// full disk at any of them loses nothing; and the write call of the record appends, replaceable
// so that a disk can be made full at a byte of the test's choice (the system's own write
// otherwise).
#include "platform/private_room.h"
#include <sys/types.h>

#include <cstddef>

namespace plat::detail {

// From now on the steps count their system calls; the one numbered `at` (from 1) fails with the
// errno `error` instead of being made, or with `error` 0 the process is killed (SIGKILL) just
// before it. `at` 0 injects nothing and stops the count.
void inject_fault(int at, int error);
// The calls counted since inject_fault().
int counted_calls();
// Called before each such system call: true, with errno set, when this one is to fail.
bool fault_here();

using write_call = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// Puts `call` in place of the record appends' write (nullptr: the system's write again) and
// gives back the one in place before.
write_call use_record_write(write_call call);
// The record appends' write: the call in place.
ssize_t record_write(int fd, const void* bytes, std::size_t count);

} // namespace plat::detail
