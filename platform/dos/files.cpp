/*
 * Turns program paths into open regular files, buffered streams, deletions and whole-file reads,
 * and sorts errno values into the few kinds callers act on. Opening runs in a fixed order: the
 * path is confined, the descriptor opened without blocking, its type and size checked, and after
 * that the file is truncated and wrapped in a stdio stream. A file object owns that stream until
 * close(), a move or its destructor. Failures travel as a kind plus an errno value, which is 0
 * where this layer itself refused.
 */
#include "platform/dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/dos/detail/beneath.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/detail/fault_seam.h"
#include "platform/dos/detail/opened_file.h"

namespace plat {

// Several errno values share a kind: a name that is too long or a loop of links counts as missing,
// since no file can be reached that way. EXDEV is the value the confined walk reports for a path
// leading out.
file_error file_error_of(int error) {
    switch (error) {
    case 0:
        return file_error::none;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return file_error::missing;
    case EXDEV:
        return file_error::outside_drive;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return file_error::not_regular;
    case EFBIG:
        return file_error::too_large;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return file_error::denied;
    case ENOSPC:
    case EDQUOT:
        return file_error::no_space;
    default:
        return file_error::other;
    }
}

namespace {

int open_flags(file_mode mode) {
    // Non-blocking, so that a FIFO or a device cannot hold the program in open(); only the check
    // that follows decides whether it is a file. O_TRUNC waits for that check too.
    constexpr int always = O_NONBLOCK | O_NOCTTY;
    switch (mode) {
    case file_mode::read:
        return O_RDONLY | always;
    case file_mode::write:
        return O_WRONLY | O_CREAT | always;
    // Both append modes open alike; the CR LF line ends of append_text are made in file::write().
    // O_APPEND puts each write at the file's current end, even when another process has lengthened
    // it meanwhile.
    default:
        return O_WRONLY | O_CREAT | O_APPEND | always;
    }
}

file_result failed_call() {
    return {file_error_of(errno), errno};
}

// The open descriptor when it is a regular file fit for the mode (truncated for writing), back
// in blocking mode.
file_result check_opened(int fd, file_mode mode) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return failed_call();
    if (!S_ISREG(info.st_mode)) return {file_error::not_regular};
    // A file of exactly 4194304 bytes passes, one of 4194305 does not. Files opened for writing or
    // appending have no such limit.
    if (mode == file_mode::read && std::uint64_t(info.st_size) > max_read_size)
        return {file_error::too_large};
    // Truncation comes after the type check, so a refused path loses no content.
    if (mode == file_mode::write && ftruncate(fd, 0) != 0) return failed_call();
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return failed_call();
    return {};
}

} // namespace

namespace detail {

unique_fd open_regular(std::string_view path, file_mode mode, file_result& outcome) {
    outcome = {};
    auto where = confined_path_of(path);
    if (!where) {
        outcome = {file_error::missing};
        return {};
    }
    int error = 0;
    unique_fd fd = open_beneath(*where, open_flags(mode), 0666, error);
    if (!fd) {
        // EXDEV is how the walk says the path leads out, no error of the system's.
        outcome = {file_error_of(error), error == EXDEV ? 0 : error};
        return {};
    }
    outcome = check_opened(fd.get(), mode);
    if (!outcome) return {};
    return fd;
}

} // namespace detail

// delete_file() hands on EXDEV together with outside_drive, so the kind is tested as well as the
// number; strerror would otherwise speak of a cross-device link.
std::string file_error_text(file_error error, int system_error) {
    // A link leading out is this layer's finding, whatever the kernel's word for it.
    if (system_error != 0 && error != file_error::outside_drive) return std::strerror(system_error);
    switch (error) {
    case file_error::none:
        return "no error";
    case file_error::missing:
        return "no such file or directory";
    case file_error::outside_drive:
        return "the path leads outside its drive";
    case file_error::not_regular:
        return "not a regular file";
    case file_error::too_large:
        return "the file is too large";
    case file_error::denied:
        return "permission denied";
    case file_error::no_space:
        return "no space left on the device";
    default:
        return "input/output error";
    }
}

std::string file_result_text(const file_result& result) {
    return file_error_text(result.error, result.system_error);
}

struct file::handle {
    std::FILE* stream = nullptr;
};

// The special members are defined here, below file::handle, because unique_ptr needs the complete
// type to destroy it.
file::file() = default;
file::file(file&& other) noexcept = default;
// The stream held so far is closed before the other one is taken over. The result of that close is
// lost, so a caller who needs to know that the data was written must call close() first.
file& file::operator=(file&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::move(other.handle_);
        mode_ = other.mode_;
        error_ = other.error_;
        system_error_ = other.system_error_;
    }
    return *this;
}
file::~file() {
    close();
}

