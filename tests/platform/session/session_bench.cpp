// Figures of the window and the clock, printed as a table (run it under xvfb-run with
// LAB_VIDEO=window LAB_CLOCK=real, or with a display):
//   session_bench first-frame          time from main() to the first presented frame
//   session_bench idle SECONDS         CPU of a program that shows its window and waits
//   session_bench presenter SECONDS    CPU of the presenting program while a started one waits
//   session_bench waits COUNT          overshoot of wait_until_ms for 10, 55, 80 and 300 ms
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

void print(const std::string& line) {
    plat::print_out(line + "\n");
}

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    double started = now_ms();
    plat::start_program("bench", argc, argv, "session_bench MODE [N]");
    std::string_view mode = argc > 1 ? argv[1] : "";
    double n = argc > 2 ? std::atof(argv[2]) : 10;
    plat::set_video_mode();
    if (mode == "first-frame") {
        print(format("first frame presented %.1f ms after main(), at monotonic %.1f ms",
                     now_ms() - started, now_ms()));
    } else if (mode == "idle" || mode == "presenter") {
        plat::set_colour(14);
        plat::bar(10, 10, 629, 339);
        plat::wait_until_ms(plat::clock_ms() + 200);
        double cpu0 = cpu_ms(RUSAGE_SELF), wall0 = now_ms();
        if (mode == "idle") {
            plat::wait_until_ms(plat::clock_ms() + int(n * 1000));
        } else {
            std::string child =
                std::string(SESSION_CHILD) + " idle " + std::to_string(int(n * 1000));
            plat::run_command(child);
        }
        double cpu = cpu_ms(RUSAGE_SELF) - cpu0, wall = now_ms() - wall0;
        print(std::string(mode) + format(": %.1f ms CPU over %.0f ms = %.2f %% of a core", cpu,
                                         wall, 100 * cpu / wall));
    } else if (mode == "waits") {
        for (int ms : {10, 55, 80, 300}) {
            std::vector<double> late;
            int count = ms == 300 ? std::max(10, int(n) / 4) : int(n);
            for (int i = 0; i < count; ++i) {
                double before = now_ms();
                plat::wait_until_ms(plat::clock_ms() + ms);
                late.push_back(now_ms() - before - ms);
            }
            std::sort(late.begin(), late.end());
            auto at = [&](double q) { return late[std::size_t(q * (late.size() - 1) + 0.5)]; };
            print(
                format("wait %3.0f ms: overshoot p50 %.3f ms, p99 %.3f ms", ms, at(0.5), at(0.99)) +
                format(" (%.0f waits)", count));
        }
    } else {
        print("modes: first-frame, idle SECONDS, presenter SECONDS, waits COUNT");
        plat::end_program(2);
    }
    plat::end_program(0);
}
