#pragma once
// Read-only directories in tests: the superuser writes into them all the same, so a program that
// must meet one is started without the capabilities that let it.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

// The words to put before a shell command so that it runs without overriding file permissions:
// empty for an ordinary user; for the superuser setpriv dropping those capabilities; nothing (the
// test then has no read-only directory to offer) when setpriv is missing.
inline std::optional<std::string> without_privileges() {
    if (geteuid() != 0) return std::string();
    for (const char* dir : {"/usr/bin", "/bin", "/usr/sbin", "/sbin"}) {
        std::filesystem::path setpriv = std::filesystem::path(dir) / "setpriv";
        if (std::filesystem::exists(setpriv))
            return setpriv.string() + " --bounding-set=-dac_override,-dac_read_search,-fowner ";
    }
    return std::nullopt;
}

} // namespace test_support
