#include "platform/session/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/session/detail/session.h"
#include "platform/session/detail/small_file.h"
#include "platform/session/program_local.h"
#include "platform/session/replay.h"

namespace plat {

namespace {

settings& in_force() {
    static program_local<settings> programs;
    return programs.get();
}

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string quoted(std::string_view value) {
    return "'" + std::string(value) + "'";
}

// Why the host path is no directory that can be entered (and, when asked, written), or "" when
// it is one.
std::string directory_fault(const std::string& path, bool to_write) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "no such directory" : "it cannot be looked at";
    if (!S_ISDIR(info.st_mode)) return "not a directory";
    if (access(path.c_str(), X_OK) != 0) return "it cannot be entered";
    if (!to_write) return "";
    // An unnamed file tells whether one can be made there (a read-only file system refuses even
    // the superuser); where the file system cannot make one, the permissions tell.
    int probe = open(path.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe >= 0) {
        close(probe);
        return "";
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS) return "it cannot be written";
    return access(path.c_str(), W_OK) == 0 ? "" : "it cannot be written";
}

std::string parent_of(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why a recording cannot be written to the path, or "".
std::string record_fault(const std::string& path) {
    std::string_view ending =
        path.size() >= 4 ? std::string_view(path).substr(path.size() - 4) : "";
    if (ending != ".gif" && ending != ".GIF") return "it does not end in .gif";
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        std::string fault = directory_fault(parent_of(path), true);
        return fault.empty() ? "" : "its directory: " + fault;
    }
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    // Opened to write without waiting, making nothing and cutting nothing.
    int probe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return "it cannot be written";
    close(probe);
    return "";
}

// Why the key feed cannot serve, or "".
std::string feed_fault(const std::string& path) {
    std::string fault;
    int fd = detail::open_small_file(path, fault);
    if (fd >= 0) close(fd);
    return fault;
}

// Why screenshots cannot go to the directory, or "": it is one that can be written, or the first
// of its parents that exists is (the directory is made at the first screenshot).
std::string screenshots_fault(const std::string& path) {
    std::string existing = path;
    struct stat info {};
    while (stat(existing.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR) &&
           existing != "." && existing != "/")
        existing = parent_of(existing);
    std::string fault = directory_fault(existing, true);
    if (fault.empty() || existing == path) return fault;
    return existing + ": " + fault;
}

// LAB_INPUT, LAB_REPLAY and LAB_SAVE_KEYS, which only make sense together in some ways.
bool read_input(settings& s, std::string& message) {
    const char* input = env("LAB_INPUT");
    if (input) {
        std::string value = input;
        if (value == "keyboard") {
            s.input = input_kind::keyboard;
        } else if (value != "script") {
            message = "LAB_INPUT must be script or keyboard, not '" + value + "'";
            return false;
        }
    }
    if (const char* v = env("LAB_REPLAY")) {
        if (s.input == input_kind::keyboard) {
            message = "LAB_REPLAY gives every key from the saved session: it cannot be used with "
                      "LAB_INPUT=keyboard";
            return false;
        }
        if (!detail::check_replay_file(v, message)) {
            message = "LAB_REPLAY: " + message;
            return false;
        }
        s.input = input_kind::replay;
        s.replay_path = v;
    }
    if (const char* v = env("LAB_SAVE_KEYS")) {
        std::error_code error;
        if (!s.replay_path.empty() && std::filesystem::equivalent(v, s.replay_path, error)) {
            message = "LAB_SAVE_KEYS must not name the file that LAB_REPLAY replays: '" +
                      std::string(v) + "'";
            return false;
        }
        s.save_keys_path = v;
    }
    return true;
}

} // namespace

const settings& current_settings() {
    return in_force();
}

std::string settings_help() {
    return "Settings (environment variables, inherited by the programs a program starts):\n"
           "  LAB_VIDEO=window|headless   show the screen in a window, or keep it in memory\n"
           "                              (default: window when a display is available)\n"
           "  LAB_CLOCK=real|virtual      real time, or a clock that advances only by the waits\n"
           "                              (default: real in a window, virtual headless)\n"
           "  LAB_SCREENSHOTS=DIR         write the screen as DIR/NNNNN-program.png before every\n"
           "                              scripted key and once at the end of each program\n"
           "  LAB_SEED=N                  the session's first seed of the random generator;\n"
           "                              each later experiment series takes the next number\n"
           "                              of a sequence started from N (default: time of day)\n"
           "  LAB_RECORD=FILE.gif         record the whole session as an animated GIF\n"
           "  LAB_KEYBOARD=FILE           real keys fed from a file (after the window's own "
           "keys):\n"
           "                              input-script records (scan code word, character word)\n"
           "                              without the pause word\n"
           "  LAB_INPUT=script|keyboard   keys of the menus and fields from the input scripts, or\n"
           "                              typed on the real keyboard (default: script)\n"
           "  LAB_SAVE_KEYS=FILE          save every key the programs take as key-script text,\n"
           "                              with the seeds, for LAB_REPLAY\n"
           "  LAB_REPLAY=FILE             replay a session saved by LAB_SAVE_KEYS: every key and\n"
           "                              seed of every program comes from FILE\n"
           "  LAB_RENDERER=software|accelerated  the window's renderer (default: software)\n"
           "  LAB_EXPORT=DIR              append the measured points, fits and results as CSV\n"
           "                              and the reports in UTF-8 to files in DIR (made when\n"
           "                              missing; default: no export)\n"
           "  LAB_DRIVE_A .. LAB_DRIVE_Z=DIR     map a DOS drive to a host directory (default: C:\n"
           "                              is the directory the first program started in)\n";
}

