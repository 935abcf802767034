/*
 * Counts the system calls announced through fault_here() and makes the chosen one fail or end the
 * process, and sends record_write() through a replaceable function pointer that starts as the
 * system's write.
 */
#include "platform/dos/detail/fault_seam.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace plat::detail {

namespace {

int fault_at = 0;
int fault_error = 0;
int calls = 0;

ssize_t system_write(int fd, const void* bytes, std::size_t count) {
    return ::write(fd, bytes, count);
}

write_call& write_in_place() {
    static write_call call = system_write;
    return call;
}

} // namespace

void inject_fault(int at, int error) {
    fault_at = at;
    fault_error = error;
    calls = 0;
}

int counted_calls() {
    return calls;
}

bool fault_here() {
    if (fault_at == 0) return false;
    // With fault_at 3, calls 1 and 2 pass, the third fails, and later ones pass but still count.
    if (++calls != fault_at) return false;
    if (fault_error == 0) raise(SIGKILL);
    errno = fault_error;
    return true;
}

write_call use_record_write(write_call call) {
    write_call before = write_in_place();
    write_in_place() = call ? call : system_write;
    return before;
}

ssize_t record_write(int fd, const void* bytes, std::size_t count) {
    return write_in_place()(fd, bytes, count);
}

} // namespace plat::detail
