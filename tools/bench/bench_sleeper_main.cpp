// The lab's side of the wait benchmarks, on the platform as the programs use it:
//   bench_sleeper wait MS      sets the video mode, draws, waits MS milliseconds on the clock
//   bench_sleeper present MS   the same screen, then starts "bench_sleeper wait MS" and prints how
//                              often its own thread woke meanwhile ("wake-ups N")
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace {

long own_wake_ups() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

} // namespace

int main(int argc, char** argv) {
    plat::start_program("sleeper", argc, argv, "bench_sleeper wait|present MS");
    if (argc < 3) plat::end_program(2);
    std::string_view mode = argv[1];
    int ms = std::atoi(argv[2]);
    plat::set_video_mode();
    plat::set_colour(14);
    plat::bar(10, 10, 629, 339);
    if (mode == "wait") {
        plat::wait_until_ms(plat::clock_ms() + ms);
    } else if (mode == "present") {
        // The window's first frames and events come before the count starts.
        plat::wait_until_ms(plat::clock_ms() + 200);
        long before = own_wake_ups();
        plat::run_command(std::string(argv[0]) + " wait " + std::to_string(ms));
        std::printf("wake-ups %ld\n", own_wake_ups() - before);
    }
    plat::end_program(0);
}
