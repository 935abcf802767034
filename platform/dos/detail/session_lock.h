#pragma once
// The lock a started program inherits (directory_lock.h): run_command() hands it down.
#include "platform/private_room.h"
namespace plat::detail {

// The environment variable naming the inherited descriptor.
inline constexpr const char* session_lock_variable = "LAB_SESSION_LOCK_FD";

// The descriptor of the lock this program holds now, or -1.
int held_lock_fd();

} // namespace plat::detail
