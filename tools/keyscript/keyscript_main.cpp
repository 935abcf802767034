#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "platform/dos/files.h"
#include "platform/session/detail/small_file.h"
#include "platform/session/key_script_text.h"

namespace {

constexpr std::string_view usage = "usage: keyscript compile IN.txt OUT.dat\n"
                                   "       keyscript decompile IN.dat\n";

int fail(const std::string& message) {
    std::fprintf(stderr, "keyscript: %s\n", message.c_str());
    return 1;
}

// A file read whole, and which file it was.
struct input_file {
    std::string bytes;
    struct stat info {};
};

// Reads an input as the programs read theirs: a regular file of sane size, opened without
// waiting, so that a FIFO or a device is refused at once instead of holding the tool.
bool read_input(const std::string& path, input_file& in, std::string& message) {
    std::string fault;
    int fd = plat::detail::open_small_file(path, fault);
    if (fd >= 0 && fstat(fd, &in.info) != 0) fault = "it cannot be read";
    char buffer[4096];
    ssize_t n = 0;
    while (fault.empty() &&
           ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))) {
        if (n > 0) in.bytes.append(buffer, std::size_t(n));
        // A file may grow while it is read.
        if (in.bytes.size() > plat::max_read_size) fault = "larger than 4 MB";
    }
    if (fault.empty() && n < 0) fault = "it cannot be read";
    if (fd >= 0) close(fd);
    if (fault.empty()) return true;
    message = path + ": cannot be read: " + fault;
    return false;
}

// Why the compiled script may not take the place of `path`, or "" when it may: only a missing
// file or a regular file other than the input is replaced.
std::string output_fault(const std::string& path, const struct stat& input) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? "" : std::string("cannot be written: ") + std::strerror(errno);
    if (info.st_dev == input.st_dev && info.st_ino == input.st_ino)
        return "is the input file: the text would be lost";
    if (!S_ISREG(info.st_mode)) return "cannot be written: not a regular file";
    return "";
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Writes the bytes to a temporary file of the output's directory, then renames it over the
// output, so that a failed write leaves no partial script. The temporary file is made anew: a
// name that exists, a link planted there among them, is passed over, never followed.
bool write_output(const std::string& path, const std::string& bytes, std::string& message) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary =
            path + (attempt == 0 ? "" : "." + std::to_string(attempt)) + ".part";
        int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        bool written = write_all(fd, bytes);
        written = close(fd) == 0 && written;
        if (written && rename(temporary.c_str(), path.c_str()) == 0) return true;
        int error = errno;
        unlink(temporary.c_str());
        errno = error;
        break;
    }
    message = path + ": cannot be written: " + std::strerror(errno);
    return false;
}

int compile(const std::string& in_path, const std::string& out_path) {
    input_file in;
    std::string bytes, message;
    if (!read_input(in_path, in, message)) return fail(message);
    if (std::string fault = output_fault(out_path, in.info); !fault.empty())
        return fail(out_path + ": " + fault);
    if (!plat::compile_key_script(in.bytes, in_path, bytes, message)) return fail(message);
    if (!write_output(out_path, bytes, message)) return fail(message);
    return 0;
}

int decompile(const std::string& in_path) {
    input_file in;
    std::string text, message;
    if (!read_input(in_path, in, message)) return fail(message);
    if (!plat::decompile_key_script(in.bytes, in_path, text, message)) return fail(message);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("the text cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "compile" && argc == 4) return compile(argv[2], argv[3]);
        if (command == "decompile" && argc == 3) return decompile(argv[2]);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    std::fputs(usage.data(), stderr);
    return 2;
}
