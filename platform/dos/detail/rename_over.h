#pragma once
// Renaming a file over another in one directory, the step that makes a replaced file's new content
// stand (whole_files.h).
#include "platform/private_room.h"
namespace plat::detail {

// renameat(dir, from, dir, to): 0, or -1 with errno set.
int rename_over(int dir, const char* from, const char* to);

} // namespace plat::detail
