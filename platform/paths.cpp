#include <string>

#include "platform/files.h"

namespace plat {

// A host path as it is; a DOS path with its drive letter dropped and backslashes turned into
// slashes, relative to the current directory of the process.
std::string host_path(std::string_view path) {
    if (path.empty()) return {};
    if (path.front() == '/') return std::string(path);
    if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
    while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    std::string out;
    for (char c : path) out.push_back(c == '\\' ? '/' : c);
    if (out.empty()) out.push_back('.');
    return out;
}

} // namespace plat
