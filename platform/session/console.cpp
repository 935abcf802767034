/*
 * Converts code page 866 text to UTF-8 for stdout or stderr, flushing after each write so that
 * output appears promptly.
 */
#include "platform/session/console.h"

#include <cstdio>

#include "platform/raster/cp866.h"

namespace plat {

void print_out(std::string_view cp866) {
    std::string text = cp866_to_utf8(cp866);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void print_error(std::string_view cp866) {
    std::string text = cp866_to_utf8(cp866);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void detail::print_host_error(std::string_view utf8) {
    // Written by length, so the view needs no terminating NUL.
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

} // namespace plat
