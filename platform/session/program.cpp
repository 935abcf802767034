#include "platform/session/program.h"

#include <malloc.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/raster/capture.h"
#include "platform/raster/screen.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/program_local.h"
#include "platform/session/saved_keys.h"
#include "platform/session/settings.h"

namespace plat {

namespace detail {
void start_clock();
} // namespace detail

namespace {
std::string& name_storage() {
    static program_local<std::string> name;
    return name.get();
}

void end_session_on_signal(int) {
    detail::note_interrupt();
}

// SIGINT and SIGTERM end the session as a closed window does, so the programs stop at their next
// key or wait and the recording is finished; the handler is reset, so a second one kills at once.
// Without SA_RESTART a blocking call returns early and the program gets to look.
void catch_interrupts() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = end_session_on_signal;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}
} // namespace

bool session_closing() {
    detail::pump_display();
    return detail::closing();
}

std::string_view program_name() {
    return name_storage();
}

void start_program(std::string_view name, int argc, char** argv, std::string_view usage) {
    // A screenshot or a frame of the recording allocates and frees a few hundred kilobytes; kept
    // by malloc rather than handed back to the kernel, they are not faulted in again every time.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    // Under a file-size limit a write past it fails (EFBIG) like any other, to be reported and
    // undone, instead of killing the program with its reports unsaid.
    signal(SIGXFSZ, SIG_IGN);
    name_storage() = std::string(name);
    detail::start_clock();
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::printf("usage: %.*s\n\n%s", int(usage.size()), usage.data(),
                        settings_help().c_str());
            detail::exit_program(0);
        }
    }
    std::string message;
    auto s = read_settings(message);
    if (!s) {
        std::fprintf(stderr, "%.*s: %s\n", int(name.size()), name.data(), message.c_str());
        detail::exit_program(2);
    }
    if (!message.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", int(name.size()), name.data(), message.c_str());
        // The programs this one starts take the same settings without saying it again.
        if (s->video == video_kind::headless) setenv("LAB_VIDEO", "headless", 1);
    }
    detail::install_settings(*s);
    // The screen is made now, so a program that cannot have one says so before it begins.
    detail::screen_block();
    if (!detail::begin_saved_keys(message)) {
        std::fprintf(stderr, "%.*s: %s\n", int(name.size()), name.data(), message.c_str());
        detail::exit_program(2);
    }
    catch_interrupts();
}

void end_program(int status) {
    screenshot_at_end();
    detail::end_session_part();
    if (video_mode_set()) restore_video_mode();
    std::fflush(stdout);
    std::fflush(stderr);
    detail::exit_program(status);
}

} // namespace plat
