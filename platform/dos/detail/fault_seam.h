#pragma once
// Tests: a fault at one system call of the file steps that must leave a file done or not done
// (whole_files.h) or delete a file, to show that a crash or a full disk at any of them loses
// nothing.
#include "platform/private_room.h"
namespace plat::detail {

// From now on the steps count their system calls; the one numbered `at` (from 1) fails with the
// errno `error` instead of being made, or with `error` 0 the process is killed (SIGKILL) just
// before it. `at` 0 injects nothing and stops the count.
void inject_fault(int at, int error);
// The calls counted since inject_fault().
int counted_calls();
// Called before each such system call: true, with errno set, when this one is to fail.
bool fault_here();

} // namespace plat::detail
