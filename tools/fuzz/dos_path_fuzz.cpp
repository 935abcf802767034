// Feeds arbitrary lines as DOS paths to the drives of a small lab: "cd PATH" changes the current
// directory, any other line is translated and opened to read. Drive C: holds links that stay
// inside and links that lead out to a file beside it; D: is a second drive. No translation may
// leave its drive (the host path lies under the drive's directory and holds no ".."), and no open
// may reach the file outside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dos/detail/drive_table.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/session/program.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view outside_text = "OUTSIDE";

std::string roots[plat::detail::drive_count];

void put(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The lab: C: with work/Sub, a file, links in and out; D: with a file; the file outside.
void make_drives(const fs::path& base) {
    const fs::path c = base / "c", d = base / "d", outside = base / "outside";
    fs::create_directories(c / "work" / "Sub");
    fs::create_directories(d);
    fs::create_directories(outside);
    put(c / "inside.txt", "inside");
    put(c / "work" / "Keys.DAT", "keys");
    put(d / "file.txt", "d");
    put(outside / "secret.txt", outside_text);
    fs::create_symlink("inside.txt", c / "rel_in");
    fs::create_symlink(c / "work", c / "abs_in");
    fs::create_symlink("../outside", c / "dir_out");
    fs::create_symlink(outside, c / "abs_out");
    fs::create_symlink("../../outside/secret.txt", c / "work" / "up_out");
    fs::create_symlink("Sub/../..", c / "work" / "up_in");
    fs::create_symlink("loop", c / "loop");
    roots[2] = c.string();
    roots[3] = d.string();
}

// The host path lies in one of the drives: under its directory, with no ".." among its names.
bool inside_a_drive(const std::string& host) {
    for (const std::string& root : roots) {
        if (root.empty() || !host.starts_with(root)) continue;
        std::string_view rest = std::string_view(host).substr(root.size());
        if (!rest.empty() && rest.front() != '/') continue;
        return rest.find("/../") == std::string_view::npos && !rest.ends_with("/..");
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    char* program_only[] = {(*argv)[0], nullptr};
    plat::start_program("dos_path_fuzz", 1, program_only, "dos_path_fuzz [libFuzzer options]");
    const fs::path base =
        fs::temp_directory_path() / ("dos_path_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(base);
    make_drives(base);
    static const fs::path made = base;
    std::atexit([] { fs::remove_all(made); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input starts from C:\ on C:.
    plat::detail::map_drives(roots);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int line = 0; line < 8 && !input.empty(); ++line) {
        std::size_t end = input.find('\n');
        std::string_view path = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (path.starts_with('/')) continue; // a host path is taken as it is given
        if (path.starts_with("cd ")) {
            plat::change_directory(path.substr(3));
            std::string current;
            if (!plat::current_directory(0, current, 4096)) std::abort();
            if (!inside_a_drive(plat::host_path(current))) std::abort();
            continue;
        }
        const std::string host = plat::host_path(path);
        if (!host.empty() && !inside_a_drive(host)) std::abort();
        plat::file f = plat::open_file(path, plat::file_mode::read);
        if (!f) continue;
        std::uint8_t head[16];
        std::size_t n = f.read(head);
        if (std::string_view(reinterpret_cast<const char*>(head), n) == outside_text) std::abort();
    }
    return 0;
}
