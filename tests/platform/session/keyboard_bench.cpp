// What waiting for a key costs, printed as a table (run it under xvfb-run, or with a display):
//   keyboard_bench wait SECONDS              CPU of a program that shows its window and waits for a
//                                            key (SIGTERM ends the wait after SECONDS)
//   keyboard_bench presenter SECONDS         the same wait in a started program, while this one
//                                            presents its window: the CPU of each
//   keyboard_bench program SECONDS PROGRAM   PROGRAM (say the launcher, in a lab directory) run in
//   a
//                                            window with LAB_INPUT=keyboard, measured for SECONDS
//                                            after a second to reach its first key
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/platform.h"

namespace {

double now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double cpu_ms(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// User and system time of a process so far, from /proc, in milliseconds.
double process_cpu_ms(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void print(const std::string& what, double cpu, double wall) {
    char text[200];
    std::snprintf(text, sizeof text, "%s: %.1f ms CPU over %.0f ms = %.2f %% of a core\n",
                  what.c_str(), cpu, wall, 100 * cpu / wall);
    plat::print_out(text);
}

// SIGTERM to this program after the seconds, which ends the session and so the wait.
void end_session_after(double seconds) {
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        kill(getpid(), SIGTERM);
    }).detach();
}

void wait_for_a_key(const std::string& what, double seconds) {
    plat::set_video_mode();
    plat::set_colour(14);
    plat::bar(10, 10, 629, 339);
    double cpu0 = cpu_ms(RUSAGE_SELF), wall0 = now_ms();
    end_session_after(seconds);
    auto key = plat::wait_key();
    print(what + (key ? " (a key came)" : ""), cpu_ms(RUSAGE_SELF) - cpu0, now_ms() - wall0);
}

int measure_program(double seconds, char** command) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("LAB_INPUT", "keyboard", 1);
        setenv("LAB_VIDEO", "window", 1);
        execv(command[0], command);
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    double cpu0 = process_cpu_ms(pid), wall0 = now_ms();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double cpu = process_cpu_ms(pid) - cpu0, wall = now_ms() - wall0;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    print(std::string(command[0]) + " waiting for a key", cpu, wall);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    plat::start_program("bench", argc, argv, "keyboard_bench MODE SECONDS [PROGRAM ...]");
    std::string_view mode = argc > 1 ? argv[1] : "";
    double seconds = argc > 2 ? std::atof(argv[2]) : 10;
    if (mode == "wait") {
        wait_for_a_key("waiting for a key in its window", seconds);
    } else if (mode == "started") {
        wait_for_a_key("the started program waiting for a key", seconds);
    } else if (mode == "presenter") {
        plat::set_video_mode();
        double cpu0 = cpu_ms(RUSAGE_SELF), wall0 = now_ms();
        plat::run_command(std::string(argv[0]) + " started " + std::to_string(seconds));
        print("the presenting program meanwhile", cpu_ms(RUSAGE_SELF) - cpu0, now_ms() - wall0);
    } else if (mode == "program" && argc > 3) {
        plat::end_program(measure_program(seconds, argv + 3));
    } else {
        plat::print_out("modes: wait SECONDS, presenter SECONDS, program SECONDS PROGRAM...\n");
        plat::end_program(2);
    }
    plat::end_program(0);
}
