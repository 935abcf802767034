/*
 * Renames within one open directory; renameat replaces an existing target atomically.
 */
#include "platform/dos/detail/rename_over.h"

#include <fcntl.h>
#include <stdio.h>

namespace plat::detail {

int rename_over(int dir, const char* from, const char* to) {
    return renameat(dir, from, dir, to);
}

} // namespace plat::detail
