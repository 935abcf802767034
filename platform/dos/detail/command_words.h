#pragma once
// A command line's words: split at blanks and tabs, nothing quoted or expanded.
#include "platform/private_room.h"
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

std::vector<std::string> split_words(std::string_view line);

} // namespace plat::detail
