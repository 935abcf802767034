/*
 * Appends a name in place, adding a backslash unless the path already ends in one.
 */
#include "kit/input_script.h"

namespace kit {

void path_join(std::string& path, std::string_view name) {
    if (path.empty() || path.back() != '\\') path += '\\';
    path += name;
}

} // namespace kit
