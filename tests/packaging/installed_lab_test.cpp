// The installed lab as a user meets it: `cmake --install` into a prefix of the test's own, the
// user's command run headless with a lab directory of its own, and the Debian package.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/raster/capture.h"
#include "platform/raster/cp866.h"
#include "support/child_wait.h"
#include "support/csv_reader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

struct outcome {
    int status = -1; // -1 when it did not end by itself within the bound
    std::string out;
    std::string err;
};

// Runs the program with these arguments, never through a shell, its environment this test's with
// `settings` set (an empty value unsets the variable), its output kept.
outcome run(const fs::path& dir, const std::vector<std::string>& words,
            const std::map<std::string, std::string>& settings = {}) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : settings)
        if (value.empty())
            env.erase(name);
        else
            env[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : env)
        entries.push_back(name + "=" + value);
    std::vector<char*> envp, argv;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = words;
    for (std::string& word : args)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const fs::path out = dir / "run.out", err = dir / "run.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    outcome o;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        o.err = "cannot start " + words[0];
        return o;
    }
    const std::optional<int> status = test_support::wait_for_child(pid, std::chrono::minutes(4));
    if (status && WIFEXITED(*status)) o.status = WEXITSTATUS(*status);
    o.out = read_bytes(out);
    o.err = read_bytes(err);
    return o;
}

// Every file and link under the directory, as paths relative to it.
std::set<std::string> tree(const fs::path& dir) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (!entry.is_directory() || entry.is_symlink())
            paths.insert(fs::relative(entry.path(), dir).string());
    return paths;
}

const std::set<std::string> installed_files = {
    "bin/mechlab",
    "bin/mechlab-keyscript",
    "libexec/mechlab/launcher",
    "libexec/mechlab/ramp",
    "libexec/mechlab/level",
    "libexec/mechlab/impact",
    "libexec/mechlab/fluid",
    "libexec/mechlab/swing",
    "libexec/mechlab/lab_window.so",
    "libexec/mechlab/lab_pictures.so",
    "share/mechlab/russ.fon",
    "share/mechlab/keys.dat",
    "share/mechlab/keys1.dat",
    "share/mechlab/keys2.dat",
    "share/mechlab/keys3.dat",
    "share/mechlab/keys4.dat",
    "share/mechlab/keys5.dat",
    "share/mechlab/keys6.dat",
    "share/mechlab/keys7.dat",
    "share/mechlab/lesson/keys.txt",
    "share/mechlab/lesson/keys1.txt",
    "share/mechlab/lesson/keys2.txt",
    "share/mechlab/lesson/keys3.txt",
    "share/mechlab/lesson/keys4.txt",
    "share/mechlab/lesson/keys5.txt",
    "share/mechlab/lesson/keys6.txt",
    "share/mechlab/lesson/keys7.txt",
    "share/applications/mechlab.desktop",
    "share/icons/hicolor/32x32/apps/mechlab.png",
    "share/icons/hicolor/64x64/apps/mechlab.png",
    "share/icons/hicolor/128x128/apps/mechlab.png",
    "share/icons/hicolor/256x256/apps/mechlab.png",
    "share/man/man1/mechlab.1.gz",
    "share/man/man1/mechlab-keyscript.1.gz",
    "share/doc/mechlab/README.md",
    "share/doc/mechlab/copyright",
    "share/doc/mechlab/changelog.gz",
};

// The guide's pages and pictures, as the build made them, under share/doc/mechlab/guide/.
std::set<std::string> guide_files() {
    std::set<std::string> files;
    for (const std::string& file : tree(BUILD_DIR "/guide"))
        files.insert("share/doc/mechlab/guide/" + file);
    return files;
}

// Everything the install lays out: the fixed files and the guide.
std::set<std::string> everything_installed() {
    std::set<std::string> files = installed_files;
    files.merge(guide_files());
    return files;
}

// The files copied into every new lab directory.
const char* const lab_copies[] = {"russ.fon",  "keys.dat",  "keys1.dat", "keys2.dat", "keys3.dat",
                                  "keys4.dat", "keys5.dat", "keys6.dat", "keys7.dat"};

class InstalledLab : public ::testing::Test {
  protected:
    // A directory of the running test's own, emptied, with the build installed in prefix/.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::absolute(fs::path("installed") / info->name());
        fs::remove_all(root);
        fs::create_directories(root);
        prefix = root / "prefix";
        const outcome installed =
            run(root, {CMAKE_PROGRAM, "--install", BUILD_DIR, "--prefix", prefix.string()});
        ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
        mechlab = (prefix / "bin" / "mechlab").string();
    }

    // The user's command, headless, with a home and data directory of the test's own.
    outcome user_runs(const std::vector<std::string>& arguments,
                      std::map<std::string, std::string> settings = {}) {
        settings.emplace("HOME", (root / "home").string());
        settings.emplace("XDG_DATA_HOME", (root / "data").string());
        settings.emplace("LAB_VIDEO", "headless");
        settings.emplace("LAB_SEED", "4711");
        std::vector<std::string> words = {mechlab};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return run(root, words, settings);
    }

    fs::path root, prefix;
    std::string mechlab;
};

