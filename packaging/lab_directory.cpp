#include "packaging/lab_directory.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace mechlab {

namespace fs = std::filesystem;

namespace {

// The installed lab's files that every lab directory holds a copy of.
constexpr std::array copied_files = {"russ.fon",  "keys.dat",  "keys1.dat",
                                     "keys2.dat", "keys3.dat", "keys4.dat",
                                     "keys5.dat", "keys6.dat", "keys7.dat"};

std::string failure(const std::string& what, const fs::path& path, const std::error_code& error) {
    return "cannot " + what + " " + path.string() + ": " + error.message();
}

// An earlier installation linked its ramp into the lab directory; the launcher now finds ramp
// beside itself, so the directory holds data only and nothing in it outlives the package.
std::string remove_old_ramp_link(const fs::path& lab) {
    const fs::path link = lab / "ramp";
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(link, error))) return {};
    const fs::path target = fs::read_symlink(link, error);
    if (error || target.filename() != "ramp" || target.parent_path().filename() != "mechlab")
        return {};
    fs::remove(link, error);
    return error ? failure("remove the old link", link, error) : std::string();
}

} // namespace

installation installation_of_running_command() {
    std::error_code error;
    // The bin/ directory of the installation, whatever link the command was started through.
    fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path prefix = bin.parent_path();
    return {prefix / MECHLAB_PROGRAM_DIR, prefix / MECHLAB_DATA_DIR};
}

fs::path default_lab_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "mechlab";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "mechlab";
    return {};
}

std::string lay_out_lab_directory(const fs::path& lab, const installation& from) {
    std::error_code error;
    fs::create_directories(lab, error);
    if (error) return failure("make the lab directory", lab, error);
    if (!fs::is_directory(lab, error)) return lab.string() + " is not a directory";
    for (const char* name : copied_files) {
        const fs::path copy = lab / name;
        // Whatever stands there, even a link that leads nowhere, is the user's.
        if (fs::exists(fs::symlink_status(copy, error))) continue;
        fs::copy_file(from.data / name, copy, fs::copy_options::none, error);
        if (error) return failure("copy " + (from.data / name).string() + " to", copy, error);
    }
    if (std::string removed = remove_old_ramp_link(lab); !removed.empty()) return removed;
    fs::create_directories(lab / "sessions", error);
    if (error) return failure("make the sessions directory", lab / "sessions", error);
    return {};
}

fs::path new_session_file(const fs::path& lab) {
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "session-%Y%m%d-%H%M%S", std::localtime(&now));
    fs::path file = lab / "sessions" / (std::string(stamp.data()) + ".txt");
    // Two sessions started within one second keep both their files.
    for (int n = 2; fs::exists(fs::symlink_status(file)); ++n)
        file = lab / "sessions" / (std::string(stamp.data()) + "-" + std::to_string(n) + ".txt");
    return file;
}

} // namespace mechlab
