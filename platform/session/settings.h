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
// Where the keys of the menus, dialogs and input fields come from: the input scripts, the real
// keyboard (LAB_INPUT=keyboard), or a saved session given back (LAB_REPLAY), which also gives the
// real-keyboard reads their keys.
enum class input_kind { script, keyboard, replay };

struct settings {
    video_kind video = video_kind::headless;
    clock_kind clock = clock_kind::virtual_clock;
    std::string screenshots_dir;       // empty: no screenshots
    std::optional<std::uint32_t> seed; // LAB_SEED
    std::string record_path;           // LAB_RECORD (GIF), empty: none
    std::string keyboard_feed;         // LAB_KEYBOARD (headless real keys), empty: none
    input_kind input = input_kind::script;
    std::string save_keys_path; // LAB_SAVE_KEYS, empty: the keys are not saved
    std::string replay_path;    // LAB_REPLAY, set exactly when input is replay
    std::string renderer;       // LAB_RENDERER for the window: software (default) or accelerated
    std::string export_dir;     // LAB_EXPORT, an absolute host path; empty: no data export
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