TEST_F(InstalledLab, LaysOutTheUsualTreeWithAValidMenuEntryAndTheIcons) {
    EXPECT_EQ(tree(prefix), everything_installed());
    for (const char* name : lab_copies)
        EXPECT_EQ(read_bytes(prefix / "share/mechlab" / name), read_bytes(fs::path(LAB_DIR) / name))
            << name;

    const outcome valid = run(
        root, {"desktop-file-validate", (prefix / "share/applications/mechlab.desktop").string()});
    EXPECT_EQ(valid.status, 0) << "desktop-file-validate (desktop-file-utils): " << valid.out
                               << valid.err;
    // The window's class links it to the entry (see the window module).
    const std::string entry = read_bytes(prefix / "share/applications/mechlab.desktop");
    for (const char* line : {"\nName=Механическая лаборатория\n", "\nIcon=mechlab\n",
                             "\nStartupWMClass=mechlab\n", "\nExec=mechlab\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line << entry;

    // The icons are square at their sizes; the largest is the drawn screen itself, pixel for
    // pixel: the blue menu bar, the white panel, the red ball on the brown plane.
    for (int size : {32, 64, 128, 256}) {
        const std::string png =
            read_bytes(prefix / "share/icons/hicolor" /
                       (std::to_string(size) + "x" + std::to_string(size)) / "apps/mechlab.png");
        ASSERT_GE(png.size(), 24u) << size;
        auto word = [&](std::size_t at) {
            return std::uint32_t(std::uint8_t(png[at])) << 24 |
                   std::uint32_t(std::uint8_t(png[at + 1])) << 16 |
                   std::uint32_t(std::uint8_t(png[at + 2])) << 8 | std::uint8_t(png[at + 3]);
        };
        EXPECT_EQ(word(16), std::uint32_t(size)) << "width of the " << size << " icon";
        EXPECT_EQ(word(20), std::uint32_t(size)) << "height of the " << size << " icon";
    }
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(plat::read_png((prefix / "share/icons/hicolor/256x256/apps/mechlab.png").string(),
                               pixels, width, height));
    ASSERT_EQ(width, 256);
    const struct {
        int x, y, colour;
    } expected[] = {{4, 4, 1},     {20, 20, 15}, {200, 70, 15}, {112, 158, 12},
                    {200, 220, 6}, {8, 100, 9},  {28, 64, 4},   {2, 120, 7}};
    for (const auto& pixel : expected)
        EXPECT_EQ(int(pixels[std::size_t(pixel.y) * 256 + pixel.x]), pixel.colour)
            << "at " << pixel.x << "," << pixel.y;
}

// The programs use the system's libpng, zlib and giflib, as the distribution ships them: none of
// the installed programs (their symbols kept, as `cmake --install` leaves them) defines a
// function of these libraries.
TEST_F(InstalledLab, NoInstalledProgramHoldsACopyOfALibrary) {
    const char* const library_prefixes[] = {"png_", "deflate", "inflate", "adler32", "crc32",
                                            "zlib", "EGif",    "DGif",    "Gif"};
    for (const std::string& file : installed_files) {
        if (!file.starts_with("bin/") && !file.starts_with("libexec/")) continue;
        const outcome symbols =
            run(root, {"nm", "--defined-only", "--format=just-symbols", (prefix / file).string()});
        ASSERT_EQ(symbols.status, 0) << file << ": " << symbols.err;
        ASSERT_FALSE(symbols.out.empty()) << file << " has no symbols to look at";
        std::size_t start = 0;
        while (start < symbols.out.size()) {
            std::size_t end = symbols.out.find('\n', start);
            if (end == std::string::npos) end = symbols.out.size();
            const std::string symbol = symbols.out.substr(start, end - start);
            start = end + 1;
            for (const char* library : library_prefixes)
                EXPECT_FALSE(symbol.starts_with(library)) << file << " defines " << symbol;
        }
    }
}

// The reports the default lesson moves to reports.dat, in the menu's order of its works: each is
// the one its program's own test of its script expects; the last work's stays in test.dat.
std::string lesson_reports() {
    const fs::path tests = fs::path(TEST_DATA_DIR).parent_path();
    std::string reports;
    for (const char* fixture :
         {"launcher/report_free_fall_lesson.dat", "level/report_hooke_lesson.dat",
          "ramp/report_inclined_plane_lesson.dat",
          "works/horizontal_plane/report_horizontal_plane_lesson.dat",
          "works/impact/report_impact_lesson.dat", "works/fluid/report_fluid_lesson.dat"})
        reports += read_bytes(tests / fixture);
    return reports;
}

// The default lesson in the default lab directory: the first run lays the directory out and leaves
// the report; a second run replaces nothing the user has there.
TEST_F(InstalledLab, LessonLaysOutTheLabDirectoryAndASecondRunKeepsTheUsersFiles) {
    const fs::path lab = root / "data" / "mechlab";
    std::error_code error;
    const outcome first = user_runs({"--lesson"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, "The lab directory: " + lab.string() + "\n");

    for (const char* name : lab_copies)
        EXPECT_EQ(read_bytes(lab / name), read_bytes(prefix / "share/mechlab" / name)) << name;
    // Data only: the launcher starts ramp from beside itself, so nothing of the package is linked
    // here and nothing is left dangling when it is removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(lab / "ramp")));
    for (const auto& entry : fs::recursive_directory_iterator(lab))
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
    EXPECT_TRUE(fs::is_directory(lab / "sessions"));
    // The session's data is exported into the lab directory's export/.
    for (const char* name :
         {"points.csv", "intervals.csv", "fits.csv", "results.csv", "report.txt"})
        EXPECT_GT(fs::file_size(lab / "export" / name, error), 0u) << name;
    // Each of the lesson's works went to reports.dat when the next one was handed off; the
    // pendulum's report is the newest, in test.dat.
    EXPECT_EQ(read_bytes(lab / "reports.dat"), lesson_reports());
    const std::string report = read_bytes(lab / "test.dat");
    EXPECT_EQ(report.rfind(" КОЛЕБАНИЯ МАТЕМАТИЧЕСКОГО МАЯТНИКА"_cp.view(), 0), 0u)
        << plat::cp866_to_utf8(report);
    EXPECT_NE(report.find("Число проведенных экспериментов 1"_cp.view()), std::string::npos)
        << plat::cp866_to_utf8(report);

    // What the user made or changed between the runs.
    const std::map<std::string, std::string> users = {
        {"my_lesson.txt", "pause 0 Enter Enter Esc\n"},
        {"notes.txt", "measured by hand"},
        {"sessions/session-20250314-101500.txt", "pause 300\nEnter\n"},
    };
    for (const auto& [name, bytes] : users)
        write_bytes(lab / name, bytes);
    const std::string earlier_reports = read_bytes(lab / "reports.dat");
    const std::set<std::string> before = tree(lab);

    // LAB_EXPORT names another place for the export.
    const std::string exported = read_bytes(lab / "export" / "points.csv");
    const fs::path elsewhere = root / "my export";
    const outcome second = user_runs({"--lesson"}, {{"LAB_EXPORT", elsewhere.string()}});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(read_bytes(lab / "export" / "points.csv"), exported);
    EXPECT_GT(fs::file_size(elsewhere / "points.csv", error), 0u);
    for (const auto& [name, bytes] : users)
        EXPECT_EQ(read_bytes(lab / name), bytes) << name;
    // The reports of both runs are kept: the first run's newest went to reports.dat first.
    EXPECT_EQ(read_bytes(lab / "reports.dat"), earlier_reports + report + earlier_reports);
    EXPECT_EQ(read_bytes(lab / "test.dat"), report);
    for (const std::string& path : before)
        EXPECT_TRUE(fs::exists(fs::symlink_status(lab / path))) << path;
}

// A typed value as far as a student reading the coefficient window can be off: the window shows
// three digits, and the value is typed with the decimals it has.
bool typed_as_shown(const std::string& typed, double from_window) {
    const auto point = typed.find('.');
    const int decimals = point == std::string::npos ? 0 : int(typed.size() - point - 1);
    return std::fabs(std::stod(typed) - from_window) <=
           0.5 * std::pow(10.0, -decimals) + 0.005 * std::fabs(from_window);
}

// The lesson from the desktop menu's action, whose caller sets no seed: every value its scripts
// type into the memory buffer is the one its coefficient windows show, as the data export has
// both (the value from the last fit of its graph in the same experiment, as README's lesson tells
// how each is read off).
TEST_F(InstalledLab, TheLessonWithoutASeedTypesTheValuesItsFitsShow) {
    const fs::path lab = root / "data" / "mechlab";
    const fs::path exported = root / "export";
    const outcome o =
        user_runs({"--lesson"}, {{"LAB_SEED", ""}, {"LAB_EXPORT", exported.string()}});
    ASSERT_EQ(o.status, 0) << o.err;
    using test_support::read_csv;
    const auto points = read_csv(read_bytes(exported / "points.csv"));
    const auto fits = read_csv(read_bytes(exported / "fits.csv"));
    const auto results = read_csv(read_bytes(exported / "results.csv"));
    const auto pendulum = read_csv(read_bytes(exported / "pendulum.csv"));
    const auto plane = read_csv(read_bytes(exported / "points_horizontal_plane.csv"));
    const auto springs = read_csv(read_bytes(exported / "hooke_points.csv"));
    ASSERT_EQ(results.size(), 74u) << "73 rows of typed values";
    // (session, experiment): the work, the angle and the first body's mass.
    struct measured {
        std::string work;
        double angle = 0, mass = 0;
    };
    std::map<std::pair<std::string, std::string>, measured> experiments;
    for (std::size_t i = points.size() - 1; i >= 1; --i)
        experiments[{points[i][0], points[i][1]}] = {
            points[i][2], points[i][5].empty() ? 0.0 : std::stod(points[i][5]),
            std::stod(points[i][4])};
    for (std::size_t i = 1; i < plane.size(); ++i)
        experiments[{plane[i][0], plane[i][1]}] = {plane[i][2], 0, std::stod(plane[i][4])};
    for (std::size_t i = 1; i < springs.size(); ++i)
        experiments[{springs[i][0], springs[i][1]}] = {"hooke", 0, std::stod(springs[i][6])};
    // The pendulum's length and amplitude of each experiment.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> swings;
    for (std::size_t i = 1; i < pendulum.size(); ++i)
        swings[{pendulum[i][0], pendulum[i][1]}] = {std::stod(pendulum[i][2]),
                                                    std::stod(pendulum[i][3])};
    // The graph each results table is read off, and for the collision which of the experiment's
    // fits of it: ball 1 before the impact, ball 1 after it, ball 2 after it.
    const std::map<std::string, std::pair<std::string, std::size_t>> graph_of = {
        {"displacement", {"displacement", 0}}, {"velocity", {"velocity", 0}},
        {"friction", {"energy", 0}},           {"v1", {"displacement", 1}},
        {"u1", {"displacement", 2}},           {"u2", {"displacement", 3}}};
    const double pi = 3.14159265358979323846;
    for (std::size_t i = 1; i < results.size(); ++i) {
        const auto& row = results[i];
        SCOPED_TRACE(row[0] + " experiment " + row[1] + " " + row[3]);
        const auto& [work, angle, mass] = experiments.at({row[0], row[1]});
        const auto& [graph, nth] = graph_of.at(row[3]);
        std::vector<double> c;
        std::size_t found = 0;
        for (std::size_t f = 1; f < fits.size(); ++f)
            if (fits[f][0] == row[0] && fits[f][1] == row[1] && fits[f][3] == graph &&
                (nth == 0 || ++found == nth)) {
                c.clear();
                for (int k = 5; k <= 8; ++k)
                    c.push_back(
                        fits[f][std::size_t(k)].empty() ? 0.0 : std::stod(fits[f][std::size_t(k)]));
                if (nth != 0) break;
            }
        ASSERT_EQ(c.size(), 4u) << "no fit of the graph in this experiment";
        const double phi = angle * 0.017453292519943295;
        if (work == "free_fall" && row[3] == "displacement") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " V0 = h1 = " << c[1];
            EXPECT_TRUE(typed_as_shown(row[6], -2 * c[2])) << row[6] << " g = 2 h2, h2 = " << c[2];
        } else if (work == "free_fall") {
            EXPECT_TRUE(typed_as_shown(row[5], c[0])) << row[5] << " V0 = v0 = " << c[0];
            EXPECT_TRUE(typed_as_shown(row[6], -c[1])) << row[6] << " g = v1, v1 = " << c[1];
        } else if (work == "rolling" && row[3] == "displacement") {
            EXPECT_TRUE(typed_as_shown(row[5], 2 * c[2])) << row[5] << " a = 2 h2, h2 = " << c[2];
        } else if (work == "rolling") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " a = v1 = " << c[1];
        } else if (work == "sliding" && row[3] == "displacement") {
            const double mu = std::tan(phi) - 2 * c[2] / (9.8 * std::cos(phi));
            EXPECT_TRUE(typed_as_shown(row[5], mu)) << row[5] << " mu from h2 = " << c[2];
        } else if (work == "sliding") {
            EXPECT_TRUE(typed_as_shown(row[5], std::fabs(c[1])))
                << row[5] << " F = |e1| = " << c[1];
        } else if (work == "hooke" && row[3] == "displacement") {
            EXPECT_TRUE(typed_as_shown(row[5], 1 / c[1])) << row[5] << " k = 1/h1, h1 = " << c[1];
        } else if (work == "hooke" && row[3] == "velocity") {
            EXPECT_TRUE(typed_as_shown(row[5], c[0])) << row[5] << " k = v0 = " << c[0];
        } else if (work == "hooke") {
            EXPECT_TRUE(typed_as_shown(row[5], 2 * c[2])) << row[5] << " k = 2 e2, e2 = " << c[2];
        } else if (work == "horizontal_plane" && row[3] == "displacement") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " V0 = h1 = " << c[1];
            EXPECT_TRUE(typed_as_shown(row[6], -2 * c[2] / 9.8)) << row[6] << " h2 = " << c[2];
        } else if (work == "horizontal_plane" && row[3] == "velocity") {
            EXPECT_TRUE(typed_as_shown(row[5], c[0])) << row[5] << " V0 = v0 = " << c[0];
            EXPECT_TRUE(typed_as_shown(row[6], -c[1] / 9.8)) << row[6] << " v1 = " << c[1];
        } else if (work == "horizontal_plane") {
            EXPECT_TRUE(typed_as_shown(row[5], std::fabs(c[1])))
                << row[5] << " F = |e1| = " << c[1];
        } else if (work == "impact") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " the velocity h1 = " << c[1];
        } else if (work == "fluid" && row[3] != "friction") {
            const double v = row[3] == "displacement" ? c[1] : c[0];
            EXPECT_TRUE(typed_as_shown(row[5], v)) << row[5] << " the velocity " << v;
            // eta = 2·r²·(ρш − ρж)·g / (9·v) of the typed v, steel in glycerine or in motor oil.
            const double r = std::cbrt(3 * mass / (4 * pi * 7800));
            bool reckoned = false;
            for (const double lighter : {1260.0, 880.0})
                reckoned = reckoned || typed_as_shown(row[6], 2 * r * r * (7800 - lighter) * 9.8 /
                                                                  (9 * std::stod(row[5])));
            EXPECT_TRUE(reckoned) << row[6] << " eta of v = " << row[5] << ", r = " << r;
        } else if (work == "fluid") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " F = e1 = " << c[1];
        } else if (work == "pendulum" && row[3] == "displacement") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " T = " << c[1];
            const auto [length, amplitude] = swings.at({row[0], row[1]});
            const double t = std::stod(row[5]), a = amplitude * pi / 180;
            const double g = 4 * pi * pi * length / (t * t) *
                             std::pow(1 + a * a / 16 + 11 * std::pow(a, 4) / 3072, 2);
            EXPECT_TRUE(typed_as_shown(row[6], g)) << row[6] << " g of T = " << row[5];
        } else if (work == "pendulum") {
            EXPECT_TRUE(typed_as_shown(row[5], c[0])) << row[5] << " W = " << c[0];
        } else {
            ADD_FAILURE() << "a work without its rule: " << work;
        }
    }
    EXPECT_EQ(read_bytes(lab / "reports.dat"), lesson_reports());
    EXPECT_EQ(read_bytes(lab / "test.dat"),
              read_bytes(fs::path(TEST_DATA_DIR) / "../works/swing/report_swing_lesson.dat"));
}

