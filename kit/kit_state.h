#pragma once
// The kit's program-wide state, one instance per program, made on first use: the input script and
// the stop actions (the calculator hook keeps a place of its own, calculator_hook.cpp). What a
// box, menu or cursor keeps between calls belongs to its caller.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos/files.h"

namespace kit {

struct kit_state {
    plat::file script;
    std::string script_name;
    std::int32_t key_pause_ms = 0;
    std::int32_t keys_read = 0;
    std::vector<std::function<void()>> stop_actions;
};

kit_state& state();

} // namespace kit
