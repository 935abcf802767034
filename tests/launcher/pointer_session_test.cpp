// A whole free-fall work played with the mouse in the lab's window (the keyboard only for typed
// numbers and for F2 and F3), against the same work played with the keys the clicks stand for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher_support.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/key_script_text.h"
#include "session/x_input.h"
#include "support/child_wait.h"
#include "support/screen_check.h"

// Plays one list of steps twice and expects both runs to agree. The steps' keys are first compiled
// into a file and fed to a headless launcher on a virtual clock; then their clicks and typed keys
// go to a second launcher, in an X window and in real time. The second run is paced by its own
// screenshots: a step is sent only once there are as many as the keys so far account for, and a
// click takes its place from the hand areas in the launcher's shared screen block. Afterwards the
// screenshots, the report and the saved keys are compared, which needs the same seed in both runs
// and a separate lab copy for each.
extern char** environ;

namespace {

using namespace launcher_test;

// One step of the work: a press of the mouse button (1 left, 3 right, 5 the wheel down) on the
// middle of the n-th area where the lab shows a hand, or typed X keys; and the keys of the input
// scripts' text form the step stands for.
struct step {
    // 0 marks a typed step, for which the area is not looked at.
    int button = 0;
    // Counted from 0, as an index into the screen block's hand areas.
    int area = 0;
    std::vector<std::string> typed;
    // Used twice: as input of the keyed run, and for its number of keys, which tells how many new
    // screenshots the mouse run must wait for.
    std::string keys;
};

step click(int area, std::string keys, int button = 1) {
    return {button, area, {}, std::move(keys)};
}
step type(std::vector<std::string> typed, std::string keys) {
    return {0, 0, std::move(typed), std::move(keys)};
}

// The free fall as the page's by-hand test plays it with the pointer: choice, experiment, fit,
// value entry, intervals, rejection, results, exit.
std::vector<step> free_fall_by_mouse() {
    // The order matters, as an area number holds only for the screen the steps before it lead to.
    // A typed number needs one X key for each key of its text: "-0.03" and Enter make six on both
    // sides.
    return {
        type({"Return"}, "Enter"),
        click(1, "Enter"),
        click(0, "Enter"),
        type({"Return"}, "Enter"),
        click(0, "Enter"),
        type({"Return"}, "Enter"),
        click(1, "Right Enter"),
        click(0, "Down", 5),
        click(0, "Enter"),
        click(0, "Enter"),
        click(2, "Down Down Enter"),
        click(1, "Right Enter"),
        type({"minus", "0", "period", "0", "3", "Return"}, "\"-0.03\" Enter"),
        type({"minus", "9", "period", "6", "8", "Return"}, "\"-9.68\" Enter"),
        click(1, "Enter"),
        click(2, "Right Enter"),
        click(1, "Right Enter"),
        click(0, "Enter"),
        click(0, "Enter"),
        click(1, "Enter"),
        click(1, "Enter"),
        click(2, "Enter"),
        click(2, "Enter"),
        click(3, "Enter"),
        click(0, "Esc", 3),
        click(1, "Right Enter"),
        click(1, "Right Enter"),
        type({"F2"}, "F2"),
        type({"F3"}, "F3"),
        type({"Escape"}, "Esc"),
        click(4, "Right Right Right Enter"),
        click(0, "Esc", 3),
        click(2, "Right Enter"),
        click(0, "PgDn", 5),
        click(0, "Esc", 3),
        click(3, "Right Enter"),
        click(0, "Left Enter"),
    };
}

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The "pause 0" in front completes the script's text and adds no key, so "Right Enter" gives 2.
// Text that does not parse fails the test without stopping it and counts as 0.
std::size_t keys_in(const std::string& text) {
    std::string message;
    auto script = plat::parse_key_script("pause 0 " + text, "step", message);
    EXPECT_TRUE(script) << message;
    return script ? script->keys.size() : 0;
}

// A copy of the lab directory, for one run.
fs::path lab_copy(const fs::path& dir) {
    fs::copy(LAB_DIR, dir, fs::copy_options::recursive);
    return dir;
}

pid_t start_launcher(const fs::path& lab, const std::vector<std::string>& settings) {
    std::vector<std::string> env;
    // LAB_ variables of the test's own environment are left out, so that only the settings passed
    // in steer the launcher.
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 4) != "LAB_") env.emplace_back(*e);
    env.insert(env.end(), settings.begin(), settings.end());
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must not change or go away before the
    // spawn.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = (lab / "launcher").string();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory in the child alone; the test keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, lab.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, (lab / "out.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (lab / "err.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno; any failure becomes -1, which
    // the callers' check for a pid above 0 catches.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The session's screen block, read through the started launcher's memory file.
