#include "platform/session/detail/fresh_machine.h"

#include "platform/session/bell.h"
#include "platform/session/detail/background_work.h"
#include "platform/session/detail/screen_memory.h"

namespace plat::detail {

void fresh_machine(const settings& s) {
    // What the machine before was still writing is finished first.
    finish_background_work();
    install_settings(s);
    screen_memory& block = screen_block();
    block.screenshot_count = 0;
    block.seedings = 0;
    block.feed_keys_read = 0;
    block.session_closing = 0;
    reset_bells();
}

} // namespace plat::detail
