#pragma once
// The hand-off from the launcher: the path of test.dat in the working directory and its one
// 16-bit code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lab_program {

// The paths are kept in buffers of 80 characters with the terminator.
inline constexpr std::size_t PATH_CAPACITY = 79;

// The directory joined with the file name, or nothing when it would not fit.
std::optional<std::string> joined_path(std::string_view directory, std::string_view name);
// Reads the code from the file and deletes it; nothing when it cannot be opened or holds other
// than two bytes (the file is then left as it is: more is a report the launcher will keep). A
// file that is there but is refused (not a regular file, outside its drive, unreadable), one that
// holds a report and one that cannot be deleted are said on standard error, after the program's
// name; a missing one is not.
std::optional<std::int16_t> take_handoff_code(std::string_view program, std::string_view path);

} // namespace lab_program