std::optional<settings> read_settings(std::string& message) {
    settings s;
    std::string notice;
    bool display = detail::display_available();
    if (const char* v = env("LAB_VIDEO")) {
        std::string value = v;
        if (value == "window" && !display && !env("SDL_VIDEODRIVER")) {
            // Without a display the window library would pick a driver that shows nothing. A
            // driver named by hand (a console's, or one that shows nothing for tests) is tried.
            s.video = video_kind::headless;
            notice = "LAB_VIDEO=window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set); the screen is kept in memory";
        } else if (value == "window") {
            s.video = video_kind::window;
        } else if (value == "headless") {
            s.video = video_kind::headless;
        } else {
            message = "LAB_VIDEO must be window or headless, not '" + value + "'";
            return std::nullopt;
        }
    } else {
        s.video = display ? video_kind::window : video_kind::headless;
    }
    s.clock = s.video == video_kind::window ? clock_kind::real : clock_kind::virtual_clock;
    if (const char* v = env("LAB_CLOCK")) {
        std::string value = v;
        if (value == "real") {
            s.clock = clock_kind::real;
        } else if (value == "virtual") {
            s.clock = clock_kind::virtual_clock;
        } else {
            message = "LAB_CLOCK must be real or virtual, not '" + value + "'";
            return std::nullopt;
        }
    }
    if (const char* v = env("LAB_SCREENSHOTS")) {
        if (std::string fault = screenshots_fault(v); !fault.empty()) {
            message = "LAB_SCREENSHOTS must name a directory that can be written, not " +
                      quoted(v) + ": " + fault;
            return std::nullopt;
        }
        s.screenshots_dir = v;
    }
    if (const char* v = env("LAB_SEED")) {
        std::string value = v;
        char* end = nullptr;
        unsigned long long n = std::strtoull(v, &end, 10);
        if (value.find_first_not_of("0123456789") != std::string::npos || *end ||
            n > 0xFFFFFFFFull) {
            message = "LAB_SEED must be a whole number from 0 to 4294967295, not '" + value + "'";
            return std::nullopt;
        }
        s.seed = static_cast<std::uint32_t>(n);
    }
    if (const char* v = env("LAB_RECORD")) {
        // Refused now rather than when the screen mode is set, or at the end of the session.
        if (std::string fault = record_fault(v); !fault.empty()) {
            message = "LAB_RECORD must name a .gif file that can be written, not " + quoted(v) +
                      ": " + fault;
            return std::nullopt;
        }
        s.record_path = v;
    }
    if (const char* v = env("LAB_KEYBOARD")) {
        // A feed that is not there would only show later as a keyboard with no keys.
        if (std::string fault = feed_fault(v); !fault.empty()) {
            message =
                "LAB_KEYBOARD must name a readable key-feed file, not " + quoted(v) + ": " + fault;
            return std::nullopt;
        }
        s.keyboard_feed = v;
    }
    if (!read_input(s, message)) return std::nullopt;
    s.renderer = "software";
    if (const char* v = env("LAB_RENDERER")) {
        std::string value = v;
        if (value != "software" && value != "accelerated") {
            message = "LAB_RENDERER must be software or accelerated, not '" + value + "'";
            return std::nullopt;
        }
        s.renderer = value;
    }
    // Set but empty is refused rather than taken for unset: the export asked for would be missing.
    if (const char* v = std::getenv("LAB_EXPORT")) {
        // Whether the directory can be written is found when the first row is; the lab goes on
        // without the export then, so only an empty name is refused here.
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(v, error);
        if (!*v || error) {
            message = "LAB_EXPORT must name a directory, not " + quoted(v) + ": " +
                      (*v ? error.message() : std::string("it is empty"));
            return std::nullopt;
        }
        s.export_dir = absolute.lexically_normal().string();
    }
    for (int d = 0; d < 26; ++d) {
        std::string name = std::string("LAB_DRIVE_") + char('A' + d);
        if (const char* v = env(name.c_str())) {
            if (std::string fault = directory_fault(v, false); !fault.empty()) {
                message = name + " must name a directory, not " + quoted(v) + ": " + fault;
                return std::nullopt;
            }
            s.drive_dirs[d] = v;
        }
    }
    message = notice;
    return s;
}

namespace detail {
void install_settings(const settings& s) {
    in_force() = s;
}
} // namespace detail

} // namespace plat
