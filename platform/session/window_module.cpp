#include <string>

#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/lab_module.h"

namespace plat::detail {

namespace {

// The module is opened once and stays loaded to the end: the window's code and SDL live in it.
open_window_function* window_opener(std::string& error) {
    static std::string failure;
    static open_window_function* const opener = reinterpret_cast<open_window_function*>(
        lab_module_entry("lab_window.so", window_entry, failure));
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
