#include <algorithm>
#include <cstring>
#include <string>

#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program_local.h"

namespace plat {

namespace detail {

namespace {

// The work this program runs, as the title names it; empty in the launcher.
std::string& work_name() {
    static program_local<std::string> name;
    return name.get();
}

} // namespace

void write_title(screen_memory& block) {
    std::string title = "Механическая лаборатория";
    // A plain hyphen: SDL leaves the UTF-8 title of an X window as it was for a character that
    // takes three bytes, such as a dash.
    if (!work_name().empty()) title += " - " + work_name();
    std::size_t n = std::min(title.size(), sizeof block.title - 1);
    std::memcpy(block.title, title.data(), n);
    block.title[n] = '\0';
}

void set_fresh_mode(screen_memory& block) {
    // A block nothing has drawn on yet (generation 0) is still zero.
    if (block.generation != 0) std::memset(block.pages, 0, sizeof block.pages);
    block.displayed_page = 0;
    block.mode_set = 1;
    ++block.generation;
    write_title(block);
}

} // namespace detail

void name_the_work(std::string_view work) {
    detail::work_name() = work;
    if (video_mode_set()) detail::write_title(detail::screen_block());
}

} // namespace plat
