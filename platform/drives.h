#pragma once
// Disk and directory services of a DOS machine, on host directories: drives A: to Z: are mapped by
// LAB_DRIVE_A .. LAB_DRIVE_Z; by default C: is the directory the session's first program started
// in, it is the current drive and its current directory is \ (so the start directory reads C:\).
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// 1 = A:, 2 = B:, ...
int current_drive();
// False when the drive is not mapped.
bool change_drive(int drive);
// The current directory of a drive as "C:\WORK" ("C:\" at the root); false when the drive is not
// mapped or the name would exceed max_length characters.
bool current_directory(int drive, std::string& out, std::size_t max_length = 60);
// Changes the current directory (drive letter optional); false for a missing directory.
bool change_directory(std::string_view dos_path);
// Makes one directory level; false when it cannot be made.
bool make_directory(std::string_view dos_path);
// The BIOS equipment word: bit 0 set when diskette drives exist, bits 6-7 their count less one.
std::uint16_t equipment_word();
// The one-sector read that probes a diskette drive (0 = A:, 1 = B:): 0 when the drive's directory
// exists and can be read, a non-zero status otherwise.
int probe_diskette(int bios_drive);

} // namespace plat
