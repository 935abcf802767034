/*
 * Keeps one screen memory for the process, made on first use, and provides no window: opening
 * reports false, closing and pumping do nothing.
 */
#include <memory>

#include "platform/screen_memory.h"

namespace plat::detail {

screen_memory& screen_block() {
    static std::unique_ptr<screen_memory> block = std::make_unique<screen_memory>();
    return *block;
}

bool open_screen() { return false; }

void close_screen() {}

void pump_display() {}

} // namespace plat::detail
