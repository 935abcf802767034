/*
 * Joins paths within a length limit, and reads a two-byte code from a file that is deleted once
 * read.
 */
#include "ramp/handoff.h"

#include <array>

#include "kit/kit.h"
#include "platform/dos/files.h"

namespace ramp {

std::optional<std::string> joined_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    kit::path_join(path, name);
    if (path.size() > PATH_CAPACITY) return std::nullopt;
    return path;
}

std::optional<std::int16_t> take_handoff_code(std::string_view path) {
    std::array<std::uint8_t, 2> word{};
    {
        plat::file f = plat::open_file(path, plat::file_mode::read);
        if (!f || f.read(word) != word.size()) return std::nullopt;
    }
    plat::delete_file(path);
    // The low byte comes first: bytes 0x34 and 0x12 give 0x1234.
    return static_cast<std::int16_t>(word[0] | word[1] << 8);
}

} // namespace ramp
