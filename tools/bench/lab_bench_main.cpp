// Measures the lab's costs side by side with their floors, in one run, and prints them as a table
// with min / median / max over several runs and the ratio of the medians:
//   lab_bench LAB_DIR BENCH_DIR [RUNS]
// LAB_DIR is a lab directory (the build's build/lab); BENCH_DIR holds bench_trivial and
// bench_sleeper. With a display (DISPLAY) the window's figures are measured too. tools/bench/run.sh
// builds what is needed and runs it under Xvfb; see the README's "Performance" section.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

double now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double cpu_ms(const rusage& usage) {
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A started process: its id, when it started, and the pipe its standard output goes to.
struct started {
    pid_t pid = -1;
    double start_ms = 0;
    int output = -1;
};

struct finished {
    double wall_ms = 0;
    rusage usage{};
    int status = -1;
    std::string output;
};

// The environment of a measured program: this one's without any LAB_ setting, plus `extra`.
std::vector<std::string> environment(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("LAB_")) entries.emplace_back(*entry);
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts)
        out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

started start(std::vector<std::string> args, const std::vector<std::string>& extra,
              const fs::path& directory) {
    std::vector<std::string> env = environment(extra);
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    started s;
    s.start_ms = now_ms();
    if (posix_spawn(&s.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) s.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    s.output = pipe_fds[0];
    return s;
}

finished finish(const started& s) {
    finished f;
    if (s.pid < 0) return f;
    char buffer[4096];
    ssize_t n;
    while ((n = read(s.output, buffer, sizeof buffer)) > 0)
        f.output.append(buffer, std::size_t(n));
    close(s.output);
    int status = 0;
    wait4(s.pid, &status, 0, &f.usage);
    f.wall_ms = now_ms() - s.start_ms;
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return f;
}

finished run(std::vector<std::string> args, const std::vector<std::string>& extra,
             const fs::path& directory) {
    return finish(start(std::move(args), extra, directory));
}

// Runs the program and returns the time from its start to the first file closed after writing in
// `watched` (its first screenshot); nothing if it wrote none.
std::optional<double> time_to_first_file(std::vector<std::string> args,
                                         const std::vector<std::string>& extra,
                                         const fs::path& directory, const fs::path& watched) {
    fs::remove_all(watched);
    fs::create_directories(watched);
    int notify = inotify_init1(IN_CLOEXEC);
    if (notify < 0 || inotify_add_watch(notify, watched.c_str(), IN_CLOSE_WRITE) < 0) return {};
    started s = start(std::move(args), extra, directory);
    std::optional<double> first;
    alignas(inotify_event) char event[sizeof(inotify_event) + 256];
    pollfd ready{notify, POLLIN, 0};
    // The program ends right after its first screenshot; ten seconds bound a program that hangs.
    if (poll(&ready, 1, 10000) == 1 && read(notify, event, sizeof event) > 0)
        first = now_ms() - s.start_ms;
    close(notify);
    finish(s);
    return first;
}

struct spread {
    double min = 0, median = 0, max = 0;
};

spread spread_of(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

// The recording's length: the delays of a GIF's frames added up, in milliseconds.
std::optional<double> gif_length_ms(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 13 || std::string_view(reinterpret_cast<char*>(b.data()), 6) != "GIF89a")
        return {};
    std::size_t pos = 13;
    if (b[10] & 0x80) pos += 3u << ((b[10] & 7) + 1);
    long hundredths = 0;
    auto skip_sub_blocks = [&] {
        while (pos < b.size() && b[pos] != 0)
            pos += b[pos] + 1u;
        ++pos;
    };
    while (pos < b.size()) {
        if (b[pos] == 0x3B) return hundredths * 10.0;
        if (b[pos] == 0x21 && pos + 5 < b.size()) {
            if (b[pos + 1] == 0xF9) hundredths += b[pos + 4] | b[pos + 5] << 8;
            pos += 2;
            skip_sub_blocks();
        } else if (b[pos] == 0x2C && pos + 10 < b.size()) {
            unsigned char flags = b[pos + 9];
            pos += 10;
            if (flags & 0x80) pos += 3u << ((flags & 7) + 1);
            ++pos;
            skip_sub_blocks();
        } else {
            return {};
        }
    }
    return {};
}

// A fresh copy of the lab directory to run a program in.
fs::path lab_copy(const fs::path& lab, const fs::path& scratch, const std::string& name) {
    fs::path dir = scratch / name;
    fs::remove_all(dir);
    fs::copy(lab, dir, fs::copy_options::recursive);
    return dir;
}

void write_bytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The times the threads of a process went to sleep so far (voluntary context switches), from
// /proc; -1 when the process is gone.
long sleeps_of(pid_t pid) {
    long total = -1;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "status");
        std::string line;
        while (std::getline(in, line))
            if (line.starts_with("voluntary_ctxt_switches:"))
                total = std::max(total, 0L) + std::atol(line.c_str() + 24);
    }
    return total;
}

