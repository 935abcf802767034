#pragma once
// For tests that run one program's parts again and again in one process: the machine made fresh,
// as a program finds it when it starts alone.
#include "platform/private_room.h"
#include "platform/session/settings.h"

namespace plat::detail {

// Puts the settings in force, and starts the session's counts again: no screenshot taken yet (the
// next one is number 1), no key of the keyboard feed read, no bell rung, the session not closing.
// The pages, the video mode and the fonts are left as they are.
void fresh_machine(const settings& s = {});

} // namespace plat::detail
