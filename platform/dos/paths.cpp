#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "platform/dos/detail/beneath.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/files.h"
#include "platform/raster/cp866.h"

namespace plat {

namespace detail {

namespace {

// Code page 866 letters folded to lower case: Latin, Cyrillic А..Я and Ё.
unsigned char fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0x80 && c <= 0x8F) return c + 0x20;
    if (c >= 0x90 && c <= 0x9F) return c + 0x50;
    if (c == 0xF0) return 0xF1;
    return c;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The host name in directory `dir` that the DOS name stands for: the name itself when it exists,
// else an entry equal to it without regard to case, else the name as written. The directory is
// read beneath its drive's root, so a link that leads out shows no names.
std::string match_name(const dos_location& dir, std::string_view dos_name) {
    std::string written = cp866_to_utf8(dos_name);
    int error = 0;
    unique_fd place = open_beneath(confined_of(dir), O_PATH | O_DIRECTORY, 0, error);
    if (!place) return written;
    struct stat info {};
    if (fstatat(place.get(), written.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return written;
    int readable = openat(place.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) return written;
    DIR* listing = fdopendir(readable);
    if (!listing) {
        close(readable);
        return written;
    }
    std::string found = written;
    while (dirent* entry = readdir(listing)) {
        auto as_cp866 = utf8_to_cp866(entry->d_name);
        if (as_cp866 && same_name(*as_cp866, dos_name)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(listing);
    return found;
}

} // namespace

std::optional<dos_location> resolve_dos_path(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    dos_location where;
    where.drive = drives().current;
    if (path.size() >= 2 && path[1] == ':') {
        where.drive = (path[0] | 0x20) - 'a' + 1;
        path.remove_prefix(2);
    }
    if (!drive_mapped(where.drive)) return std::nullopt;
    if (path.empty() || (path.front() != '\\' && path.front() != '/'))
        where.names = drives().current_dirs[where.drive - 1];
    while (!path.empty()) {
        std::size_t end = path.find_first_of("\\/");
        std::string_view name = path.substr(0, end);
        path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!where.names.empty()) where.names.pop_back();
            continue;
        }
        where.names.push_back(match_name(where, name));
    }
    return where;
}

confined_path confined_of(const dos_location& where) {
    confined_path place{drives().roots[where.drive - 1], {}};
    for (const std::string& name : where.names) {
        if (!place.names.empty()) place.names.push_back('/');
        place.names += name;
    }
    return place;
}

std::optional<confined_path> confined_path_of(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    if (path.front() != '/') {
        auto where = resolve_dos_path(path);
        if (!where) return std::nullopt;
        return confined_of(*where);
    }
    std::string host = host_path(path);
    std::size_t split = path.find('\\');
    if (split == std::string_view::npos) {
        split = host.find_last_of('/');
        // "/name": the host's root holds it.
        return confined_path{host.substr(0, split == 0 ? 1 : split), host.substr(split + 1)};
    }
    return confined_path{host.substr(0, split), host.substr(split + 1)};
}

} // namespace detail

std::string host_path(std::string_view path) {
    if (path.empty()) return {};
    if (path.front() == '/') {
        // A host path as it is, except that the backslashes the programs join file names with
        // become slashes: ramp's working directory may be a host directory.
        std::string host(path);
        for (char& c : host)
            if (c == '\\') c = '/';
        return host;
    }
    auto where = detail::resolve_dos_path(path);
    return where ? detail::host_path_of(*where) : std::string();
}

} // namespace plat
