#pragma once
// Finding russ.fon: the start directory first, then the current directory of the other drives.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

struct font_location {
    std::string directory; // where russ.fon lies, as the lab programs get it
    std::string path;      // directory joined with "russ.fon"
};

// Whether the BIOS may be asked to read diskette drive 1 (A:) or 2 (B:): bits 6-7 of the
// equipment word count the diskette drives less one, so 10 and 11 rule both out.
bool diskette_allowed(int drive, std::uint16_t equipment);

// One search, leaving the fonts registered when it succeeds. Drives after the current one are
// tried in turn; a diskette drive that may not be touched or holds no readable diskette is
// skipped, and the first hard-disk letter that cannot be entered ends the search. The current
// drive is the same afterwards.
std::optional<font_location> search_font(std::string_view start_directory, std::uint16_t equipment);

// Searches until the font is found: after a failed search prints the prompt on standard output
// and takes characters from next_character, Enter searching again and Esc giving up (nothing).
std::optional<font_location> find_font(std::string_view start_directory,
                                       const std::function<std::int16_t()>& next_character);

} // namespace launcher
