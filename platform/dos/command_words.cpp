/*
 * Cuts a line into words by consuming the view from the front; leading, trailing and repeated
 * blanks yield no empty words, and a blank line yields none.
 */
#include "platform/dos/detail/command_words.h"

namespace plat::detail {

std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    while (!line.empty()) {
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        std::size_t end = line.find_first_of(" \t");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return words;
}

} // namespace plat::detail
