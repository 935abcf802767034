#pragma once
// The kit's program-wide state, one instance per program, made on first use: the input script and
// the stop actions (the calculator hook keeps a place of its own, calculator_hook.cpp). What a
// box, menu or cursor keeps between calls belongs to its caller.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/files.h"

namespace kit {

struct kit_state {
    plat::file script;
    std::string script_name;
    std::int32_t key_pause_ms = 0;
    std::int32_t keys_read = 0;
    // Each with the number that takes it away again (0: for the whole run).
    std::vector<std::pair<std::uint64_t, std::function<void()>>> stop_actions;
    std::uint64_t last_stop_action = 0;
};

kit_state& state();

} // namespace kit
