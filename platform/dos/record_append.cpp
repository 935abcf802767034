#include "platform/dos/record_append.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos/detail/fault_seam.h"
#include "platform/dos/detail/opened_file.h"

namespace plat {

namespace {

// The bytes as they go to the disk, built whole first so that one write call can carry them.
std::string disk_bytes(std::string_view header, std::string_view record, record_ends ends) {
    std::string bytes;
    bytes.reserve(header.size() + record.size() + record.size() / 16);
    for (std::string_view part : {header, record}) {
        for (char c : part) {
            if (c == '\n' && ends == record_ends::crlf) bytes += '\r';
            bytes += c;
        }
    }
    return bytes;
}

// Writes all of the bytes at the end of the file; the error number of the call that failed, or 0.
int write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n = detail::record_write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing without an error would only repeat itself.
        if (n <= 0) return errno != 0 ? errno : EIO;
        done += std::size_t(n);
    }
    return 0;
}

record_result failure(record_step step, int error) {
    return {step, {file_error_of(error), error}};
}

} // namespace

record_result append_record(std::string_view path, std::string_view record, record_ends ends,
                            std::string_view header) {
    file_result opened;
    // Opened for appending: every write lands at the end, after the bytes the file held before.
    detail::unique_fd fd = detail::open_regular(path, file_mode::append, opened);
    if (!fd) return {record_step::open, opened};
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) return failure(record_step::open, errno);
    const off_t before = info.st_size;
    const std::string bytes = disk_bytes(before == 0 ? header : std::string_view(), record, ends);
    record_step failed = record_step::none;
    int error = write_all(fd.get(), bytes);
    if (error != 0) {
        failed = record_step::write;
    } else if (fsync(fd.get()) != 0) {
        failed = record_step::sync;
        error = errno;
    }
    if (failed == record_step::none) return {};
    // Whatever part reached the file goes again; the cut is made durable as far as it can be.
    if (ftruncate(fd.get(), before) == 0) fsync(fd.get());
    return failure(failed, error);
}

} // namespace plat
