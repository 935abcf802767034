#include "platform/session/settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/session/replay.h"

namespace plat {

namespace {

settings in_force;

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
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
    return in_force;
}

std::string settings_help() {
    return "Settings (environment variables, inherited by the programs a program starts):\n"
           "  LAB_VIDEO=window|headless   show the screen in a window, or keep it in memory\n"
           "                              (default: window when a display is available)\n"
           "  LAB_CLOCK=real|virtual      real time, or a clock that advances only by the waits\n"
           "                              (default: real in a window, virtual headless)\n"
           "  LAB_SCREENSHOTS=DIR         write the screen as DIR/NNNNN-program.png before every\n"
           "                              scripted key and once at the end of each program\n"
           "  LAB_SEED=N                  seed of the random generator (default: time of day)\n"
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
           "  LAB_DRIVE_A .. LAB_DRIVE_Z=DIR     map a DOS drive to a host directory (default: C:\n"
           "                              is the directory the first program started in)\n";
}

std::optional<settings> read_settings(std::string& message) {
    settings s;
    bool display = env("DISPLAY") || env("WAYLAND_DISPLAY");
    if (const char* v = env("LAB_VIDEO")) {
        std::string value = v;
        if (value == "window") {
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
    if (const char* v = env("LAB_SCREENSHOTS")) s.screenshots_dir = v;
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
    if (const char* v = env("LAB_RECORD")) s.record_path = v;
    if (const char* v = env("LAB_KEYBOARD")) {
        // A feed that is not there would only show later as a keyboard with no keys.
        std::error_code error;
        std::FILE* feed = std::filesystem::is_directory(v, error) ? nullptr : std::fopen(v, "rb");
        if (!feed) {
            message =
                "LAB_KEYBOARD must name a readable key-feed file, not '" + std::string(v) + "'";
            return std::nullopt;
        }
        std::fclose(feed);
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
    for (int d = 0; d < 26; ++d) {
        std::string name = std::string("LAB_DRIVE_") + char('A' + d);
        if (const char* v = env(name.c_str())) s.drive_dirs[d] = v;
    }
    return s;
}

namespace detail {
void install_settings(const settings& s) {
    in_force = s;
}
} // namespace detail

} // namespace plat
