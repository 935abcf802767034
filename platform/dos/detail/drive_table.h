#pragma once
// The mapping of DOS drives to host directories and the current directory of each drive, kept for
// the whole program and handed on to the programs it starts.
#include "platform/private_room.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/detail/beneath.h"

namespace plat::detail {

inline constexpr int drive_count = 26;

// The drives: a host directory for each mapped drive (empty: not mapped), the current directory of
// each as host names from its root down, and the current drive (1 = A:).
struct drive_state {
    std::string roots[drive_count];
    std::vector<std::string> current_dirs[drive_count];
    int current = 3;
};

// The drives of this program, read at first use from LAB_DRIVE_A .. LAB_DRIVE_Z (C: defaults to
// the directory the program started in) and from what the starting program handed on.
drive_state& drives();
bool drive_mapped(int drive);

// A place on a mapped drive: its drive (1 = A:) and the host names of the directories from the
// drive's root down.
struct dos_location {
    int drive = 0;
    std::vector<std::string> names;
};

// Resolves a DOS path (drive letter optional, backslashes or slashes, "." and "..", names matched
// without regard to case) against the drives and their current directories. ".." at a root stays
// at the root. A name that does not exist is kept as written. Nothing for an unmapped drive, an
// empty path or a NUL byte.
std::optional<dos_location> resolve_dos_path(std::string_view dos_path);
// The host path of a location: the drive's directory joined with the names.
std::string host_path_of(const dos_location& where);
// The location as a place that must stay beneath its drive's root.
confined_path confined_of(const dos_location& where);
// Where a program path (files.h) must stay: a DOS path beneath its drive's root; a host path
// beneath the part before its first backslash, or without one beneath the directory of its last
// name. Nothing where host_path() is empty.
std::optional<confined_path> confined_path_of(std::string_view path);

// The environment entries that hand the mapping, the current directories (host names from the root,
// joined by slashes) and the current drive to a started program ("LAB_DRIVE_C=/home/lab",
// "LAB_CURDIR_C=work/2024", "LAB_CURRENT_DRIVE=C"); and whether an entry is one of those kinds.
std::vector<std::string> drive_environment();
bool is_drive_environment_entry(std::string_view entry);

// Replaces the mapping (tests): the given roots (C: defaults as at start when its root is empty),
// every current directory at its root, the current drive C:.
void map_drives(const std::string (&roots)[drive_count]);

} // namespace plat::detail
