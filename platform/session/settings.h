#pragma once
// Settings are environment variables, so a program started by another inherits them. All of them
// are read and checked here, once, by start_program().
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

enum class video_kind { window, headless };
enum class clock_kind { real, virtual_clock };

struct settings {
    video_kind video = video_kind::headless;
    clock_kind clock = clock_kind::virtual_clock;
    std::string screenshots_dir;       // empty: no screenshots
    std::optional<std::uint32_t> seed; // LAB_SEED
    std::string record_path;           // LAB_RECORD (GIF), empty: none
    std::string keyboard_feed;         // LAB_KEYBOARD (headless real keys), empty: none
    std::string renderer;       // LAB_RENDERER for the window: software (default) or accelerated
    std::string drive_dirs[26]; // LAB_DRIVE_A .. LAB_DRIVE_Z, empty: not mapped
};

// The settings in force (valid after start_program()).
const settings& current_settings();

// The lines of --help that describe every setting.
std::string settings_help();

// Reads and checks the settings from the environment. On a bad value: nothing, and the message
// names the setting, its value and the fault. Otherwise the message is empty or a notice for
// standard error: a window asked for where there is no display gives headless settings.
std::optional<settings> read_settings(std::string& message);

namespace detail {
// Puts settings in force: start_program() does it, and tests that need other settings.
void install_settings(const settings& s);
} // namespace detail

} // namespace plat
