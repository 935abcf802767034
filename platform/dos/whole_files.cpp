/*
 * Reads, measures, replaces or rewrites the tail of regular files. Each entry point confines its
 * path to the drive, opens it through open_counted(), and lets regular() refuse an opened file of
 * another kind before content is read or changed. replace_file() builds the new content beside the
 * old and renames it into place, while write_from() changes the file itself and cuts it back on
 * failure. Where fault_here() returns true, the step counts as failed with its error in errno.
 */
#include "platform/dos/whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/detail/beneath.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/detail/fault_seam.h"
#include "platform/dos/detail/rename_over.h"

namespace plat {

namespace {

file_result failed(int error) {
    return {file_error_of(error), error};
}

// The errno of the call that just failed.
file_result failed_now() {
    return failed(errno);
}

file_stamp stamp_from(const struct stat& info) {
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino),
            std::uint64_t(info.st_ctim.tv_sec) * 1'000'000'000u +
                std::uint64_t(info.st_ctim.tv_nsec),
            std::uint64_t(info.st_size)};
}

// Opens the place as open(2) would, counted as one call of the steps.
detail::unique_fd open_counted(const detail::confined_path& where, int flags, mode_t mode,
                               int& error) {
    if (detail::fault_here()) {
        error = errno;
        return {};
    }
    return detail::open_beneath(where, flags, mode, error);
}

// The open descriptor of a regular file, or why it is none.
file_result regular(int fd, struct stat& info) {
    if (detail::fault_here() || fstat(fd, &info) != 0) return failed_now();
    if (!S_ISREG(info.st_mode)) return {file_error::not_regular};
    return {};
}

// Uses explicit offsets, so the descriptor's own position plays no part: if 10 bytes go to offset
// 100 and the first pwrite takes 4, the next call writes 6 at 104. On success error is left as it
// was.
bool write_all(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes, int& error) {
    while (!bytes.empty()) {
        if (detail::fault_here()) {
            error = errno;
            return false;
        }
        ssize_t n = pwrite(fd, bytes.data(), bytes.size(), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        // A return of zero sets no errno, so EIO stands in and the loop cannot spin.
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
        offset += std::uint64_t(n);
    }
    return true;
}

bool synced(int fd) {
    return !detail::fault_here() && fsync(fd) == 0;
}

} // namespace

file_result read_stamped_file(std::string_view path, std::string& out, file_stamp& stamp) {
    auto where = detail::confined_path_of(path);
    if (!where) return {file_error::missing};
    int error = 0;
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOCTTY keeps a terminal from
    // becoming the controlling one; regular() then refuses both.
    detail::unique_fd fd = open_counted(*where, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, error);
    if (!fd) return failed(error);
    struct stat info {};
    if (file_result is = regular(fd.get(), info); !is) return is;
    if (std::uint64_t(info.st_size) > max_read_size) return {file_error::too_large};
    // Stamp and content come from the same descriptor, so a rename over the path meanwhile cannot
    // mix two files.
    stamp = stamp_from(info);
    out.assign(std::size_t(info.st_size), '\0');
    std::size_t done = 0;
    while (done < out.size()) {
        if (detail::fault_here()) return failed_now();
        ssize_t n = pread(fd.get(), out.data() + done, out.size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed_now();
        // The file shrank after the fstat: with 4096 bytes expected and 1000 found, out ends up
        // 1000 long.
        if (n == 0) break;
        done += std::size_t(n);
    }
    out.resize(done);
    return {};
}

file_result size_of_file(std::string_view path, std::uint64_t& size) {
    auto where = detail::confined_path_of(path);
    if (!where) return {file_error::missing};
    int error = 0;
    // O_PATH needs no read permission on the file itself and is enough for fstat.
    detail::unique_fd fd = open_counted(*where, O_PATH, 0, error);
    if (!fd) return failed(error);
    struct stat info {};
    if (file_result is = regular(fd.get(), info); !is) return is;
    size = std::uint64_t(info.st_size);
    return {};
}

file_result replace_file(std::string_view path, std::span<const std::uint8_t> bytes) {
    auto where = detail::confined_path_of(path);
    if (!where) return {file_error::missing};
    int error = 0;
    // What stands there now, its links followed while they stay on the drive.
    if (detail::unique_fd old = open_counted(*where, O_PATH, 0, error)) {
        struct stat info {};
        if (file_result is = regular(old.get(), info); !is) return is;
    } else if (error != ENOENT) {
        return failed(error);
    }
    std::string name;
    detail::unique_fd parent = detail::open_parent_beneath(*where, name, error);
    if (!parent) return {error == EINVAL ? file_error::not_regular : file_error_of(error), error};
    // Opened with O_RDONLY because the last synced() needs a descriptor that fsync accepts, which
    // an O_PATH one would not be.
    detail::unique_fd dir(
        detail::fault_here() ? -1 : openat(parent.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) return failed_now();
    // Kept in the same directory, so the rename stays within one file system.
    const std::string fresh = name + ".new";
    // Only this session writes here (the directory is locked): one left over is a crash's.
    if ((detail::fault_here() || unlinkat(dir.get(), fresh.c_str(), 0) != 0) && errno != ENOENT)
        return failed_now();
    detail::unique_fd out(detail::fault_here()
                              ? -1
                              : openat(dir.get(), fresh.c_str(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out) return failed_now();
    // The content is synced before the rename, so that a power failure cannot leave the name on
    // data that had not reached the disk.
    file_result done;
    if (!write_all(out.get(), 0, bytes, error))
        done = failed(error);
    else if (!synced(out.get()))
        done = failed_now();
    else if (detail::fault_here() || detail::rename_over(dir.get(), fresh.c_str(), name.c_str()))
        done = failed_now();
    if (!done) {
        unlinkat(dir.get(), fresh.c_str(), 0);
        return done;
    }
    out.reset();
    // The new content stands from the rename on: a directory that cannot be synced changes that
    // only for a power failure, and the step is not undone for it.
    synced(dir.get());
    return {};
}

file_result write_from(std::string_view path, std::uint64_t from,
                       std::span<const std::uint8_t> bytes) {
    auto where = detail::confined_path_of(path);
    if (!where) return {file_error::missing};
    int error = 0;
    detail::unique_fd fd =
        open_counted(*where, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, 0666, error);
    if (!fd) return failed(error);
    struct stat info {};
    if (file_result is = regular(fd.get(), info); !is) return is;
    // With 100 bytes in the file, a from of 150 becomes 100, leaving no gap of zeros; a from of 40
    // stays, and the last 60 bytes are dropped.
    from = std::min(from, std::uint64_t(info.st_size));
    if (detail::fault_here() || ftruncate(fd.get(), off_t(from)) != 0) return failed_now();
    if (write_all(fd.get(), from, bytes, error) && synced(fd.get())) return {};
    // write_all() reports through error, but a failed sync leaves its number only in errno, which
    // the ftruncate below could overwrite.
    if (error == 0) error = errno;
    // Back to where it stood, so that the file ends on a whole record; what failed is the reason.
    if (ftruncate(fd.get(), off_t(from)) == 0) fsync(fd.get());
    return failed(error);
}

} // namespace plat