// The installed launcher starts the horizontal plane from row 4 of its menu (a keys.dat of the
// user's own in the lab directory, which plays rows 1 to 3 first, so the work draws the seeds it
// draws in the default lesson) in the installed level, which plays the shipped keys3.dat:
// its report is the lesson's, and every value it types is the one its coefficient windows show,
// as the data export has both (V0 = h1, mu = -2 h2 / g; V0 = v0, mu = -v1 / g; F = |e1|).
TEST_F(InstalledLab, TheHorizontalPlaneFromRowFourTypesTheValuesItsFitsShow) {
    const fs::path lab = root / "data" / "mechlab";
    fs::create_directories(lab);
    write_bytes(root / "row4.txt",
                "pause 0 Enter Enter Enter Down Enter Down Enter Down Enter Esc\n");
    const outcome compiled = run(root, {(prefix / "bin" / "mechlab-keyscript").string(), "compile",
                                        (root / "row4.txt").string(), (lab / "keys.dat").string()});
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    const fs::path exported = root / "export";
    const outcome o = user_runs({"--lesson"}, {{"LAB_EXPORT", exported.string()}});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(read_bytes(lab / "test.dat"),
              read_bytes(fs::path(TEST_DATA_DIR) /
                         "../works/horizontal_plane/report_horizontal_plane_lesson.dat"));

    using test_support::read_csv;
    const auto points = read_csv(read_bytes(exported / "points_horizontal_plane.csv"));
    EXPECT_EQ(points.size(), 1u + 3 * 8);
    const auto fits = read_csv(read_bytes(exported / "fits.csv"));
    auto results = read_csv(read_bytes(exported / "results.csv"));
    ASSERT_GT(points.size(), 1u);
    const std::string session = points[1][0];
    std::erase_if(results,
                  [&](const auto& row) { return row[0] != "session" && row[0] != session; });
    ASSERT_EQ(results.size(), 1u + 3 * 3) << "three rows of three tables typed";
    const std::map<std::string, std::string> graph_of = {
        {"displacement", "displacement"}, {"velocity", "velocity"}, {"friction", "energy"}};
    for (std::size_t i = 1; i < results.size(); ++i) {
        const auto& row = results[i];
        SCOPED_TRACE("experiment " + row[1] + " " + row[3]);
        std::vector<double> c;
        for (std::size_t f = 1; f < fits.size(); ++f)
            if (fits[f][0] == session && fits[f][1] == row[1] &&
                fits[f][3] == graph_of.at(row[3])) {
                c.clear();
                for (int k = 5; k <= 8; ++k)
                    c.push_back(
                        fits[f][std::size_t(k)].empty() ? 0.0 : std::stod(fits[f][std::size_t(k)]));
            }
        ASSERT_EQ(c.size(), 4u) << "no fit of the graph in this experiment";
        if (row[3] == "displacement") {
            EXPECT_TRUE(typed_as_shown(row[5], c[1])) << row[5] << " V0 = h1 = " << c[1];
            EXPECT_TRUE(typed_as_shown(row[6], -2 * c[2] / 9.8)) << row[6] << " h2 = " << c[2];
        } else if (row[3] == "velocity") {
            EXPECT_TRUE(typed_as_shown(row[5], c[0])) << row[5] << " V0 = v0 = " << c[0];
            EXPECT_TRUE(typed_as_shown(row[6], -c[1] / 9.8)) << row[6] << " v1 = " << c[1];
        } else {
            EXPECT_TRUE(typed_as_shown(row[5], std::fabs(c[1])))
                << row[5] << " F = |e1| = " << c[1];
        }
    }
}

