/*
 * Answers DOS disk and directory calls from the drive table. A change of drive or directory is
 * checked against the host file system first and stored only afterwards, so a failed call leaves
 * the table as it was. DOS paths go through resolve_dos_path() and are then opened beneath the
 * drive's root. The table keeps names as the host spells them; capitals and code page 866 appear
 * only in the text that current_directory() builds.
 */
#include "platform/dos/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/detail/beneath.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/raster/cp866.h"

namespace plat {

namespace {

// DOS shows names in capitals: Latin and Cyrillic letters of code page 866.
char upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    if (c >= 0xA0 && c <= 0xAF) return static_cast<char>(c - 0x20);
    // The second half of the small Cyrillic letters lies apart from the first, hence another
    // distance: 0xE0 - 0x50 = 0x90.
    if (c >= 0xE0 && c <= 0xEF) return static_cast<char>(c - 0x50);
    if (c == 0xF1) return static_cast<char>(0xF0);
    return static_cast<char>(c);
}

// For a drive's root, which is taken as it is: stat() follows a link wherever it leads.
bool usable_directory(const std::string& host) {
    struct stat info {};
    return stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           access(host.c_str(), X_OK) == 0;
}

// A directory beneath its drive's root that can be entered.
bool usable_directory(const detail::dos_location& where) {
    int error = 0;
    detail::unique_fd dir =
        detail::open_beneath(detail::confined_of(where), O_PATH | O_DIRECTORY, 0, error);
    // Testing "." against the descriptor checks the very directory that was opened, without
    // walking the path again.
    return dir && faccessat(dir.get(), ".", X_OK, 0) == 0;
}

// A BIOS disk status: drive not ready.
constexpr int not_ready = 0x80;

} // namespace

int current_drive() {
    return detail::drives().current;
}

bool change_drive(int drive) {
    if (!detail::drive_mapped(drive)) return false;
    // The mapping test above must come first, as it also keeps the index within the table.
    if (!usable_directory(detail::drives().roots[drive - 1])) return false;
    detail::drives().current = drive;
    return true;
}

bool current_directory(int drive, std::string& out, std::size_t max_length) {
    if (drive == 0) drive = current_drive();
    if (!detail::drive_mapped(drive)) return false;
    std::string text{char('A' + drive - 1), ':', '\\'};
    bool first = true;
    for (const std::string& name : detail::drives().current_dirs[drive - 1]) {
        if (!first) text.push_back('\\');
        first = false;
        // A name without a code page 866 form shows one '?' for each UTF-8 byte, so a two-byte
        // letter counts as two characters.
        std::string dos = utf8_to_cp866(name).value_or(std::string(name.size(), '?'));
        for (char c : dos)
            text.push_back(upper(static_cast<unsigned char>(c)));
    }
    // The limit includes the drive prefix, "C:\" being 3 characters; `out` is left untouched on
    // failure.
    if (text.size() > max_length) return false;
    out = text;
    return true;
}

bool change_directory(std::string_view dos_path) {
    auto where = detail::resolve_dos_path(dos_path);
    if (!where || !usable_directory(*where)) return false;
    detail::drives().current_dirs[where->drive - 1] = where->names;
    return true;
}

bool make_directory(std::string_view dos_path) {
    auto where = detail::resolve_dos_path(dos_path);
    // No names means the drive's root, which has no parent beneath the root to make it in.
    if (!where || where->names.empty()) return false;
    int error = 0;
    std::string name;
    detail::unique_fd parent =
        detail::open_parent_beneath(detail::confined_of(*where), name, error);
    return parent && mkdirat(parent.get(), name.c_str(), 0777) == 0;
}

std::uint16_t equipment_word() {
    int diskettes = detail::drive_mapped(2) ? 2 : detail::drive_mapped(1) ? 1 : 0;
    if (diskettes == 0) return 0;
    // Two drives give 1 | (1 << 6) = 0x41, one drive gives 1.
    return static_cast<std::uint16_t>(1 | ((diskettes - 1) << 6));
}

int probe_diskette(int bios_drive) {
    // The BIOS counts drives from 0 and the table from 1, so drive 0 looks up A: as 1.
    if (bios_drive < 0 || bios_drive > 1 || !detail::drive_mapped(bios_drive + 1)) return not_ready;
    // Opening the listing needs read permission, which entering the directory does not.
    DIR* listing = opendir(detail::drives().roots[bios_drive].c_str());
    if (!listing) return not_ready;
    closedir(listing);
    return 0;
}

} // namespace plat
