/*
 * Holds the program's table of drives and carries it from one program to the next. The first call
 * of drives() builds the table from the settings and the environment; drive_environment() writes
 * it back out as entries that the same code reads in a started program. fill() serves both that
 * first use and map_drives(), which leaves the inherited directories and drive out. Lookups go
 * through drives(), so a change made through its reference is seen by later calls.
 */
#include "platform/dos/detail/drive_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/session/program_local.h"
#include "platform/session/settings.h"

namespace plat::detail {

namespace {

std::string start_directory() {
    std::string dir(4096, '\0');
    if (!getcwd(dir.data(), dir.size())) return "/";
    // getcwd() ends the path with a NUL inside the 4096-byte buffer, so the string is cut there; a
    // longer path makes it fail and gives "/".
    dir.resize(dir.find('\0'));
    return dir;
}

// Absolute, without a trailing slash (but "/" stays "/").
std::string absolute_root(const std::string& dir) {
    // `dir` must not be empty, since front() is read unchecked. With a start directory of
    // /home/lab, "work/" becomes "/home/lab/work".
    std::string out = dir.front() == '/' ? dir : start_directory() + "/" + dir;
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

bool is_directory_beneath(const std::string& root, const std::vector<std::string>& names) {
    confined_path place{root, {}};
    for (const std::string& name : names)
        place.names += (place.names.empty() ? "" : "/") + name;
    int error = 0;
    return bool(open_beneath(place, O_PATH | O_DIRECTORY, 0, error));
}

// Empty names, "." and ".." are dropped rather than resolved: "a//../b" gives a, b.
std::vector<std::string> split_host_names(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        std::size_t slash = text.find('/');
        std::string_view name = text.substr(0, slash);
        if (!name.empty() && name != "." && name != "..") names.emplace_back(name);
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
    }
    return names;
}

// The roots are all set before the environment is read, because an inherited directory or drive is
// accepted only for a mapped drive.
void fill(drive_state& state, const std::string (&roots)[drive_count], bool inherit) {
    for (int d = 0; d < drive_count; ++d) {
        state.roots[d] = roots[d].empty() ? std::string() : absolute_root(roots[d]);
        state.current_dirs[d].clear();
    }
    // Index 2 is C:, so C: is mapped after every fill and the default current drive 3 is valid.
    if (state.roots[2].empty()) state.roots[2] = absolute_root(start_directory());
    state.current = 3;
    if (!inherit) return;
    for (int d = 0; d < drive_count; ++d) {
        if (state.roots[d].empty()) continue;
        std::string name = std::string("LAB_CURDIR_") + char('A' + d);
        const char* dir = std::getenv(name.c_str());
        if (!dir) continue;
        std::vector<std::string> names = split_host_names(dir);
        // An inherited directory that can no longer be opened beneath the root leaves its drive at
        // the root.
        if (is_directory_beneath(state.roots[d], names)) state.current_dirs[d] = names;
    }
    if (const char* letter = std::getenv("LAB_CURRENT_DRIVE")) {
        // Setting bit 0x20 folds capitals: 'C' becomes 'c', d is 2 and the drive 3. An empty value
        // gives a negative d and is ignored.
        int d = (*letter | 0x20) - 'a';
        if (d >= 0 && d < drive_count && !state.roots[d].empty()) state.current = d + 1;
    }
}

} // namespace

drive_state& drives() {
    static program_local<drive_state> state([] {
        drive_state s;
        // fill() works on the state passed to it and must not call drives(), whose state is still
        // being built here.
        fill(s, current_settings().drive_dirs, true);
        return s;
    });
    return state.get();
}

bool drive_mapped(int drive) {
    return drive >= 1 && drive <= drive_count && !drives().roots[drive - 1].empty();
}

// The drive must be mapped: its number indexes the table unchecked, and back() needs a non-empty
// root. A root of "/" already ends in a slash, so none is added.
std::string host_path_of(const dos_location& where) {
    std::string out = drives().roots[where.drive - 1];
    for (const std::string& name : where.names) {
        if (out.back() != '/') out.push_back('/');
        out += name;
    }
    return out;
}

std::vector<std::string> drive_environment() {
    const drive_state& state = drives();
    std::vector<std::string> entries;
    for (int d = 0; d < drive_count; ++d) {
        if (state.roots[d].empty()) continue;
        std::string letter(1, char('A' + d));
        entries.push_back("LAB_DRIVE_" + letter + "=" + state.roots[d]);
        std::string dir;
        for (const std::string& name : state.current_dirs[d])
            dir += (dir.empty() ? "" : "/") + name;
        // A drive at its root gets an empty value, which split_host_names() turns back into no
        // names.
        entries.push_back("LAB_CURDIR_" + letter + "=" + dir);
    }
    entries.push_back(std::string("LAB_CURRENT_DRIVE=") + char('A' + state.current - 1));
    return entries;
}

bool is_drive_environment_entry(std::string_view entry) {
    return entry.starts_with("LAB_DRIVE_") || entry.starts_with("LAB_CURDIR_") ||
           entry.starts_with("LAB_CURRENT_DRIVE=");
}

void map_drives(const std::string (&roots)[drive_count]) {
    fill(drives(), roots, false);
}

} // namespace plat::detail
