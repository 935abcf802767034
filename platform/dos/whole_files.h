#pragma once
// File changes that a crash at any system call leaves either done or not done, and that a full
// disk leaves not done: what the hand-off between the programs builds its one step from. Paths
// are the program's own, confined as files.h says.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos/files.h"

namespace plat {

// A file as it stands: one replaced or made again under the same name has another stamp (its
// inode and change time differ), one left alone keeps it.
struct file_stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t changed_ns = 0;
    std::uint64_t size = 0;
    bool operator==(const file_stamp&) const = default;
};

// Reads a whole regular file (at most max_read_size bytes) and its stamp.
file_result read_stamped_file(std::string_view path, std::string& out, file_stamp& stamp);
// The size of a regular file (missing when there is none).
file_result size_of_file(std::string_view path, std::uint64_t& size);

// Gives the file these bytes in one step: they are written to a new file made beside it (its name
// with ".new"), synced, renamed over it, and the directory synced. Until the rename the old
// content stands, after it the new one. A path that names something else than a regular file (a
// directory, a FIFO) or leads outside its drive is refused and left as it is.
file_result replace_file(std::string_view path, std::span<const std::uint8_t> bytes);

// Writes the bytes at offset `from` of the file (made when missing; a file shorter than `from`
// is written at its end), after cutting off whatever followed, and syncs it, so that doing it
// again gives the same file. A write that fails part-way (no space, a size limit, an input/output
// error) cuts the file back to `from`: it then holds all of the bytes or none of them.
file_result write_from(std::string_view path, std::uint64_t from,
                       std::span<const std::uint8_t> bytes);

} // namespace plat