// The launcher of the installation starts a sibling work's program from beside itself on its row
// of the menu: the work's lesson, copied into the lab directory, plays it to its end and leaves
// the report the work's own tests know.
TEST_F(InstalledLab, TheSiblingWorksRowsPlayTheirLessonsFromTheInstallation) {
    const struct {
        const char* work;
        int downs; // from the menu's first row
        const char* lesson;
        const char* report;
    } works[] = {
        {"Hooke's law", 1, "keys4.dat", "../level/report_hooke_lesson.dat"},
        {"the horizontal plane", 3, "keys3.dat",
         "../works/horizontal_plane/report_horizontal_plane_lesson.dat"},
        {"the viscous liquid", 5, "keys6.dat", "../works/fluid/report_fluid_lesson.dat"},
        {"the pendulum", 6, "keys7.dat", "../works/swing/report_swing_lesson.dat"},
    };
    const std::string enter("\x1c\0\x0d\0", 4), down("\x50\0\0\0", 4), esc("\x01\0\x1b\0", 4);
    for (const auto& w : works) {
        SCOPED_TRACE(w.work);
        const fs::path lab = root / "data" / "mechlab";
        fs::remove_all(lab);
        fs::create_directories(lab);
        std::string keys = std::string(2, '\0') + enter + enter;
        for (int i = 0; i < w.downs; ++i)
            keys += down;
        write_bytes(lab / "keys.dat", keys + enter + esc);
        const outcome o = user_runs({"--lesson"});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(read_bytes(lab / w.lesson), read_bytes(fs::path(LAB_DIR) / w.lesson));
        EXPECT_EQ(read_bytes(lab / "test.dat"), read_bytes(fs::path(TEST_DATA_DIR) / w.report));
    }
}

