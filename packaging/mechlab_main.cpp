// The user's command: lays out the user's lab directory and starts the launcher in it, for a
// session played by hand or for the default lesson. Paths are handed to the programs as they
// are, never through a shell.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "packaging/guide_page.h"
#include "packaging/lab_directory.h"
#include "packaging/session_setup.h"

namespace {

namespace fs = std::filesystem;

// Control runs in one direction: the arguments become a command_line, main turns that and the
// installation into environment variables and a working directory, and execv then replaces this
// process with the launcher. Since the launcher gets no arguments, everything it learns from the
// command travels in the environment or the current directory. Each step can end the process
// through fail, so a later step may rely on the earlier ones having succeeded.
constexpr std::string_view usage =
    "usage: mechlab [--lesson] [LAB-DIRECTORY]\n"
    "       mechlab --replay SAVED-SESSION [LAB-DIRECTORY]\n"
    "       mechlab --guide\n"
    "       mechlab --help\n"
    "\n"
    "Starts the mechanics laboratory in a window. The lab directory (default\n"
    "$XDG_DATA_HOME/mechlab, or ~/.local/share/mechlab) is made on the first start and\n"
    "receives the font and the lesson scripts; files that are already there are kept. It is\n"
    "the lab's drive C: and working directory: the reports (test.dat, reports.dat), the data\n"
    "export (export/, unless LAB_EXPORT names another directory) and the saved sessions stay\n"
    "there between runs.\n"
    "\n"
    "  (no option)  play the lab by hand: every key comes from the keyboard, and the keys of\n"
    "               the session are saved as sessions/session-DATE-TIME.txt in the lab\n"
    "               directory\n"
    "  --lesson     play the default lesson from the lab directory's scripts keys.dat,\n"
    "               keys1.dat, keys2.dat and keys6.dat, with the lesson's seed\n"
    "               LAB_SEED=4711 unless LAB_SEED is set\n"
    "  --replay SAVED-SESSION\n"
    "               replay a saved session: its keys and seeds, at its pace\n"
    "  --guide      open the guide for the student and the teacher (in Russian) in a\n"
    "               browser\n"
    "  --help       show this and end\n"
    "\n"
    "The lab's settings (LAB_VIDEO, LAB_SEED, LAB_SCREENSHOTS, ...) are taken from the\n"
    "environment as the programs take them; `man mechlab` tells more.\n";

enum class session_kind { by_hand, lesson, replay };

constexpr std::string_view lesson_seed = "4711";

// After read_command_line returns, lab is never empty. While the words are read, an empty lab
// means that no directory has been named yet.
struct command_line {
    session_kind kind = session_kind::by_hand;
    fs::path lab;
    fs::path replayed; // the saved session of a replay
};

// Status 2 is for a command line or surroundings that rule the session out before anything is laid
// out; status 1 is for a step that failed while setting up or starting.
[[noreturn]] void fail(const std::string& message, int status) {
    std::fprintf(stderr, "mechlab: %s\n", message.c_str());
    std::exit(status);
}

// Words are taken from left to right. If both --lesson and --replay appear, the later one decides
// the kind. After "--" every word is a directory name, so "-- -x" names the directory -x.
command_line read_command_line(int argc, char** argv) {
    command_line line;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (!options_end && word == "--") {
            options_end = true;
        } else if (!options_end && (word == "--help" || word == "-h")) {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            std::exit(0);
        } else if (!options_end && word == "--lesson") {
            line.kind = session_kind::lesson;
        } else if (!options_end && word == "--replay") {
            // The next word is taken whatever it looks like, even with a leading dash; only a
            // missing or empty one is refused.
            if (i + 1 == argc || !*argv[i + 1]) fail("--replay names no saved session", 2);
            line.kind = session_kind::replay;
            // Made absolute now because main changes the working directory before the launcher
            // starts: "s.txt" given in /tmp must stay /tmp/s.txt. The increment skips the word
            // just used.
            line.replayed = fs::absolute(fs::path(argv[++i]));
        } else if (!options_end && word.size() > 1 && word[0] == '-') {
            // A lone "-" has size 1, so it passes this test and counts as a directory name.
            fail("unknown option " + std::string(word) + " (mechlab --help lists them)", 2);
        } else if (line.lab.empty() && !word.empty()) {
            line.lab = fs::absolute(fs::path(word));
        } else {
            fail(word.empty() ? "the lab directory is an empty name"
                              : "more than one lab directory is named",
                 2);
        }
    }
    if (line.lab.empty()) line.lab = mechlab::default_lab_directory();
    if (line.lab.empty())
        fail("neither XDG_DATA_HOME nor HOME names an absolute directory; name the lab "
             "directory on the command line",
             2);
    return line;
}

