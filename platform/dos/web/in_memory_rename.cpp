// The browser edition's rename over a file: its in-memory file system keeps the replaced file
// findable under the name once the new one is deleted, so the old one is deleted first. The page
// stores the working directory only after a program has ended, so no half-done step is ever kept.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/detail/rename_over.h"

namespace plat::detail {

int rename_over(int dir, const char* from, const char* to) {
    if (unlinkat(dir, to, 0) != 0 && errno != ENOENT) return -1;
    return renameat(dir, from, dir, to);
}

} // namespace plat::detail
