#pragma once
// Text for the console: code page 866 bytes shown as UTF-8.
#include <string_view>

namespace plat {

void print_out(std::string_view cp866);
void print_error(std::string_view cp866);

namespace detail {
// A message of the platform that is UTF-8 already (host paths, the libraries' own texts).
void print_host_error(std::string_view utf8);
} // namespace detail

} // namespace plat
