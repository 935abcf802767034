#include "platform/dos/session_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

#include "platform/dos/detail/drive_table.h"
#include "platform/dos/files.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

// A host file as the comparison needs it: which file it is, where it exists, and its resolved
// directory and last name (a link that leads to a file gives the file's).
struct host_file {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string directory;
    std::string name;
};

host_file look_at(const std::string& path) {
    host_file f;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        f.exists = true;
        f.device = info.st_dev;
        f.inode = info.st_ino;
    }
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    fs::path resolved = fs::weakly_canonical(absolute, error);
    if (error) resolved = absolute.lexically_normal();
    f.directory = resolved.parent_path().string();
    f.name = resolved.filename().string();
    return f;
}

// The directory resolved as look_at() resolves a file's.
std::string resolved_directory(const std::string& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return fs::absolute(path, error).lexically_normal().string();
    return resolved.string();
}

// The programs' names are Latin: DOS finds them without regard to case.
bool same_dos_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

bool same_file(const host_file& a, const host_file& b, bool dos_name) {
    if (a.exists && b.exists) return a.device == b.device && a.inode == b.inode;
    return a.directory == b.directory &&
           (dos_name ? same_dos_name(a.name, b.name) : a.name == b.name);
}

// The program file a DOS path names, as a program would open it now.
bool is_dos_file(const host_file& f, const std::string& dos_path) {
    std::string host = host_path(dos_path);
    return !host.empty() && same_file(f, look_at(host), true);
}

bool beneath(const std::string& directory, const std::string& root) {
    return directory == root ||
           (directory.starts_with(root) && (root.ends_with('/') || directory[root.size()] == '/'));
}

// Whether the file bears the name in a directory of a mapped drive.
bool named_on_a_drive(const host_file& f, std::string_view name) {
    if (!same_dos_name(f.name, name)) return false;
    for (const std::string& root : detail::drives().roots) {
        if (root.empty()) continue;
        if (beneath(f.directory, resolved_directory(root))) return true;
    }
    return false;
}

} // namespace

std::string session_file_role(const std::string& path) {
    const host_file f = look_at(path);
    const settings& s = current_settings();
    const std::pair<const std::string&, const char*> others[] = {
        {s.replay_path, "the saved session LAB_REPLAY replays"},
        {s.keyboard_feed, "the key feed LAB_KEYBOARD"},
        {s.record_path, "the recording LAB_RECORD"},
    };
    for (const auto& [other, role] : others)
        if (!other.empty() && same_file(f, look_at(other), false)) return role;
    if (!s.export_dir.empty() && f.directory == resolved_directory(s.export_dir))
        return "in the export directory LAB_EXPORT";
    // The lab programs open their input scripts in the current directory: keys.dat the launcher,
    // keys1.dat and keys2.dat ramp, keys3.dat .. keys7.dat the other works.
    for (int n = 0; n <= 7; ++n) {
        std::string name = n == 0 ? "keys.dat" : "keys" + std::to_string(n) + ".dat";
        if (is_dos_file(f, name)) return "the input script " + name;
    }
    // The font is looked for in the current directory of every drive.
    for (int d = 0; d < detail::drive_count; ++d)
        if (detail::drive_mapped(d + 1) &&
            is_dos_file(f, std::string(1, char('A' + d)) + ":russ.fon"))
            return "the font russ.fon";
    if (named_on_a_drive(f, "test.dat"))
        return "the hand-off and report file of a working directory";
    if (named_on_a_drive(f, "reports.dat")) return "the kept reports of a working directory";
    return "";
}

} // namespace plat
