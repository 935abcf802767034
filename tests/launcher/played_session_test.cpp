// Sessions played on the (fed) real keyboard or from scripts, saved with LAB_SAVE_KEYS and given
// back with LAB_REPLAY: the replay shows the same screens and saves the same keys again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "launcher_support.h"
#include "platform/session/key_script_text.h"
#include "support/child_wait.h"
#include "support/screen_check.h"

namespace {

using namespace launcher_test;

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> compiled(std::string_view text) {
    std::string bytes, message;
    EXPECT_TRUE(plat::compile_key_script(text, "inline", bytes, message)) << message;
    return {bytes.begin(), bytes.end()};
}

void write_script(const fs::path& path, std::string_view text) {
    auto bytes = compiled(text);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A real-keyboard feed: the records of the keys without a pause word.
void write_feed(const fs::path& path, std::string_view keys) {
    auto bytes = compiled("pause 0 " + std::string(keys));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()) + 2, std::streamsize(bytes.size() - 2));
}

// A lab directory of its own: the font and ramp beside the launcher's start directory (its C:\).
fs::path lab_directory(const fs::path& dir) {
    fs::create_directories(dir);
    put_font(dir);
    fs::create_symlink(fs::path(LAB_DIR) / "ramp", dir / "ramp");
    return dir;
}

struct run_result {
    int status = -1;
    std::string err;
};

// Runs the launcher headless in dir with the settings (a shell word list); LAB_SEED is unset
// unless the settings give it, so the seed comes from the time of day. A run that outlives two
// minutes is ended (status 124), so that a hung program cannot hold the test run.
run_result run_launcher(const fs::path& dir, const std::string& settings) {
    std::string command = "cd '" + dir.string() + "' && env -u LAB_SEED LAB_VIDEO=headless " +
                          "LAB_CLOCK=virtual " + settings + " timeout -k 5 120 '" +
                          (fs::path(LAB_DIR) / "launcher").string() + "' > out.txt 2> err.txt";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_text(dir / "err.txt")};
}

std::vector<fs::path> screenshots(const fs::path& dir) {
    std::vector<fs::path> shots;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    return shots;
}

// Every screenshot of the replay has the name of the original's and its pixels.
void expect_same_screens(const fs::path& original, const fs::path& replay) {
    auto first = screenshots(original), second = screenshots(replay);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].filename(), first[i].filename());
        auto a = screen_check::screenshot(first[i].string());
        auto b = screen_check::screenshot(second[i].string());
        ASSERT_GT(a.width, 0) << first[i];
        EXPECT_TRUE(screen_check::same_picture(b, a)) << second[i].filename();
    }
}

// The saved file with the number of every "# seed" line replaced by N, and the seeds found.
std::string with_seeds_named(const std::string& text, std::vector<std::uint64_t>& seeds) {
    std::string named;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        const std::string_view digits =
            line.starts_with("# seed ") ? line.substr(7) : std::string_view();
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
            seeds.push_back(std::stoull(std::string(digits)));
            line = "# seed N";
        }
        named.append(line);
        if (end < text.size()) named.push_back('\n');
        start = end + 1;
    }
    return named;
}

// The launcher keeps C:\ after a sum on the calculator, starts the free fall, runs one
// experiment there and leaves.
const char* const saved_session =
    "# The keys of a lab session, in the order its programs took them. LAB_REPLAY=<this file>\n"
    "# replays the session exactly; the seed lines give the random generator its seeds again.\n"
    "pause 300   # after every menu key of a replay\n"
    "# launcher, keys.dat\n"
    "F10\n"
    "# launcher, real keyboard\n"
    "\"2+3\" Enter\n"
    "Esc\n"
    "# launcher, keys.dat\n"
    "Esc\n"
    "# launcher, real keyboard\n"
    "F10\n"
    "# launcher, keys.dat\n"
    "Enter\n"
    "# ramp, keys1.dat\n"
    "Enter\n"
    "# seed N\n"
    "Enter\n"
    "Enter\n"
    "Esc\n"
    "# launcher, keys.dat\n"
    "Up Enter\n";

class PlayedSession : public ::testing::Test {
  protected:
    void SetUp() override { root = fresh_directory(); }
    fs::path root;
};

