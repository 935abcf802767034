#include "packaging/session_setup.h"

#include <cstdlib>
#include <system_error>

namespace mechlab {

namespace fs = std::filesystem;

namespace {

std::string set(const char* name, const std::string& value) {
    return setenv(name, value.c_str(), 1) == 0 ? std::string() : std::string("cannot set ") + name;
}

} // namespace

std::string set_up_replay(const fs::path& saved) {
    std::error_code error;
    if (!fs::is_regular_file(saved, error))
        return "cannot replay " + saved.string() +
               (fs::exists(saved, error) ? ": it is not a file" : ": there is no such file");
    // The replay gives every key; a keyboard mode or a second save of the keys would be refused.
    unsetenv("LAB_INPUT");
    unsetenv("LAB_SAVE_KEYS");
    return set("LAB_REPLAY", saved.string());
}

std::string set_up_export(const fs::path& lab) {
    if (std::getenv("LAB_EXPORT")) return {};
    return set("LAB_EXPORT", (lab / "export").string());
}

} // namespace mechlab
