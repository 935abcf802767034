/*
 * Ends a program by exception; the process lives on, so output is flushed here first.
 */
#include <cstdio>

#include "platform/session/detail/session.h"
#include "platform/session/web/page_session.h"

namespace plat::detail {

void exit_program(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    throw program_ended{status};
}

} // namespace plat::detail
