#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/session/detail/display_backend.h"

namespace plat::detail {

namespace {

constexpr const char* module_name = "lab_window.so";

// Where the module may be: beside the running program (a lab directory holds it with the
// programs), then in the lab directory of the build that made this program (tests and tools run
// from elsewhere in the build tree).
std::vector<std::string> module_candidates() {
    std::vector<std::string> paths;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string dir(exe, std::size_t(n));
        dir.erase(dir.find_last_of('/') + 1);
        paths.push_back(dir + module_name);
    }
    paths.push_back(std::string(LAB_WINDOW_MODULE_DIR) + "/" + module_name);
    return paths;
}

// The module is opened once and stays loaded to the end: the window's code and SDL live in it.
open_window_function* window_opener(std::string& error) {
    static open_window_function* opener = nullptr;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        for (const std::string& path : module_candidates()) {
            if (access(path.c_str(), F_OK) != 0) continue;
            void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                failure = dlerror();
                break;
            }
            opener = reinterpret_cast<open_window_function*>(dlsym(module, window_entry));
            if (!opener) failure = path + " has no " + window_entry;
            break;
        }
        if (!opener && failure.empty()) failure = std::string("no ") + module_name + " found";
    }
    if (!opener) error = failure;
    return opener;
}

} // namespace

std::unique_ptr<display_backend> make_sdl_backend(std::string_view title, bool accelerated,
                                                  std::string& error) {
    std::unique_ptr<display_backend> window;
    if (open_window_function* open = window_opener(error)) open(title, accelerated, window, error);
    return window;
}

} // namespace plat::detail
