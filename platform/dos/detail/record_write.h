#pragma once
// The write call of the record appends, replaceable so that tests can make a disk full at a
// byte of their choice (the system's own write otherwise).
#include "platform/private_room.h"
#include <sys/types.h>

#include <cstddef>

namespace plat::detail {

using write_call = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// Puts `call` in place of the record appends' write (nullptr: the system's write again) and
// gives back the one in place before.
write_call use_record_write(write_call call);

} // namespace plat::detail
