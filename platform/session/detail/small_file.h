#pragma once
// The host files a session reads whole from its settings (a key feed, a saved session): regular
// files of at most max_read_size bytes (files.h), opened without waiting, so that a FIFO or a
// device named by mistake is refused at once instead of holding the program or filling memory.
#include "platform/private_room.h"
#include <string>

namespace plat::detail {

// The open descriptor of the file, or -1 with why not in `fault` ("no such file", "not a
// regular file", "larger than 4 MB", ...). The descriptor reads in blocking mode.
int open_small_file(const std::string& path, std::string& fault);
// Reads the whole file into `text`; false, with why not in `fault`, when it cannot.
bool read_small_file(const std::string& path, std::string& text, std::string& fault);

} // namespace plat::detail
