#include "platform/dos/detail/beneath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

namespace plat::detail {

namespace {

bool portable_only = false;
// Set once openat2() has turned out to be missing, so that it is not asked again.
bool openat2_missing = false;

// Links followed in one walk before it counts as a loop, as the kernel counts them.
constexpr int max_links = 40;

std::vector<std::string> split(std::string_view names) {
    std::vector<std::string> parts;
    while (!names.empty()) {
        std::size_t slash = names.find('/');
        std::string_view part = names.substr(0, slash);
        if (!part.empty()) parts.emplace_back(part);
        if (slash == std::string_view::npos) break;
        names.remove_prefix(slash + 1);
    }
    return parts;
}

std::string_view without_trailing_slashes(std::string_view path) {
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

// The names of an absolute link target below the root, or nothing when it lies outside.
std::optional<std::string_view> below(std::string_view target, std::string_view root) {
    root = without_trailing_slashes(root);
    if (target == root) return std::string_view();
    if (target.size() > root.size() && target.starts_with(root) && target[root.size()] == '/')
        return target.substr(root.size() + 1);
    return std::nullopt;
}

std::string real_path(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    std::string out = real ? real : path;
    std::free(real);
    return out;
}

unique_fd duplicate(int fd) {
    return unique_fd(fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

// Where a walk ends: the directory that holds the last name, and that name (empty when the place
// is that directory itself).
struct walk_end {
    unique_fd dir;
    std::string last;
};

// Walks the names from the root one at a time on descriptors opened without following links;
// each link met is read and checked before it is followed. A missing last name is no failure: it
// may be about to be made.
bool walk(int root_fd, const std::string& root, const std::string& names, walk_end& end,
          int& error) {
    std::vector<unique_fd> dirs; // dirs.back() is where the walk stands; dirs[0] is the root
    dirs.push_back(duplicate(root_fd));
    if (!dirs.back()) {
        error = errno;
        return false;
    }
    std::vector<std::string> first = split(names);
    std::deque<std::string> pending(first.begin(), first.end());
    std::string real_root;
    int links = 0;
    while (!pending.empty()) {
        std::string name = std::move(pending.front());
        pending.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            if (dirs.size() == 1) {
                error = EXDEV;
                return false;
            }
            dirs.pop_back();
            continue;
        }
        const bool last = pending.empty();
        struct stat info {};
        if (fstatat(dirs.back().get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last) {
                end = {duplicate(dirs.back().get()), name};
                return true;
            }
            error = errno;
            return false;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > max_links) {
                error = ELOOP;
                return false;
            }
            char target[PATH_MAX];
            ssize_t length = readlinkat(dirs.back().get(), name.c_str(), target, sizeof target);
            if (length < 0 || length == ssize_t(sizeof target)) {
                error = length < 0 ? errno : ENAMETOOLONG;
                return false;
            }
            std::string_view rest(target, std::size_t(length));
            if (rest.starts_with('/')) {
                // An absolute link stays inside when it names a place under the root, by the
                // root's name as given or by its real name.
                auto inside = below(rest, root);
                if (!inside) {
                    if (real_root.empty()) real_root = real_path(root);
                    inside = below(rest, real_root);
                }
                if (!inside) {
                    error = EXDEV;
                    return false;
                }
                dirs.resize(1);
                rest = *inside;
            }
            std::vector<std::string> parts = split(rest);
            pending.insert(pending.begin(), parts.begin(), parts.end());
            continue;
        }
        if (last) {
            end = {duplicate(dirs.back().get()), name};
            return true;
        }
        int next =
            openat(dirs.back().get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            error = errno;
            return false;
        }
        dirs.emplace_back(next);
    }
    end = {duplicate(dirs.back().get()), std::string()};
    return true;
}

unique_fd open_root(const std::string& root, int& error) {
    unique_fd fd(open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd) error = errno;
    return fd;
}

// openat2() beneath the directory: a descriptor, or -1 with errno.
int open_with_openat2(int dir, const std::string& names, int flags, mode_t mode) {
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
    open_how how{};
    how.flags = static_cast<unsigned long long>(flags | O_CLOEXEC);
    how.mode = flags & O_CREAT ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(syscall(SYS_openat2, dir, names.c_str(), &how, sizeof how));
#else
    (void)dir, (void)names, (void)flags, (void)mode;
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

unique_fd open_beneath(const confined_path& where, int flags, mode_t mode, int& error) {
    unique_fd root = open_root(where.root, error);
    if (!root) return {};
    if (!portable_only && !openat2_missing && !where.names.empty()) {
        unique_fd fd(open_with_openat2(root.get(), where.names, flags, mode));
        if (fd) return fd;
        // EXDEV is also openat2's answer to every absolute link, even one into the root: the walk
        // decides. Without openat2 (or where a filter forbids it) the walk does it all.
        if (errno == ENOSYS || errno == E2BIG) openat2_missing = true;
        if (errno != EXDEV && errno != ENOSYS && errno != E2BIG && errno != EPERM) {
            error = errno;
            return {};
        }
    }
    walk_end end;
    if (!walk(root.get(), where.root, where.names, end, error)) return {};
    unique_fd fd(end.last.empty() ? openat(end.dir.get(), ".", flags | O_CLOEXEC, mode)
                                  : openat(end.dir.get(), end.last.c_str(),
                                           flags | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd) error = errno;
    return fd;
}

unique_fd open_parent_beneath(const confined_path& where, std::string& last, int& error) {
    std::string_view names = without_trailing_slashes(where.names);
    std::size_t slash = names.rfind('/');
    std::string_view name = slash == std::string_view::npos ? names : names.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        error = EINVAL;
        return {};
    }
    std::string_view parent = slash == std::string_view::npos ? "" : names.substr(0, slash);
    unique_fd dir = open_beneath({where.root, std::string(parent)}, O_PATH | O_DIRECTORY, 0, error);
    if (dir) last = std::string(name);
    return dir;
}

void use_portable_resolution(bool portable) {
    portable_only = portable;
}

} // namespace plat::detail