TEST_F(PlayedSession, SavedAndReplayedGivesTheSameScreensReportAndKeys) {
    struct way {
        const char* name;
        const char* input;
        const char* feed;
        const char* keys;  // keys.dat, when the launcher reads a script
        const char* keys1; // keys1.dat, likewise for ramp
    };
    const way ways[] = {
        {"keyboard", "LAB_INPUT=keyboard",
         "F10 \"2+3\" Enter Esc Esc F10 Enter Enter Enter Enter Esc Up Enter", nullptr, nullptr},
        {"scripts", "", "\"2+3\" Enter Esc F10", "pause 0 F10 Esc Enter Up Enter",
         "pause 0 Enter Enter Enter Esc"},
    };
    for (const way& w : ways) {
        SCOPED_TRACE(w.name);
        const fs::path played = lab_directory(root / w.name / "played");
        const fs::path replayed = lab_directory(root / w.name / "replayed");
        write_feed(root / w.name / "feed.keys", w.feed);
        if (w.keys) write_script(played / "keys.dat", w.keys);
        if (w.keys1) write_script(played / "keys1.dat", w.keys1);
        const fs::path saved = root / w.name / "played.txt";
        const fs::path saved_again = root / w.name / "replayed.txt";

        const auto before = std::time(nullptr);
        auto r =
            run_launcher(played, std::string(w.input) + " LAB_KEYBOARD='" +
                                     (root / w.name / "feed.keys").string() + "' LAB_SAVE_KEYS='" +
                                     saved.string() + "' LAB_SCREENSHOTS='" +
                                     (played / "screens").string() + "'");
        const auto after = std::time(nullptr);
        ASSERT_EQ(r.status, 0) << r.err;

        // The saved text: the keys as a person would write them, who took them, and the seed.
        std::vector<std::uint64_t> seeds;
        const std::string text = file_text(saved);
        EXPECT_EQ(with_seeds_named(text, seeds), saved_session);
        ASSERT_EQ(seeds.size(), 1u);
        EXPECT_GE(seeds[0], std::uint64_t(before)) << "the time of day the workbench started";
        EXPECT_LE(seeds[0], std::uint64_t(after));
        std::string bytes, decompiled, again, message;
        ASSERT_TRUE(plat::compile_key_script(text, "saved", bytes, message)) << message;
        ASSERT_TRUE(plat::decompile_key_script(bytes, "saved", decompiled, message)) << message;
        ASSERT_TRUE(plat::compile_key_script(decompiled, "again", again, message)) << message;
        EXPECT_EQ(again, bytes);

        // Given back in a lab directory without scripts or feed, and with another seed set.
        r = run_launcher(replayed, "LAB_SEED=1 LAB_REPLAY='" + saved.string() +
                                       "' LAB_SAVE_KEYS='" + saved_again.string() +
                                       "' LAB_SCREENSHOTS='" + (replayed / "screens").string() +
                                       "'");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        expect_same_screens(played / "screens", replayed / "screens");
        EXPECT_EQ(file_text(saved_again), text) << "the replay took the same keys and seed";
        EXPECT_EQ(fs::exists(played / "test.dat"), fs::exists(replayed / "test.dat"));
        EXPECT_EQ(file_text(played / "test.dat"), file_text(replayed / "test.dat")) << "the report";
    }
}

// Starts the launcher in dir in keyboard mode in a window (SDL's dummy driver) and returns its
// process id.
pid_t start_in_a_window(const fs::path& dir, const std::vector<std::string>& settings) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(dir.c_str()) != 0) _exit(120);
    unsetenv("LAB_SEED");
    for (const std::string& setting : settings)
        putenv(const_cast<char*>(setting.c_str()));
    std::freopen("err.txt", "w", stderr);
    const std::string launcher = (fs::path(LAB_DIR) / "launcher").string();
    execl(launcher.c_str(), launcher.c_str(), static_cast<char*>(nullptr));
    _exit(121);
}

