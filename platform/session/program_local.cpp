/*
 * Counts how deeply programs are nested in this process and, when one ends, tells each registered
 * callback which level remains.
 */
#include "platform/session/program_local.h"

#include <utility>

namespace plat::detail {

namespace {

struct program_levels {
    std::size_t level = 0;
    std::size_t last_number = 0;
    std::vector<std::pair<std::size_t, std::function<void(std::size_t)>>> droppers;
};

program_levels& levels() {
    static program_levels l;
    return l;
}

} // namespace

std::size_t program_level() {
    return levels().level;
}

void enter_program() {
    ++levels().level;
}

// The level drops before the callbacks run: leaving level 1 hands them 0. At level 0 nothing
// happens.
void leave_program() {
    program_levels& l = levels();
    if (l.level == 0) return;
    --l.level;
    for (auto& [number, drop] : l.droppers)
        drop(l.level);
}

// Numbers start at 1 and are not reused after a forget.
std::size_t on_program_left(std::function<void(std::size_t)> drop_above) {
    program_levels& l = levels();
    l.droppers.emplace_back(++l.last_number, std::move(drop_above));
    return l.last_number;
}

void forget_program_left(std::size_t number) {
    std::erase_if(levels().droppers, [&](const auto& d) { return d.first == number; });
}

} // namespace plat::detail
