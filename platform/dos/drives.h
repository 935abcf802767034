#pragma once
// Disk and directory services of a DOS machine, on host directories: drives A: to Z: are mapped by
// LAB_DRIVE_A .. LAB_DRIVE_Z; by default C: is the directory the session's first program started
// in, it is the current drive and its current directory is \ (so the start directory reads C:\).
// A program started through run_command() gets the same mapping, current directories and current
// drive. DOS paths are translated inside the drives as host_path() (files.h) describes, and
// whatever they name stays beneath its drive's directory: a directory reached through a link that
// leads out is no directory here.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// 1 = A:, 2 = B:, ...
int current_drive();
// False when the drive is not mapped or its directory cannot be entered.
bool change_drive(int drive);
// The current directory of a drive (0 = the current drive) as "C:\WORK" ("C:\" at the root), names
// in capitals; false when the drive is not mapped or the text would exceed max_length characters.
bool current_directory(int drive, std::string& out, std::size_t max_length = 60);
// Changes the current directory of the path's drive (drive letter optional; the current drive
// stays); false for a missing directory or one outside the mapped drives.
bool change_directory(std::string_view dos_path);
// Makes one directory level; false when it cannot be made (it exists, or its parent does not).
bool make_directory(std::string_view dos_path);
// The BIOS equipment word: bit 0 set when diskette drives exist, bits 6-7 their count less one.
// Mapping A: gives one drive; mapping B: gives two (a machine with a B: drive has an A: drive).
std::uint16_t equipment_word();
// The one-sector read that probes a diskette drive (0 = A:, 1 = B:): 0 when the drive's directory
// exists and can be read, a non-zero BIOS status (0x80, not ready) otherwise.
int probe_diskette(int bios_drive);

} // namespace plat
