#pragma once
// The lab's modules (the window, the picture coders): shared objects beside the programs, opened
// with dlopen only when a program needs them, so a program that needs none maps none of the
// libraries they link.
#include "platform/private_room.h"
#include <string>

namespace plat::detail {

// Opens the module `name` and returns its `entry`, looked for beside the running program (a lab
// directory holds the modules with the programs), then in the lab directory of the build that made
// this program (tests and tools run from elsewhere in the build tree). Nothing, with the reason in
// `error`, when it is not found or cannot be opened. An opened module stays loaded to the end.
void* lab_module_entry(const char* name, const char* entry, std::string& error);

} // namespace plat::detail