const plat::detail::screen_memory* screen_of(pid_t pid) {
    // Up to 500 looks 10 ms apart, about five seconds, as the launcher needs time to create the
    // block.
    for (int i = 0; i < 500; ++i) {
        const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
        std::error_code ignored;
        for (const auto& fd : fs::directory_iterator(fds, ignored)) {
            // The link of a memory file reads like "/memfd:name (deleted)", hence a search within
            // the text and no comparison of the whole.
            if (fs::read_symlink(fd.path(), ignored).string().find("memfd:lab-screen") ==
                std::string::npos)
                continue;
            int file = open(fd.path().c_str(), O_RDONLY);
            if (file < 0) continue;
            // A shared mapping shows what the launcher writes later too, so one mapping serves for
            // the whole run.
            void* memory =
                mmap(nullptr, sizeof(plat::detail::screen_memory), PROT_READ, MAP_SHARED, file, 0);
            // The mapping stays valid after its descriptor is closed.
            close(file);
            if (memory != MAP_FAILED)
                return static_cast<const plat::detail::screen_memory*>(memory);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

std::vector<fs::path> screenshots(const fs::path& dir) {
    std::vector<fs::path> shots;
    std::error_code ignored;
    // A directory that does not exist yet gives an empty list through the error code, so waiting
    // can begin before the first screenshot.
    for (const auto& entry : fs::directory_iterator(dir, ignored))
        shots.push_back(entry.path());
    // Directory iteration has no set order; sorting by name lets the two runs be paired index by
    // index.
    std::sort(shots.begin(), shots.end());
    return shots;
}

// Gives up after 6000 looks 10 ms apart, a minute or somewhat more. More screenshots than asked
// for also count as success.
bool wait_for_screens(const fs::path& dir, std::size_t count) {
    for (int i = 0; i < 6000; ++i) {
        if (screenshots(dir).size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(PointerSession, AWholeFreeFallByMouseIsTheSessionOfItsKeys) {
    session_test::private_x_server server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb to start";
    session_test::x_input x;
    ASSERT_TRUE(x.connected());
    const fs::path dir = fresh_directory();
    const std::vector<step> steps = free_fall_by_mouse();

    // The keys the steps stand for, fed to a headless launcher.
    std::string keys_text;
    for (const step& s : steps)
        keys_text += s.keys + " ";
    std::string bytes, message;
    ASSERT_TRUE(plat::compile_key_script("pause 0 " + keys_text, "keys", bytes, message))
        << message;
    // The feed is the compiled script without its first two bytes. The temporary stream closes at
    // the end of the statement, so the file is complete before the launcher starts.
    std::ofstream(dir / "feed.keys", std::ios::binary)
        .write(bytes.data() + 2, std::streamsize(bytes.size() - 2));
    const fs::path by_keys = lab_copy(dir / "by_keys");
    pid_t keyed =
        start_launcher(by_keys, {"LAB_VIDEO=headless", "LAB_CLOCK=virtual", "LAB_INPUT=keyboard",
                                 "LAB_SEED=4711", "LAB_KEYBOARD=" + (dir / "feed.keys").string(),
                                 "LAB_SCREENSHOTS=" + (dir / "keys_screens").string(),
                                 "LAB_SAVE_KEYS=" + (dir / "keys_saved.txt").string()});
    ASSERT_GT(keyed, 0);
    ASSERT_TRUE(test_support::wait_for_child(keyed, std::chrono::seconds(120)).has_value());

    // The same work in a window, with the mouse.
    const fs::path by_mouse = lab_copy(dir / "by_mouse");
    const fs::path shots = dir / "mouse_screens";
    pid_t pid = start_launcher(by_mouse, {"DISPLAY=" + std::string(std::getenv("DISPLAY")),
                                          "SDL_VIDEODRIVER=x11", "LAB_VIDEO=window",
                                          "LAB_CLOCK=real", "LAB_INPUT=keyboard", "LAB_SEED=4711",
                                          "LAB_SCREENSHOTS=" + shots.string(),
                                          "LAB_SAVE_KEYS=" + (dir / "mouse_saved.txt").string()});
    ASSERT_GT(pid, 0);
    const plat::detail::screen_memory* block = screen_of(pid);
    ASSERT_NE(block, nullptr) << "no screen block of the launcher";
    int wx = 0, wy = 0, width = 0, height = 0;
    for (int i = 0; i < 500 && !x.find_window("mechlab", wx, wy, width, height); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(width, 0) << "the lab's window did not come";
    // The largest 4:3 box that fits the window, centred by the next line: a 1000 x 600 window
    // gives 800 x 600 with 100 pixels free at the left and right.
    const int box_width = std::min(width, height * 4 / 3), box_height = box_width * 3 / 4;
    const int bx = wx + (width - box_width) / 2, by = wy + (height - box_height) / 2;
    // Typed keys go to the window under the pointer (no window manager gives the focus).
    x.move_mouse(bx + box_width / 2, by + box_height - 2);

    // One screenshot comes before the first key, and one more is expected for each key.
    std::size_t screens = 1;
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const step& s = steps[n];
        ASSERT_TRUE(wait_for_screens(shots, screens)) << "step " << n + 1 << ": no screen came";
        if (s.button == 0) {
            for (const std::string& key : s.typed)
                x.press({key});
        } else {
            // The cast turns a negative area into a huge number, so one comparison checks both
            // ends of the range.
            ASSERT_LT(std::uint32_t(s.area), block->hand_count)
                << "step " << n + 1 << ": no hand area " << s.area;
            const plat::pointer_area a = block->hand_areas[s.area];
            const double px = (a.x1 + a.x2) / 2 + 0.5, py = (a.y1 + a.y2) / 2 + 0.5;
            // The lab's 640 x 350 pixels fill the 4:3 box, so the scales across and down differ.
            // In an 800 x 600 box the area 100..200 x 40..60 has its middle at 150.5, 50.5 and is
            // clicked at 188, 86 from the box's corner.
            x.click(bx + int(px * box_width / 640), by + int(py * box_height / 350), s.button);
        }
        // Counts keys, not steps: the first six steps have one key each and bring the total to 7,
        // then "Right Enter" makes it 9, which the eighth step waits for.
        screens += keys_in(s.keys);
    }
    ASSERT_TRUE(wait_for_screens(shots, screens)) << "no screen after the last step";
    kill(pid, SIGTERM);
    // The launcher must have ended before its report and saved keys are read below.
    ASSERT_TRUE(test_support::wait_for_child(pid, std::chrono::seconds(30)).has_value());

    const auto keyed_shots = screenshots(dir / "keys_screens");
    const auto mouse_shots = screenshots(shots);
    // Either run may have taken further screenshots; only the first ones, up to the count the
    // steps account for, are compared.
    ASSERT_GE(mouse_shots.size(), screens);
    ASSERT_GE(keyed_shots.size(), screens);
    for (std::size_t i = 0; i < screens; ++i)
        EXPECT_TRUE(screen_check::screenshot(mouse_shots[i].string()).pixels ==
                    screen_check::screenshot(keyed_shots[i].string()).pixels)
            << mouse_shots[i].filename() << " differs from the keys' " << keyed_shots[i].filename();
    EXPECT_EQ(file_text(by_mouse / "test.dat"), file_text(by_keys / "test.dat")) << "the report";
    std::string mouse_saved = file_text(dir / "mouse_saved.txt");
    std::string keys_saved = file_text(dir / "keys_saved.txt");
    EXPECT_EQ(mouse_saved, keys_saved) << "the saved sessions";
    // Reached even when an EXPECT has failed; a failed ASSERT returns earlier and leaves the
    // directory in place.
    fs::remove_all(dir);
}

} // namespace
