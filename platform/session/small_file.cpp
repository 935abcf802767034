/*
 * Reads a whole file into a string, accepting only regular files up to max_read_size.
 * open_small_file() checks the file and hands over an open descriptor that its caller must close;
 * on failure it returns -1 with the reason in fault.
 */
#include "platform/session/detail/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/dos/files.h"

namespace plat::detail {

int open_small_file(const std::string& path, std::string& fault) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before the type check could
    // refuse it. The flag is cleared again once the checks pass.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fault = errno == ENOENT || errno == ENOTDIR ? "no such file"
                : errno == EACCES                   ? "permission denied"
                                                    : "it cannot be read";
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        fault = "not a regular file";
    else if (std::uint64_t(info.st_size) > max_read_size)
        fault = "larger than " + std::to_string(max_read_size / (1024 * 1024)) + " MB";
    else if (int flags = fcntl(fd, F_GETFL); flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK))
        fault = "it cannot be read";
    else
        return fd;
    close(fd);
    return -1;
}

bool read_small_file(const std::string& path, std::string& text, std::string& fault) {
    int fd = open_small_file(path, fault);
    if (fd < 0) return false;
    text.clear();
    char buffer[4096];
    ssize_t n = 0;
    // The size was checked, but a file may grow while it is read.
    while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) text.append(buffer, std::size_t(n));
        // Stops at most one buffer past the limit, enough for the size test below to refuse the
        // file.
        if (text.size() > max_read_size) break;
    }
    close(fd);
    if (text.size() > max_read_size) {
        fault = "larger than " + std::to_string(max_read_size / (1024 * 1024)) + " MB";
        return false;
    }
    if (n < 0) fault = "it cannot be read";
    // Only end of file leaves n at 0; after a failure text may hold a partial read.
    return n == 0;
}

} // namespace plat::detail
