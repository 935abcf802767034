#include "platform/dos/detail/fault_seam.h"

#include <signal.h>

#include <cerrno>

namespace plat::detail {

namespace {

int fault_at = 0;
int fault_error = 0;
int calls = 0;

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
    if (++calls != fault_at) return false;
    if (fault_error == 0) raise(SIGKILL);
    errno = fault_error;
    return true;
}

} // namespace plat::detail
