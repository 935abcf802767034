#include "lab_program/handoff.h"

#include <array>

#include "kit/kit.h"
#include "platform/dos/files.h"
#include "platform/session/console.h"

namespace lab_program {

std::optional<std::string> joined_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    kit::path_join(path, name);
    if (path.size() > PATH_CAPACITY) return std::nullopt;
    return path;
}

std::optional<std::int16_t> take_handoff_code(std::string_view program, std::string_view path) {
    const std::string said = std::string(program) + ": ";
    std::array<std::uint8_t, 2> word{};
    {
        plat::file f = plat::open_file(path, plat::file_mode::read);
        if (!f && f.error() != plat::file_error::missing)
            plat::print_error(said + "cannot read " + std::string(path) + ": " +
                              std::string(plat::file_error_text(f.error())) + "\n");
        if (!f) return std::nullopt;
        // A report follows the hand-off, or stands in its place: the launcher keeps it.
        if (f.size() > word.size()) {
            plat::print_error(said + std::string(path) +
                              " holds a report, not a hand-off: it is kept\n");
            return std::nullopt;
        }
        if (f.read(word) != word.size()) return std::nullopt;
    }
    // The work still runs: only a later start would find the same hand-off again.
    if (auto deleted = plat::delete_file(path); !deleted)
        plat::print_error(said + "cannot delete " + std::string(path) + ": " +
                          std::string(plat::file_error_text(deleted.error)) + "\n");
    return static_cast<std::int16_t>(word[0] | word[1] << 8);
}

} // namespace lab_program
