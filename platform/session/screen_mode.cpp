#include <algorithm>
#include <cstring>

#include "platform/session/detail/screen_memory.h"

namespace plat::detail {

void write_title(screen_memory& block, std::string_view name) {
    std::size_t n = std::min(name.size(), sizeof block.title - 1);
    std::memcpy(block.title, name.data(), n);
    block.title[n] = '\0';
}

void set_fresh_mode(screen_memory& block, std::string_view name) {
    // A block nothing has drawn on yet (generation 0) is still zero.
    if (block.generation != 0) std::memset(block.pages, 0, sizeof block.pages);
    block.displayed_page = 0;
    block.mode_set = 1;
    ++block.generation;
    write_title(block, name);
}

} // namespace plat::detail
