#include "platform/session/detail/lab_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

namespace plat::detail {

namespace {

std::vector<std::string> module_candidates(const char* name) {
    std::vector<std::string> paths;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string dir(exe, std::size_t(n));
        dir.erase(dir.find_last_of('/') + 1);
        paths.push_back(dir + name);
    }
    paths.push_back(std::string(LAB_MODULE_DIR) + "/" + name);
    return paths;
}

} // namespace

void* lab_module_entry(const char* name, const char* entry, std::string& error) {
    for (const std::string& path : module_candidates(name)) {
        if (access(path.c_str(), F_OK) != 0) continue;
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            error = dlerror();
            return nullptr;
        }
        void* found = dlsym(module, entry);
        if (!found) error = path + " has no " + entry;
        return found;
    }
    error = std::string("no ") + name + " found";
    return nullptr;
}

} // namespace plat::detail
