#include "platform/session/program_local.h"

namespace plat::detail {

namespace {

struct program_levels {
    std::size_t level = 0;
    std::vector<std::function<void(std::size_t)>> droppers;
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

void leave_program() {
    program_levels& l = levels();
    if (l.level == 0) return;
    --l.level;
    for (auto& drop : l.droppers)
        drop(l.level);
}

void on_program_left(std::function<void(std::size_t)> drop_above) {
    levels().droppers.push_back(std::move(drop_above));
}

} // namespace plat::detail