// By hand, in a lab directory named on the command line whose name a shell would take apart: the
// keys come from the keyboard (headless, a key feed) and each session is saved under the lab
// directory, a second one beside the first.
TEST_F(InstalledLab, SessionsByHandAreSavedInTheNamedLabDirectory) {
    const fs::path lab = root / "my lab 'one' $(touch pwned) ; touch pwned2";
    // Enter keeps C:\ as the working directory, Enter takes "Нет", Esc leaves the menu.
    const fs::path feed = root / "feed.dat";
    write_bytes(feed, std::string("\x1c\0\x0d\0\x1c\0\x0d\0\x01\0\x1b\0", 12));
    // The link to ramp that an older installation laid, leading nowhere since, is removed.
    fs::create_directories(lab);
    fs::create_symlink(root / "gone" / "lib" / "mechlab" / "ramp", lab / "ramp");
    // A lesson of the user's own is kept; the other scripts are added.
    const std::string users_keys("\x2c\x01\x1c\0\x0d\0", 6);
    write_bytes(lab / "keys.dat", users_keys);

    std::vector<fs::path> saved;
    for (int run_number = 0; run_number < 2; ++run_number) {
        const outcome o = user_runs({lab.string()}, {{"LAB_KEYBOARD", feed.string()}});
        ASSERT_EQ(o.status, 0) << o.err;
        std::vector<fs::path> now;
        for (const auto& entry : fs::directory_iterator(lab / "sessions"))
            now.push_back(entry.path());
        ASSERT_EQ(now.size(), saved.size() + 1) << o.out;
        for (const fs::path& file : now)
            if (std::find(saved.begin(), saved.end(), file) == saved.end()) saved.push_back(file);
        EXPECT_NE(o.out.find("This session's keys are saved as " + saved.back().string() + "\n"),
                  std::string::npos)
            << o.out;
    }
    EXPECT_NE(saved[0], saved[1]);
    for (const fs::path& file : saved) {
        const std::string keys = read_bytes(file);
        // Esc is the feed's: the lab directory's keys.dat would have gone on to the free fall.
        EXPECT_NE(keys.find("# launcher, keys.dat\nEnter\nEnter\nEsc\n"), std::string::npos)
            << file << ":\n"
            << keys;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(lab / "ramp")));
    EXPECT_EQ(read_bytes(lab / "keys.dat"), users_keys);
    for (const char* name : {"russ.fon", "keys1.dat", "keys2.dat", "keys3.dat", "keys4.dat",
                             "keys5.dat", "keys6.dat", "keys7.dat"})
        EXPECT_EQ(read_bytes(lab / name), read_bytes(prefix / "share/mechlab" / name)) << name;
    EXPECT_FALSE(fs::exists(root / "pwned"));
    EXPECT_FALSE(fs::exists(root / "pwned2"));
    EXPECT_FALSE(fs::exists(root / "data"));
}