void sleep_ms(double ms) {
    timespec pause{time_t(ms / 1000), long(std::fmod(ms, 1000.0) * 1e6)};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// One line of the table. `ratio` is the lab's median against the floor's, said as the goal says
// it; `met` is empty when the figure has no goal.
struct row {
    std::string figure, floor, lab, ratio, goal, met;
};

std::string spread_text(const spread& s, const char* unit, const char* pattern = "%.2f") {
    return format(pattern, s.min) + " / " + format(pattern, s.median) + " / " +
           format(pattern, s.max) + " " + unit;
}

void print_table(const std::vector<row>& rows) {
    std::printf("| figure | floor (median) | lab: min / median / max | ratio of medians | goal | "
                "|\n|---|---|---|---|---|---|\n");
    for (const row& r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.floor.c_str(),
                    r.lab.c_str(), r.ratio.c_str(), r.goal.c_str(), r.met.c_str());
}

// The browser page's figure: tools/bench/page_cpu.py and the web build it serves.
struct page_run {
    std::string script, web;
};

const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

} // namespace

int main(int argc, char** argv) {
    // The options come first: --page PAGE_CPU_SCRIPT WEB_DIR, --builds REPOSITORY.
    std::optional<page_run> page;
    std::string builds;
    while (argc > 1 && std::string_view(argv[1]).starts_with("--")) {
        std::string_view option = argv[1];
        if (option == "--page" && argc > 3) {
            page = page_run{fs::absolute(argv[2]).string(), fs::absolute(argv[3]).string()};
            argv += 3;
            argc -= 3;
        } else if (option == "--builds" && argc > 2) {
            builds = fs::absolute(argv[2]).string();
            argv += 2;
            argc -= 2;
        } else {
            argc = 0;
        }
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: lab_bench [--page PAGE_CPU_SCRIPT WEB_DIR] [--builds "
                             "REPOSITORY] LAB_DIR BENCH_DIR [RUNS]\n");
        return 2;
    }
    const fs::path lab = fs::absolute(argv[1]), bench = fs::absolute(argv[2]);
    const int runs = argc > 3 ? std::max(3, std::atoi(argv[3])) : 5;
    const int quick_runs = runs * 6; // the start-up figures are short and noisy
    const std::string trivial = (bench / "bench_trivial").string();
    const std::string sleeper = (bench / "bench_sleeper").string();
    const fs::path scratch = fs::temp_directory_path() / ("lab_bench_" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::vector<std::string> headless = {"LAB_VIDEO=headless"};
    std::vector<row> rows;
    bool all_met = true;

    // Start-up: exec to the first screenshot of either program, whose script ends at its first
    // key, against exec to exit of a trivial C program.
    std::vector<double> trivial_ms;
    for (int i = 0; i < quick_runs; ++i)
        trivial_ms.push_back(run({trivial}, {}, scratch).wall_ms);
    spread floor_exec = spread_of(trivial_ms);
    fs::path start_dir = lab_copy(lab, scratch, "start");
    write_bytes(start_dir / "keys.dat", std::string_view("\0\0", 2));
    write_bytes(start_dir / "keys1.dat", std::string_view("\0\0", 2));
    fs::path shots = scratch / "start_shots";
    std::vector<std::string> with_shots = {"LAB_VIDEO=headless",
                                           "LAB_SCREENSHOTS=" + shots.string()};
    for (const char* program : {"launcher", "ramp"}) {
        std::vector<double> first;
        for (int i = 0; i < quick_runs; ++i) {
            std::vector<std::string> args = {(start_dir / program).string()};
            if (std::string_view(program) == "ramp") {
                // ramp reads and deletes test.dat: code 0, the free fall.
                write_bytes(start_dir / "test.dat", std::string_view("\0\0", 2));
                args.push_back(start_dir.string());
                args.push_back(start_dir.string());
            }
            if (auto ms = time_to_first_file(args, with_shots, start_dir, shots))
                first.push_back(*ms);
        }
        spread s = spread_of(first);
        double ratio = s.median / floor_exec.median;
        bool met = !first.empty() && ratio <= 3;
        all_met = all_met && met;
        rows.push_back({std::string("exec to first screenshot, ") + program,
                        format("trivial exec %.2f ms", floor_exec.median),
                        first.empty() ? "no screenshot" : spread_text(s, "ms"),
                        format("%.1f×", ratio), "≤ 3×", verdict(met)});
    }

    // The default lesson headless, without and with output files, against its real-time length
    // (the recording's frames add up to the time the scripted waits take).
    fs::path lesson_dir = lab_copy(lab, scratch, "lesson");
    fs::path out = scratch / "lesson_out";
    std::vector<double> plain, with_output;
    std::optional<double> length;
    bool lesson_ok = true;
    for (int i = 0; i < runs; ++i) {
        finished f = run({(lesson_dir / "launcher").string()}, headless, lesson_dir);
        lesson_ok = lesson_ok && f.status == 0;
        plain.push_back(f.wall_ms);
        fs::remove_all(out);
        fs::create_directories(out);
        finished g = run({(lesson_dir / "launcher").string()},
                         {"LAB_VIDEO=headless", "LAB_SCREENSHOTS=" + (out / "screens").string(),
                          "LAB_RECORD=" + (out / "lesson.gif").string()},
                         lesson_dir);
        lesson_ok = lesson_ok && g.status == 0;
        with_output.push_back(g.wall_ms);
        length = gif_length_ms(out / "lesson.gif");
    }
    if (!lesson_ok || !length) {
        std::fprintf(stderr, "lab_bench: the headless lesson did not run to its end\n");
        return 1;
    }
    for (int output = 0; output < 2; ++output) {
        spread s = spread_of(output ? with_output : plain);
        double speed = *length / s.median;
        double goal = output ? 500 : 1500;
        bool met = speed >= goal;
        all_met = all_met && met;
        rows.push_back({output ? "headless lesson with screenshots and the GIF"
                               : "headless lesson without output files",
                        format("real-time length %.0f ms", *length), spread_text(s, "ms"),
                        format("%.0f× faster", speed), format("≥ %.0f× faster", goal),
                        verdict(met)});
    }

    // A 5 s pause on the real clock headless, against a bare sleeper with the same deadline: the
    // times each process woke (voluntary context switches), all runs side by side.
    const int pause_ms = 5000;
    std::vector<started> lab_sleepers, bare_sleepers;
    for (int i = 0; i < runs; ++i) {
        lab_sleepers.push_back(start({sleeper, "wait", std::to_string(pause_ms)},
                                     {"LAB_VIDEO=headless", "LAB_CLOCK=real"}, scratch));
        bare_sleepers.push_back(start({trivial, "sleep", std::to_string(pause_ms)}, {}, scratch));
    }
    auto wake_ups_per_second = [&](std::vector<started>& processes) {
        std::vector<double> rates;
        for (started& s : processes) {
            finished f = finish(s);
            rates.push_back(double(f.usage.ru_nvcsw + f.usage.ru_nivcsw) * 1000 / pause_ms);
        }
        return spread_of(rates);
    };
    spread lab_wakes = wake_ups_per_second(lab_sleepers);
    spread bare_wakes = wake_ups_per_second(bare_sleepers);
    {
        bool met = lab_wakes.median <= 2;
        all_met = all_met && met;
        rows.push_back({"5 s pause on the real clock, headless: wake-ups a second",
                        format("bare sleeper %.1f /s", bare_wakes.median),
                        spread_text(lab_wakes, "/s", "%.1f"),
                        format("%.1f×", lab_wakes.median / std::max(bare_wakes.median, 0.2)),
                        "≤ 2 /s", verdict(met)});
    }

    // The browser page playing the lesson on the real clock, and the same page playing nothing,
    // side by side in headless Chromium: all of Chromium's processor time
    // (tools/bench/page_cpu.py). They run beside the window's lessons.
    std::vector<started> pages[2];
    if (page) {
        for (int i = 0; i < runs; ++i)
            for (int idle = 0; idle < 2; ++idle) {
                std::vector<std::string> args = {"/usr/bin/env", "python3", page->script, page->web,
                                                 format("%.0f", *length / 1000 - 10)};
                if (idle) args.push_back("--idle");
                pages[idle].push_back(start(args, {}, scratch));
            }
    }

    if (std::getenv("DISPLAY")) {
        // Waiting for a key in a window: the launcher's calculator (F10 in the directory field)
        // and the launcher in keyboard mode at its first field, all side by side, from two
        // seconds after the start for five.
        fs::path calculator_dir = lab_copy(lab, scratch, "calculator");
        write_bytes(calculator_dir / "keys.dat", std::string_view("\0\0\x44\0\0\0", 6));
        std::vector<started> calculators, keyboards;
        const std::vector<std::string> window = {"LAB_VIDEO=window", "LAB_CLOCK=real"};
        for (int i = 0; i < runs; ++i) {
            calculators.push_back(
                start({(calculator_dir / "launcher").string()}, window, calculator_dir));
            fs::path dir = lab_copy(lab, scratch, "keyboard" + std::to_string(i));
            keyboards.push_back(start({(dir / "launcher").string()},
                                      {"LAB_VIDEO=window", "LAB_CLOCK=real", "LAB_INPUT=keyboard"},
                                      dir));
        }
        std::vector<started> both = calculators;
        both.insert(both.end(), keyboards.begin(), keyboards.end());
        sleep_ms(2000);
        std::vector<long> before;
        for (const started& p : both)
            before.push_back(sleeps_of(p.pid));
        sleep_ms(5000);
        std::vector<double> waits[2];
        for (std::size_t i = 0; i < both.size(); ++i) {
            long after = sleeps_of(both[i].pid);
            if (before[i] >= 0 && after >= 0)
                waits[i >= calculators.size()].push_back(double(after - before[i]) / 5);
            kill(both[i].pid, SIGTERM);
        }
        for (const started& p : both)
            finish(p);
        for (int keyboard = 0; keyboard < 2; ++keyboard) {
            spread w = spread_of(waits[keyboard]);
            bool met = !waits[keyboard].empty() && w.median <= 2;
            all_met = all_met && met;
            rows.push_back({keyboard ? "the launcher in keyboard mode waiting for a key in a "
                                       "window: wake-ups a second"
                                     : "the calculator waiting for a key in a window: wake-ups a "
                                       "second",
                            format("bare sleeper %.1f /s", bare_wakes.median),
                            waits[keyboard].empty() ? "no window" : spread_text(w, "/s", "%.1f"),
                            format("%.1f×", w.median / std::max(bare_wakes.median, 0.2)), "≤ 2 /s",
                            verdict(met)});
        }

        // The presenter while its started program waits 5 s: how often its thread woke.
        std::vector<started> presenters;
        for (int i = 0; i < runs; ++i)
            presenters.push_back(start({sleeper, "present", std::to_string(pause_ms)},
                                       {"LAB_VIDEO=window", "LAB_CLOCK=real"}, scratch));
        std::vector<double> rates;
        for (started& s : presenters) {
            finished f = finish(s);
            long wakes = -1;
            if (std::sscanf(f.output.c_str(), "wake-ups %ld", &wakes) == 1)
                rates.push_back(double(wakes) * 1000 / pause_ms);
        }
        spread p = spread_of(rates);
        rows.push_back({"a window's presenter while its started program waits 5 s: wake-ups a "
                        "second",
                        format("bare sleeper %.1f /s", bare_wakes.median),
                        rates.empty() ? "no window" : spread_text(p, "/s", "%.1f"),
                        format("%.1f×", p.median / std::max(bare_wakes.median, 0.2)), "", ""});

        // The whole real-time lesson in a window, with each renderer, all runs side by side: the
        // CPU of both programs against the lesson's length, and the largest resident memory.
        std::vector<started> lessons;
        for (int i = 0; i < 2 * runs; ++i) {
            fs::path dir = lab_copy(lab, scratch, "window" + std::to_string(i));
            lessons.push_back(
                start({(dir / "launcher").string()},
                      {"LAB_VIDEO=window", "LAB_CLOCK=real",
                       i < runs ? "LAB_RENDERER=software" : "LAB_RENDERER=accelerated"},
                      dir));
        }
        std::vector<double> cpu[2], memory[2];
        bool window_ok = true;
        for (int i = 0; i < 2 * runs; ++i) {
            finished f = finish(lessons[std::size_t(i)]);
            window_ok = window_ok && f.status == 0;
            cpu[i >= runs].push_back(100 * cpu_ms(f.usage) / *length);
            memory[i >= runs].push_back(double(f.usage.ru_maxrss) / 1024);
        }
        for (int accelerated = 0; accelerated < 2; ++accelerated) {
            spread s = spread_of(cpu[accelerated]);
            spread m = spread_of(memory[accelerated]);
            bool met = window_ok && s.median <= 1;
            if (!accelerated) all_met = all_met && met;
            std::string renderer = accelerated ? "accelerated" : "software";
            rows.push_back({"real-time lesson in a window, " + renderer + " renderer: CPU",
                            format("real-time length %.0f ms", *length),
                            spread_text(s, "% of a core"), format("%.2f %% of a core", s.median),
                            accelerated ? "" : "≤ 1 %", accelerated ? "" : verdict(met)});
            bool small = window_ok && m.median < 20;
            if (!accelerated) all_met = all_met && small;
            rows.push_back(
                {"real-time lesson in a window, " + renderer + " renderer: largest resident memory",
                 "", spread_text(m, "MiB", "%.1f"), "", accelerated ? "" : "< 20 MiB",
                 accelerated ? "" : verdict(small)});
        }
    } else {
        std::printf("(no DISPLAY: the window's figures are left out)\n\n");
    }

    if (page) {
        std::vector<double> percent[2];
        for (int idle = 0; idle < 2; ++idle)
            for (const started& p : pages[idle]) {
                finished f = finish(p);
                double cpu = 0, wall = 0;
                if (std::sscanf(f.output.c_str(), "cpu_ms %lf wall_ms %lf", &cpu, &wall) == 2 &&
                    wall > 0)
                    percent[idle].push_back(100 * cpu / wall);
            }
        spread lesson_page = spread_of(percent[0]), idle_page = spread_of(percent[1]);
        bool met = !percent[0].empty() && lesson_page.median <= 1;
        all_met = all_met && met;
        rows.push_back(
            {"real-time lesson in a browser page, headless Chromium: CPU",
             format("the page playing nothing %.2f %% of a core", idle_page.median),
             percent[0].empty() ? "no Chromium" : spread_text(lesson_page, "% of a core"),
             format("%.2f %% of a core", lesson_page.median), "≤ 1 %", verdict(met)});
    }

    if (!builds.empty()) {
        // The main job and the test command, each on a clean clone, the main job headless. The
        // main job's CPU is set beside the development build of the same targets (debug
        // information, nothing precompiled) in its clone.
        auto clone = [&](const std::string& name) {
            fs::path dir = scratch / name;
            run({"/usr/bin/git", "clone", "-q", builds, dir.string()}, {}, scratch);
            return dir;
        };
        // LAB_JOBS, when set, is handed on to tools/lab.sh: the compile jobs it runs at once.
        std::vector<std::string> jobs_setting;
        std::string jobs = std::to_string(sysconf(_SC_NPROCESSORS_ONLN));
        if (const char* given = std::getenv("LAB_JOBS")) {
            jobs_setting.push_back(std::string("LAB_JOBS=") + given);
            jobs = given;
        }
        fs::path main_clone = clone("main_job");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        finished main_job = run({"/bin/bash", "tools/lab.sh"}, jobs_setting, main_clone);
        finished development =
            run({"/bin/bash", "-c",
                 "cmake -S . -B build-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && "
                 "cmake --build build-dev --target lesson -j " +
                     jobs + " >/dev/null"},
                {}, main_clone);
        double main_cpu = cpu_ms(main_job.usage) / 1000;
        bool met = main_job.status == 0 && main_cpu <= 60;
        all_met = all_met && met;
        rows.push_back(
            {"the main job on a clean clone, headless: CPU",
             format("development build of its targets %.0f s", cpu_ms(development.usage) / 1000),
             main_job.status == 0 ? format("%.0f s", main_cpu) : "failed",
             format("%.2f×", main_cpu * 1000 / cpu_ms(development.usage)), "≤ 60 s", verdict(met)});
        fs::remove_all(main_clone);
        fs::path test_clone = clone("test_command");
        finished test = run({"/bin/bash", "tools/lab.sh", "test"}, jobs_setting, test_clone);
        if (test.status != 0) {
            // What went wrong stays to be read.
            fs::path log = fs::temp_directory_path() / "lab_bench_test_command.log";
            write_bytes(log, test.output);
            std::fprintf(stderr, "lab_bench: the test command failed; its output is in %s\n",
                         log.c_str());
        }
        met = test.status == 0 && test.wall_ms <= 240'000;
        all_met = all_met && met;
        rows.push_back({format("the test command on a clean clone, %.0f cores, ",
                               double(sysconf(_SC_NPROCESSORS_ONLN))) +
                            jobs + " compile jobs: wall time",
                        "", test.status == 0 ? format("%.0f s", test.wall_ms / 1000) : "failed", "",
                        "≤ 240 s", verdict(met)});
        fs::remove_all(test_clone);
    }

    print_table(rows);
    std::printf("\n%d runs of each figure (%d of the start-up ones); %s\n", runs, quick_runs,
                all_met ? "every goal met" : "some goal NOT met");
    fs::remove_all(scratch);
    return all_met ? 0 : 1;
}
