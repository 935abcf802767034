#pragma once
// Files. Paths are the program's own strings (code page 866 bytes): a DOS path (drive letter
// optional, backslashes) is translated into the mapped drives (drives.h); a path beginning with '/'
// is a host path taken as it is.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace plat {

enum class file_mode {
    read,       // raw bytes, the file must exist
    write,      // raw bytes, created or truncated
    append_text // text appended at the end, created if missing; each '\n' goes to disk as CR LF
};

// An open file, closed when the object goes (or by close()).
class file {
  public:
    file();
    file(file&&) noexcept;
    file& operator=(file&&) noexcept;
    ~file();
    explicit operator bool() const { return handle_ != nullptr; }

    // Reads up to buffer.size() bytes; the count read (0 at the end or after an error).
    std::size_t read(std::span<std::uint8_t> buffer);
    // Writes the bytes (raw in read/write mode, with CR LF line ends in append_text mode); false
    // when not all were written.
    bool write(std::span<const std::uint8_t> bytes);
    bool write_text(std::string_view text);
    // Closes; false if the close failed (data not written). Closing a closed file is true.
    bool close();

  private:
    friend file open_file(std::string_view path, file_mode mode);
    struct handle;
    std::unique_ptr<handle> handle_;
    file_mode mode_ = file_mode::read;
};

// The file, or an empty (false) object when it cannot be opened.
file open_file(std::string_view path, file_mode mode);
// Deletes a file; false when there was none or it could not be deleted.
bool delete_file(std::string_view path);
// Reads a whole file (for data files such as fonts); false when it cannot be read.
bool read_whole_file(std::string_view path, std::string& out);
// The host path that a program path stands for. A DOS path is resolved against its drive (the
// current drive when it names none) and, unless it starts with a backslash, that drive's current
// directory; each name is matched without regard to case against the names on disk (a name not
// found is kept as written); ".." never climbs above a drive's root. Empty for an unmapped drive,
// which callers then treat like a missing directory.
std::string host_path(std::string_view path);

} // namespace plat