// A session played by hand, replayed with --replay in a lab directory of its own: the replay shows
// the screens the session showed, byte for byte, and saves no keys of its own.
TEST_F(InstalledLab, ReplayPlaysASavedSessionAgain) {
    const fs::path feed = root / "feed.dat";
    // Enter keeps C:\ as the working directory, Enter takes "Нет", Esc leaves the menu.
    write_bytes(feed, std::string("\x1c\0\x0d\0\x1c\0\x0d\0\x01\0\x1b\0", 12));
    const fs::path played = root / "played";
    const outcome by_hand =
        user_runs({played.string()},
                  {{"LAB_KEYBOARD", feed.string()}, {"LAB_SCREENSHOTS", (root / "hand").string()}});
    ASSERT_EQ(by_hand.status, 0) << by_hand.err;
    ASSERT_EQ(std::distance(fs::directory_iterator(played / "sessions"), {}), 1);
    const fs::path saved = fs::directory_iterator(played / "sessions")->path();

    const outcome replayed = user_runs({"--replay", saved.string(), (root / "replayed").string()},
                                       {{"LAB_SCREENSHOTS", (root / "replay").string()}});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.err, "");
    EXPECT_NE(replayed.out.find("Replaying the session " + saved.string() + "\n"),
              std::string::npos)
        << replayed.out;
    const std::set<std::string> screens = tree(root / "hand");
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(tree(root / "replay"), screens);
    for (const std::string& screen : screens)
        EXPECT_EQ(read_bytes(root / "replay" / screen), read_bytes(root / "hand" / screen))
            << screen;
    EXPECT_TRUE(fs::is_empty(root / "replayed" / "sessions")) << "a replay saves no keys";
}

