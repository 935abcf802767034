#include "platform/session/pointer.h"

#include <algorithm>

#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/shared_words.h"
#include "platform/session/program_local.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

struct scope_entry {
    std::uint64_t number;
    pointer_keys keys_for;
    std::vector<pointer_area> areas;
};

struct scopes {
    std::vector<scope_entry> stack;
    std::uint64_t last = 0;
};

scopes& program_scopes() {
    static program_local<scopes> programs;
    return programs.get();
}

// The window shows the hand over the areas of the scope in force; only where keys are typed, as
// a script or a replay reads no click.
void publish(const scopes& s) {
    detail::screen_memory& block = detail::screen_block();
    std::span<const pointer_area> areas;
    if (!s.stack.empty() && current_settings().input == input_kind::keyboard)
        areas = s.stack.back().areas;
    const auto count = std::uint32_t(std::min<std::size_t>(areas.size(), detail::max_hand_areas));
    std::copy_n(areas.begin(), count, block.hand_areas);
    block.hand_count = count;
    detail::add_shared(block.hand_generation, 1);
}

scope_entry* find(scopes& s, std::uint64_t number) {
    for (scope_entry& e : s.stack)
        if (e.number == number) return &e;
    return nullptr;
}

} // namespace

pointer_scope::pointer_scope(pointer_keys keys_for, std::span<const pointer_area> areas) {
    scopes& s = program_scopes();
    number_ = ++s.last;
    s.stack.push_back({number_, std::move(keys_for), {areas.begin(), areas.end()}});
    publish(s);
}

pointer_scope::~pointer_scope() {
    scopes& s = program_scopes();
    std::erase_if(s.stack, [&](const scope_entry& e) { return e.number == number_; });
    publish(s);
}

void pointer_scope::set_areas(std::span<const pointer_area> areas) {
    scopes& s = program_scopes();
    if (scope_entry* e = find(s, number_)) {
        e->areas.assign(areas.begin(), areas.end());
        publish(s);
    }
}

std::vector<std::uint16_t> pointer_action_keys(const pointer_action& action) {
    scopes& s = program_scopes();
    if (s.stack.empty()) return {};
    // A copy: the keys may be made by a scope that ends while they are read.
    pointer_keys keys_for = s.stack.back().keys_for;
    return keys_for(action);
}

} // namespace plat
