#pragma once
// A full disk for the record appends of the file layer (the write call they take is replaced):
// `room` more bytes reach the files, then every write fails with ENOSPC, until the object goes.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/dos/detail/fault_seam.h"

namespace test_support {

class full_disk {
  public:
    explicit full_disk(std::size_t room) : before_(plat::detail::use_record_write(&write_some)) {
        left() = room;
    }
    ~full_disk() { plat::detail::use_record_write(before_); }
    full_disk(const full_disk&) = delete;
    full_disk& operator=(const full_disk&) = delete;

  private:
    static std::size_t& left() {
        static std::size_t room = 0;
        return room;
    }
    static ssize_t write_some(int fd, const void* bytes, std::size_t count) {
        if (left() == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, bytes, std::min(count, left()));
        if (n > 0) left() -= std::size_t(n);
        return n;
    }

    plat::detail::write_call before_;
};

} // namespace test_support
