// A program for the session tests, started through run_command():
//   session_child args FILE ARG...     writes each ARG on a line of FILE, exits 0
//   session_child drives FILE          writes the current directory of the current drive to FILE
//   session_child draw COLOUR          sets the video mode, fills 100..199 x 50..99 with COLOUR,
//                                      waits half a second, ends with status 3
//   session_child keys FILE [COUNT]    polls keys until they are exhausted (or COUNT came), writes
//                                      them to FILE
//   session_child screen_keys FILE     sets the video mode, then as keys
//   session_child wait_keys FILE STATE sets the video mode, writes "waiting PID" to STATE, waits
//                                      for keys until none can come; FILE then has a line for each
//                                      wait: the key (or "none") and the program's wake-ups in it
//   session_child idle MS [FILE]       sets the video mode, draws a bar, waits MS milliseconds;
//                                      FILE reads "waiting" during the wait, "done" after it
//   session_child run MS FILE          sets the video mode, runs "session_child idle MS FILE",
//                                      ends with its status
//   session_child bell N               sets the video mode, rings the bell N times 200 ms apart
//   session_child exit N               exits with status N
//   session_child seeds FILE N         seeds the random generator N times, writes each seed given
//                                      on a line of FILE
//   session_child append FILE TEXT     appends TEXT to FILE as one record with CR LF line ends,
//                                      exits 0 when it is there, 9 when not
//   session_child work FILE NAME       sets the video mode, names the work NAME, writes the
//                                      window's title to FILE
//   session_child signals FILE         writes "blocked" or "open", then "ignored" or "default", for
//                                      SIGUSR2 and SIGPIPE
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/session/detail/screen_memory.h"

namespace {

void write_lines(const char* path, const std::string& text) {
    plat::file f = plat::open_file(path, plat::file_mode::write);
    if (!f || !f.write_text(text) || !f.close()) plat::end_program(9);
}

long voluntary_wake_ups() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

} // namespace

int main(int argc, char** argv) {
    plat::start_program("child", argc, argv, "session_child MODE ...");
    if (argc < 3) plat::end_program(8);
    std::string_view mode = argv[1];
    if (mode == "args") {
        std::string text;
        for (int i = 3; i < argc; ++i)
            text += std::string(argv[i]) + "\n";
        write_lines(argv[2], text);
    } else if (mode == "append" && argc > 3) {
        plat::end_program(plat::append_record(argv[2], argv[3], plat::record_ends::crlf) ? 0 : 9);
    } else if (mode == "drives") {
        std::string dir;
        if (!plat::current_directory(0, dir)) dir = "failed";
        write_lines(argv[2], dir + "\n");
    } else if (mode == "work" && argc > 3) {
        plat::set_video_mode();
        plat::name_the_work(argv[3]);
        write_lines(argv[2], std::string(plat::detail::screen_block().title) + "\n");
    } else if (mode == "draw") {
        plat::set_video_mode();
        plat::set_colour(std::atoi(argv[2]));
        plat::bar(100, 50, 199, 99);
        plat::wait_until_ms(plat::clock_ms() + 500);
        plat::end_program(3);
    } else if (mode == "keys" || mode == "screen_keys") {
        if (mode == "screen_keys") plat::set_video_mode();
        std::string text;
        int left = argc > 3 ? std::atoi(argv[3]) : -1;
        while (left != 0 && !plat::keys_exhausted()) {
            if (auto key = plat::poll_key()) {
                text += std::to_string(*key) + "\n";
                --left;
            }
        }
        write_lines(argv[2], text);
    } else if (mode == "wait_keys" && argc > 3) {
        plat::set_video_mode();
        write_lines(argv[3], "waiting " + std::to_string(getpid()) + "\n");
        std::string text;
        for (bool more = true; more;) {
            long before = voluntary_wake_ups();
            auto key = plat::wait_key();
            more = key.has_value();
            text += (more ? std::to_string(*key) : std::string("none")) + " " +
                    std::to_string(voluntary_wake_ups() - before) + "\n";
        }
        write_lines(argv[2], text);
    } else if (mode == "idle") {
        plat::set_video_mode();
        plat::set_colour(9);
        plat::bar(300, 100, 339, 139);
        if (argc > 3) write_lines(argv[3], "waiting\n");
        plat::wait_until_ms(plat::clock_ms() + std::atoi(argv[2]));
        if (argc > 3) write_lines(argv[3], "done\n");
    } else if (mode == "run" && argc > 3) {
        plat::set_video_mode();
        auto status = plat::run_command(std::string(argv[0]) + " idle " + argv[2] + " " + argv[3]);
        plat::end_program(status ? *status : 7);
    } else if (mode == "seeds" && argc > 3) {
        std::string text;
        for (int i = std::atoi(argv[3]); i > 0; --i)
            text += std::to_string(plat::reseed_random()) + "\n";
        write_lines(argv[2], text);
    } else if (mode == "signals") {
        sigset_t blocked;
        sigprocmask(SIG_BLOCK, nullptr, &blocked);
        std::string text;
        for (int signal : {SIGUSR2, SIGPIPE}) {
            struct sigaction action {};
            sigaction(signal, nullptr, &action);
            text += sigismember(&blocked, signal) ? "blocked " : "open ";
            text += action.sa_handler == SIG_IGN ? "ignored\n" : "default\n";
        }
        write_lines(argv[2], text);
    } else if (mode == "bell") {
        plat::set_video_mode();
        for (int i = std::atoi(argv[2]); i > 0; --i) {
            plat::beep();
            plat::wait_until_ms(plat::clock_ms() + 200);
        }
    } else if (mode == "exit") {
        plat::end_program(std::atoi(argv[2]));
    }
    plat::end_program(0);
}