// Replaces any inherited value, so a caller that must respect the user's setting checks for it
// first, as the lesson does with LAB_SEED.
void set(const char* name, const std::string& value) {
    if (setenv(name, value.c_str(), 1) != 0) fail(std::string("cannot set ") + name, 1);
}

// A variable that is set but empty counts as no display.
bool display_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before read_command_line, which has no case for --guide and would reject it as an
    // unknown option.
    if (mechlab::asks_for_guide(argc, argv)) return mechlab::open_guide();
    const command_line line = read_command_line(argc, argv);
    // A session by hand without a window would wait on keys that nobody can type.
    if (line.kind == session_kind::by_hand && !std::getenv("LAB_VIDEO") && !display_available())
        fail("no display for the lab's window (DISPLAY and WAYLAND_DISPLAY are unset)", 2);
    // Checked before the layout, so a mistyped session name ends the command without making a lab
    // directory.
    if (line.kind == session_kind::replay)
        if (std::string failed = mechlab::set_up_replay(line.replayed); !failed.empty())
            fail(failed, 2);
    const mechlab::installation lab_install = mechlab::installation_of_running_command();
    if (std::string failed = mechlab::lay_out_lab_directory(line.lab, lab_install); !failed.empty())
        fail(failed, 1);

    // The lab directory is drive C:, the start directory and so the working directory.
    set("LAB_DRIVE_C", line.lab.string());
    if (std::string failed = mechlab::set_up_export(line.lab); !failed.empty()) fail(failed, 1);
    std::error_code error;
    fs::current_path(line.lab, error);
    if (error) fail("cannot enter " + line.lab.string() + ": " + error.message(), 1);

    std::printf("The lab directory: %s\n", line.lab.c_str());
    if (line.kind == session_kind::by_hand) {
        const fs::path saved = mechlab::new_session_file(line.lab);
        set("LAB_INPUT", "keyboard");
        set("LAB_SAVE_KEYS", saved.string());
        // A LAB_REPLAY inherited from the user's shell would otherwise reach the launcher along
        // with the keyboard setting.
        unsetenv("LAB_REPLAY");
        std::printf("This session's keys are saved as %s\n", saved.c_str());
    } else if (line.kind == session_kind::replay) {
        std::printf("Replaying the session %s\n", line.replayed.c_str());
    } else {
        set("LAB_INPUT", "script");
        // The lesson's scripts type the values its coefficient windows show with this seed.
        if (const char* seed = std::getenv("LAB_SEED"); !seed || !*seed)
            set("LAB_SEED", std::string(lesson_seed));
    }
    // execv discards unflushed stdio buffers, so without this the messages above would be lost
    // when stdout is a pipe or a file.
    std::fflush(stdout);

    const std::string launcher = (lab_install.programs / "launcher").string();
    char name[] = "launcher";
    char* const arguments[] = {name, nullptr};
    // Passes on the environment as changed above, and returns only on failure, so the line after
    // it needs no test.
    execv(launcher.c_str(), arguments);
    fail("cannot start " + launcher + ": " + std::strerror(errno), 1);
}