// Every way the command refuses to start: the status, one line on standard error, and no lab
// directory made.
TEST_F(InstalledLab, RefusesBadCommandLinesAndSessionsByHandWithoutADisplay) {
    write_bytes(root / "a file", "not a directory");
    const struct {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> settings;
        int status;
        std::string error_start;
    } cases[] = {
        {{"--bogus"}, {}, 2, "mechlab: unknown option --bogus"},
        {{"one", "two"}, {}, 2, "mechlab: more than one lab directory"},
        {{""}, {}, 2, "mechlab: the lab directory is an empty name"},
        {{"--lesson"},
         {{"XDG_DATA_HOME", "relative"}, {"HOME", "also-relative"}},
         2,
         "mechlab: neither XDG_DATA_HOME nor HOME"},
        {{},
         {{"LAB_VIDEO", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         2,
         "mechlab: no display for the lab's window"},
        {{"--replay"}, {}, 2, "mechlab: --replay names no saved session"},
        {{"--replay", (root / "nowhere.txt").string()},
         {},
         2,
         "mechlab: cannot replay " + (root / "nowhere.txt").string() + ": there is no such file"},
        {{"--replay", root.string()},
         {},
         2,
         "mechlab: cannot replay " + root.string() + ": it is not a file"},
        {{"--lesson", (root / "a file" / "lab").string()},
         {},
         1,
         "mechlab: cannot make the lab directory"},
    };
    for (const auto& c : cases) {
        const outcome o = user_runs(c.arguments, c.settings);
        EXPECT_EQ(o.status, c.status) << c.error_start;
        EXPECT_EQ(o.err.rfind(c.error_start, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
    EXPECT_FALSE(fs::exists(root / "data"));
    EXPECT_FALSE(fs::exists(root / "home"));

    const outcome help = user_runs({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: mechlab [--lesson] [LAB-DIRECTORY]\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

// The guide: a page for every chapter with every picture, named in the menu entry's actions and
// opened by `mechlab --guide` with xdg-open where there is a display, its path said where not.
TEST_F(InstalledLab, TheGuideIsInstalledAndTheCommandAndTheMenuOpenIt) {
    const fs::path guide = prefix / "share/doc/mechlab/guide";
    for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "../../docs/guide")) {
        if (entry.path().extension() != ".md") continue;
        EXPECT_TRUE(fs::is_regular_file(guide / entry.path().filename().replace_extension(".html")))
            << entry.path();
    }
    for (const auto& entry :
         fs::directory_iterator(fs::path(TEST_DATA_DIR) / "../../docs/guide/img"))
        EXPECT_EQ(read_bytes(guide / "img" / entry.path().filename()), read_bytes(entry.path()))
            << entry.path();

    const std::string desktop = read_bytes(prefix / "share/applications/mechlab.desktop");
    EXPECT_NE(desktop.find("\nActions=lesson;guide;\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\n[Desktop Action guide]\nName=Руководство\nExec=mechlab --guide\n"),
              std::string::npos)
        << desktop;

    const std::string page = (guide / "index.html").string();
    const outcome told = user_runs({"--guide"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(told.status, 0) << told.err;
    EXPECT_EQ(told.out, "The guide: " + page +
                            "\nOpen it in a browser (there is no display here to open it on).\n");
    EXPECT_EQ(told.err, "");

    // A stand-in for the desktop's xdg-open notes what it was asked to open.
    const fs::path stub = root / "stub";
    fs::create_directories(stub);
    write_bytes(stub / "xdg-open",
                "#!/bin/sh\necho \"$@\" > \"" + (root / "opened").string() + "\"\n");
    fs::permissions(stub / "xdg-open", fs::perms::owner_all);
    const outcome opened =
        user_runs({"--guide"}, {{"DISPLAY", ":7"}, {"PATH", stub.string() + ":/usr/bin:/bin"}});
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, "The guide: " + page + "\n");
    EXPECT_EQ(read_bytes(root / "opened"), "file://" + page + "\n");
}

// The Debian package holds the installed tree under /usr and names the libraries it needs.
TEST_F(InstalledLab, DebianPackageHoldsTheInstalledTreeAndItsDependencies) {
    const outcome packed = run(root, {CPACK_PROGRAM, "--config", BUILD_DIR "/CPackConfig.cmake",
                                      "-G", "DEB", "-B", (root / "deb").string(),
                                      // The fastest compression: the contents are the same.
                                      "-D", "CPACK_DEBIAN_COMPRESSION_TYPE=gzip"});
    ASSERT_EQ(packed.status, 0) << packed.out << packed.err;
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(root / "deb"))
        if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    ASSERT_EQ(debs.size(), 1u) << packed.out;
    EXPECT_EQ(debs[0].filename().string().rfind("mechlab_1.0.0_", 0), 0u) << debs[0];

    const outcome listed = run(root, {"dpkg-deb", "-c", debs[0].string()});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::set<std::string> files;
    std::size_t start = 0;
    while (start < listed.out.size()) {
        std::size_t end = listed.out.find('\n', start);
        if (end == std::string::npos) end = listed.out.size();
        const std::string line = listed.out.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == 'd') continue;
        files.insert(line.substr(line.find("./usr/") + 6));
    }
    std::set<std::string> expected;
    for (const std::string& file : everything_installed())
        expected.insert(file);
    EXPECT_EQ(files, expected) << listed.out;

    const outcome depends = run(root, {"dpkg-deb", "-f", debs[0].string(), "Depends"});
    EXPECT_NE(depends.out.find("libc6"), std::string::npos) << depends.out;
    // zlib comes with libpng16-16, which depends on it: the picture coders call libpng alone.
    for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libgif7"})
        EXPECT_NE(depends.out.find(library), std::string::npos) << library << ": " << depends.out;

    // As a distribution takes a package: lintian (which `lab.sh test` installs) finds no error and
    // no warning in it.
    const outcome checked = run(root, {"lintian", "--fail-on", "error,warning",
                                       "--no-tag-display-limit", debs[0].string()});
    EXPECT_EQ(checked.status, 0) << "lintian: " << checked.out << checked.err;
}

} // namespace