TEST_F(PlayedSession, ASessionCutOffBySigtermReplaysUpToItsLastKey) {
    const fs::path played = lab_directory(root / "played");
    const fs::path replayed = lab_directory(root / "replayed");
    const fs::path saved = root / "played.txt";
    // Up to the experiment's start prompt, where ramp waits for a key that does not come.
    write_feed(root / "feed.keys", "Enter Enter Enter Enter Enter");
    // SDL's video start opens a D-Bus connection that libdbus keeps to the end of the process; in
    // a sanitized build that is not the launcher's leak.
    std::ofstream(root / "leaks.supp")
        << "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
    const std::vector<std::string> settings = {
        "LSAN_OPTIONS=print_suppressions=0:suppressions=" + (root / "leaks.supp").string(),
        "LAB_VIDEO=window",
        "LAB_CLOCK=virtual",
        "SDL_VIDEODRIVER=dummy",
        "LAB_INPUT=keyboard",
        "LAB_KEYBOARD=" + (root / "feed.keys").string(),
        "LAB_SAVE_KEYS=" + saved.string(),
        "LAB_SCREENSHOTS=" + (played / "screens").string(),
    };
    pid_t pid = start_in_a_window(played, settings);
    ASSERT_GT(pid, 0);
    // The screen before the sixth key is written just before the wait for it begins.
    const fs::path waiting = played / "screens" / "00006-ramp.png";
    int status = 0;
    bool ended_early = false;
    for (int tries = 0; tries < 6000; ++tries) {
        if (screen_check::screenshot(waiting.string()).width > 0) break;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended_early = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended_early) {
        std::string err = file_text(played / "err.txt");
        if (err.find("no window") != std::string::npos) GTEST_SKIP() << err;
        FAIL() << "the launcher ended before it waited: " << err;
    }
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    auto ended = test_support::wait_for_child(pid, std::chrono::seconds(30));
    ASSERT_TRUE(ended) << "SIGTERM did not end the session";
    ASSERT_TRUE(WIFEXITED(*ended));
    EXPECT_EQ(WEXITSTATUS(*ended), 2);
    EXPECT_EQ(file_text(played / "err.txt"),
              "keys1.dat: session closed after 2 keys\nkeys.dat: session closed after 3 keys\n");

    std::string message;
    auto script = plat::parse_key_script(file_text(saved), "saved", message);
    ASSERT_TRUE(script) << message;
    EXPECT_EQ(script->keys.size(), 5u) << "every key taken before the signal";

    auto r = run_launcher(replayed, "LAB_REPLAY='" + saved.string() + "' LAB_SCREENSHOTS='" +
                                        (replayed / "screens").string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, saved.string() +
                         ": the saved session ended after 5 keys\nkeys.dat: session closed after 3 "
                         "keys\n");
    expect_same_screens(played / "screens", replayed / "screens");
}

// The horizontal plane played by hand: the launcher's keys, then the whole lesson keys3.txt and
// the launcher's Esc, all typed on the (fed) keyboard. level takes every key from the keyboard,
// its report is the lesson's (the values typed, whatever the seed), and the saved session replays
// with the same screens and the same report.
TEST_F(PlayedSession, TheHorizontalPlaneByHandInKeyboardMode) {
    const fs::path played = lab_directory(root / "played");
    const fs::path replayed = lab_directory(root / "replayed");
    for (const fs::path& dir : {played, replayed})
        fs::create_symlink(fs::path(LAB_DIR) / "level", dir / "level");
    std::string lesson = file_text(fs::path(TEST_DATA_DIR) / ".." / ".." / "data" / "keys3.txt");
    const std::size_t pause = lesson.find("\npause 300\n");
    ASSERT_NE(pause, std::string::npos);
    lesson.erase(pause, 10);
    write_feed(root / "feed.keys", "Enter Enter Down Down Down Enter\n" + lesson + "\nEsc");
    const fs::path saved = root / "played.txt";
    auto r =
        run_launcher(played, "LAB_INPUT=keyboard LAB_KEYBOARD='" + (root / "feed.keys").string() +
                                 "' LAB_SAVE_KEYS='" + saved.string() + "' LAB_SCREENSHOTS='" +
                                 (played / "screens").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string report = file_text(fs::path(TEST_DATA_DIR) / ".." / "works" /
                                         "horizontal_plane" / "report_horizontal_plane_lesson.dat");
    EXPECT_EQ(file_text(played / "test.dat"), report);
    const std::string text = file_text(saved);
    // Saved under the name of the script whose place the keyboard took: there is no keys3.dat.
    EXPECT_NE(text.find("# level, keys3.dat\nEnter\nDown Enter\nDown Enter\n"), std::string::npos)
        << text;
    EXPECT_FALSE(fs::exists(played / "keys3.dat"));

    r = run_launcher(replayed, "LAB_REPLAY='" + saved.string() + "' LAB_SCREENSHOTS='" +
                                   (replayed / "screens").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    expect_same_screens(played / "screens", replayed / "screens");
    EXPECT_EQ(file_text(replayed / "test.dat"), report);
}

} // namespace
