#pragma once
// The file layer's own opening, shared by the stream files of files.cpp and the record appends of
// record_append.cpp, so both confine a path and refuse what is not a regular file alike.
#include "platform/private_room.h"
#include <string_view>

#include "platform/dos/detail/unique_fd.h"
#include "platform/dos/files.h"

namespace plat::detail {

// The path's file opened for the mode (blocking, close-on-exec; truncated for writing), when it
// lies beneath its drive and is a regular file; else nothing, and `outcome` says why.
unique_fd open_regular(std::string_view path, file_mode mode, file_result& outcome);

} // namespace plat::detail
