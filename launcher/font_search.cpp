/*
 * Looks for russ.fon and leaves its fonts registered where it finds them. find_font repeats
 * search_font until a search succeeds or Esc is read; search_font tries the start directory first,
 * then passes one drive after another to try_drive, which asks diskette_allowed before it touches
 * drive 1 or 2. Trying a drive changes the current drive, so search_font returns to the home drive
 * once its loop ends, found or not.
 */
#include "launcher/font_search.h"

#include "kit/input_script.h"
#include "kit/keys.h"
#include "platform/dos/drives.h"
#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/session/console.h"

namespace launcher {

namespace {

// The search goes no further than Y:.
constexpr int last_drive = 25;

font_location location_in(std::string_view directory) {
    font_location where{std::string(directory), std::string(directory)};
    kit::path_join(where.path, "russ.fon");
    return where;
}

// Steps onto the drive and tries its current directory; false when the drive cannot be
// entered (for a diskette: may not be touched or holds nothing readable).
bool try_drive(int drive, std::uint16_t equipment, std::optional<font_location>& found) {
    if (drive <= 2) {
        if (!diskette_allowed(drive, equipment)) return false;
        // Drives are counted from 1 here but from 0 by the probe: drive 2 is probed as 1.
        if (plat::probe_diskette(drive - 1) != 0) return false;
    }
    if (!plat::change_drive(drive)) return false;
    std::string directory;
    // The drive was entered even if its directory cannot be had in 60 characters, so true with
    // found still empty lets the search go on.
    if (!plat::current_directory(drive, directory, 60)) return true;
    font_location where = location_in(directory);
    if (plat::register_fonts(where.path) >= 1) found = where;
    return true;
}

} // namespace

bool diskette_allowed(int drive, std::uint16_t equipment) {
    // 0x0040 gives 1, which allows both drives; 0x0000 gives 0, which allows drive 1 alone.
    int count_less_one = (equipment >> 6) & 3;
    if (drive == 1) return count_less_one <= 1;
    if (drive == 2) return count_less_one == 1;
    return true;
}

std::optional<font_location> search_font(std::string_view start_directory,
                                         std::uint16_t equipment) {
    int home = plat::current_drive();
    font_location first = location_in(start_directory);
    if (plat::register_fonts(first.path) >= 1) return first;

    std::optional<font_location> found;
    // With home 3 the order is 1, 2, 4, 5 and so on.
    for (int drive = home == 1 ? 2 : 1; drive <= last_drive && !found; ++drive) {
        if (drive == home) continue;
        if (!try_drive(drive, equipment, found) && drive >= 3) break;
    }
    plat::change_drive(home);
    return found;
}

std::optional<font_location> find_font(std::string_view start_directory,
                                       const std::function<std::int16_t()>& next_character) {
    for (;;) {
        if (auto found = search_font(start_directory, plat::equipment_word())) return found;
        plat::print_out("нет файлов с шрифтом\n"_cp);
        plat::print_out(" вставьте другую дискету в дисковод a или b и нажмите  ENTER\n"_cp);
        plat::print_out("ESC- для выхода\n"_cp);
        // Other characters are dropped here without printing the prompt again.
        for (;;) {
            std::int16_t character = next_character();
            if (character == kit::keys::enter_character) break;
            if (character == kit::keys::esc_character) return std::nullopt;
        }
    }
}

} // namespace launcher
