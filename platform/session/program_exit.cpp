/*
 * Ends the process through std::exit, so exit handlers and static destructors run.
 */
#include <cstdlib>

#include "platform/session/detail/session.h"

namespace plat::detail {

void exit_program(int status) {
    std::exit(status);
}

} // namespace plat::detail
