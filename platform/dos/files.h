#pragma once
// Files. Paths are the program's own strings (code page 866 bytes): a DOS path (drive letter
// optional, backslashes) is translated into the mapped drives (drives.h); a path beginning with '/'
// is a host path. Whatever a path names stays beneath its drive's root, or for a host path beneath
// the directory it names: the part before its first backslash (the directory a program was given,
// to which it joins its file names), else the directory of its last name. A symbolic link that
// leads out, like ".." above the root, fails as a missing file would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace plat {

enum class file_mode {
    read,        // raw bytes, the file must exist
    write,       // raw bytes, created or truncated
    append_text, // text appended at the end, created if missing; each '\n' goes to disk as CR LF
    append       // raw bytes appended at the end, created if missing
};

// Why a file operation failed.
enum class file_error {
    none,
    missing,       // no such file or directory, or an unmapped drive
    outside_drive, // a link or ".." leads outside the drive
    not_regular,   // a directory, a FIFO, a device: only regular files are opened
    too_large,     // a file to read larger than max_read_size
    denied,        // no permission, or a read-only file system
    no_space,
    other
};

// What a program reads (fonts, input scripts, the hand-off) is small; a larger file is refused
// rather than read into memory.
inline constexpr std::uint64_t max_read_size = 4 * 1024 * 1024;

// The reason in a few words, for a message on standard error: the system's own text for the error
// number of the failing call (strerror) when there is one, else a few words of the kind ("not a
// regular file").
std::string file_error_text(file_error error, int system_error = 0);

// An operation's outcome: true when it succeeded, else why it failed, with the error number the
// failing system call gave (0 for a refusal of the file layer's own, such as a path outside its
// drive).
struct file_result {
    file_error error = file_error::none;
    int system_error = 0;
    explicit operator bool() const { return error == file_error::none; }
};

// The reason of an outcome as standard error says it (file_error_text of its two parts).
std::string file_result_text(const file_result& result);
// The kind of failure an error number stands for.
file_error file_error_of(int system_error);

// An open file, closed when the object goes (or by close()).
class file {
  public:
    file();
    file(file&&) noexcept;
    file& operator=(file&&) noexcept;
    ~file();
    explicit operator bool() const { return handle_ != nullptr; }
    // Why open_file() gave no file (none for an open one or a default-made one).
    file_error error() const { return error_; }
    // The error number of the last failing call (the open, a write or the close), 0 when none
    // failed or the failure was the file layer's own.
    int system_error() const { return system_error_; }

    // Reads up to buffer.size() bytes; the count read (0 at the end or after an error).
    std::size_t read(std::span<std::uint8_t> buffer);
    // Writes the bytes (raw in read/write mode, with CR LF line ends in append_text mode); false
    // when not all were written.
    bool write(std::span<const std::uint8_t> bytes);
    bool write_text(std::string_view text);
    // The file's size in bytes now (0 when it cannot be told).
    std::uint64_t size() const;
    // Closes; false if the close failed (data not written). Closing a closed file is true.
    bool close();

  private:
    friend file open_file(std::string_view path, file_mode mode);
    struct handle;
    std::unique_ptr<handle> handle_;
    file_mode mode_ = file_mode::read;
    file_error error_ = file_error::none;
    int system_error_ = 0;
};

// The file, or an empty (false) object whose error() says why it cannot be opened. Only regular
// files are opened, and never by waiting (a FIFO or a device is refused at once); a file to read
// must not exceed max_read_size.
file open_file(std::string_view path, file_mode mode);
// Deletes a file (a symbolic link itself, not what it names); fails when there is none, for a
// directory, or when it cannot be deleted.
file_result delete_file(std::string_view path);
// Reads a whole file (for data files such as fonts), at most max_read_size bytes.
file_result read_whole_file(std::string_view path, std::string& out);
// Makes the directory at a host path with the directories above it that are missing; true when
// it exists as a directory afterwards.
bool make_host_directories(std::string_view host_dir);
// The host path that a program path stands for. A DOS path is resolved against its drive (the
// current drive when it names none) and, unless it starts with a backslash, that drive's current
// directory; each name is matched without regard to case against the names on disk (a name not
// found is kept as written); ".." never climbs above a drive's root. Empty for an unmapped drive,
// which callers then treat like a missing directory.
std::string host_path(std::string_view path);

} // namespace plat
