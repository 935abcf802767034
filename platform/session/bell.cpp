#include "platform/session/bell.h"


#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/shared_words.h"
#include "platform/session/program_local.h"

namespace plat {

namespace {

std::int32_t& rung() {
    static program_local<std::int32_t> count;
    return count.get();
}

} // namespace

void beep() {
    ++rung();
    detail::add_shared(detail::screen_block().bells_rung, 1);
    // Now, not at the next key: the window sounds it, or the presenting program is woken to.
    detail::pump_display();
}

std::int32_t bells_rung() {
    return rung();
}

void detail::reset_bells() {
    rung() = 0;
}

} // namespace plat