std::size_t file::read(std::span<std::uint8_t> buffer) {
    if (!handle_ || buffer.empty()) return 0;
    return std::fread(buffer.data(), 1, buffer.size(), handle_->stream);
}

bool file::write(std::span<const std::uint8_t> bytes) {
    if (!handle_) return false;
    // Cleared so that a failure which sets no errno does not report a number left by an earlier
    // call.
    errno = 0;
    bool written = true;
    if (mode_ != file_mode::append_text) {
        written = std::fwrite(bytes.data(), 1, bytes.size(), handle_->stream) == bytes.size();
    } else {
        // The three bytes "a", LF, "b" reach the stream as four: "a", CR, LF, "b". The stream
        // buffers them, so a full disk may show only at a later write or in close().
        for (std::uint8_t byte : bytes) {
            if ((byte == '\n' && std::fputc('\r', handle_->stream) == EOF) ||
                std::fputc(byte, handle_->stream) == EOF) {
                written = false;
                break;
            }
        }
    }
    if (!written) system_error_ = errno;
    return written;
}

bool file::write_text(std::string_view text) {
    return write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::uint64_t file::size() const {
    if (!handle_) return 0;
    // Bytes still in the stream's buffer are not in the file yet, and fstat would leave them out.
    std::fflush(handle_->stream);
    struct stat info {};
    if (fstat(fileno(handle_->stream), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

bool file::close() {
    if (!handle_) return true;
    errno = 0;
    bool ok = std::fclose(handle_->stream) == 0;
    if (!ok) system_error_ = errno;
    // fclose() ends the stream even when it fails, so the handle is dropped in both cases and a
    // second close() returns true without touching it.
    handle_.reset();
    return ok;
}

file open_file(std::string_view path, file_mode mode) {
    file result;
    file_result opened;
    detail::unique_fd fd = detail::open_regular(path, mode, opened);
    if (!fd) {
        result.error_ = opened.error;
        result.system_error_ = opened.system_error;
        return result;
    }
    // Unlike in fopen(), "wb" does not truncate in fdopen(); check_opened() has already done that.
    const char* how = mode == file_mode::read ? "rb" : mode == file_mode::write ? "wb" : "ab";
    std::FILE* stream = fdopen(fd.get(), how);
    if (!stream) {
        result.error_ = file_error_of(errno);
        result.system_error_ = errno;
        return result;
    }
    // The stream owns the descriptor from here on, and fclose() will close it; keeping it in fd as
    // well would close it twice.
    fd.release();
    result.handle_ = std::make_unique<file::handle>();
    result.handle_->stream = stream;
    result.mode_ = mode;
    return result;
}

file_result delete_file(std::string_view path) {
    auto where = detail::confined_path_of(path);
    if (!where) return {file_error::missing};
    int error = 0;
    std::string name;
    detail::unique_fd dir = detail::open_parent_beneath(*where, name, error);
    // The root itself (EINVAL) is no file to delete.
    if (!dir)
        return error == EINVAL ? file_result{file_error::not_regular}
                               : file_result{file_error_of(error), error};
    // unlinkat without AT_REMOVEDIR takes files only, never an empty directory of that name.
    if (detail::fault_here() || unlinkat(dir.get(), name.c_str(), 0) != 0) return failed_call();
    return {};
}

file_result read_whole_file(std::string_view path, std::string& out) {
    file f = open_file(path, file_mode::read);
    if (!f) return {f.error(), f.system_error()};
    // Cleared only after a successful open, so a file that cannot be opened leaves the caller's
    // string as it was.
    out.clear();
    std::uint8_t chunk[65536];
    // The size was checked at the open; a file that grows meanwhile is still read no further.
    while (out.size() <= max_read_size) {
        std::size_t n = f.read(chunk);
        if (n == 0) break;
        out.append(reinterpret_cast<const char*>(chunk), n);
    }
    if (out.size() > max_read_size) {
        out.clear();
        return {file_error::too_large};
    }
    return {};
}

bool make_host_directories(std::string_view host_dir) {
    std::error_code error;
    std::filesystem::path dir(host_dir);
    std::filesystem::create_directories(dir, error);
    // The answer rests on what exists now, not on the error from creating, so a directory that was
    // already there counts as success.
    return std::filesystem::is_directory(dir, error);
}

} // namespace plat
