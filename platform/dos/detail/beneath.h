#pragma once
// Opening a file or directory so that it stays beneath a directory: a drive's root, or the
// directory a host path names. A symbolic link is followed while it stays beneath (a relative
// link, or an absolute one that names a place inside); a link or ".." that leads out fails with
// EXDEV, as if nothing were there. On Linux openat2() with RESOLVE_BENEATH does the walk; where it
// is missing, or for an absolute link it will not follow, the walk is done name by name on
// descriptors, never following a link it has not checked.
#include "platform/private_room.h"
#include <sys/types.h>

#include <string>

#include "platform/dos/detail/unique_fd.h"

namespace plat::detail {

// A place that must not leave `root` (a host directory, taken as it is): the host names from the
// root down, joined by slashes; empty for the root itself.
struct confined_path {
    std::string root;
    std::string names;
};

// Opens the place with open(2) flags and mode (O_CLOEXEC is added). Nothing, with errno's value
// in `error`, when it cannot be opened or lies outside (EXDEV).
unique_fd open_beneath(const confined_path& where, int flags, mode_t mode, int& error);

// The directory that holds the place's last name, opened beneath the root (O_PATH), and that name,
// for an operation on the entry itself (unlinkat, mkdirat): the last name is not followed. Nothing
// for the root itself (EINVAL).
unique_fd open_parent_beneath(const confined_path& where, std::string& last, int& error);

// Tests: walk name by name even where openat2() exists.
void use_portable_resolution(bool portable);

} // namespace plat::detail
