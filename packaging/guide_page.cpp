/*
 * Serves the request for the guide. asks_for_guide scans the arguments; open_guide derives the
 * page from the running executable's own path, prints it and, with a display, replaces this
 * process with xdg-open.
 */
#include "packaging/guide_page.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace mechlab {

namespace fs = std::filesystem;

bool asks_for_guide(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") return false;
        if (word == "--guide") return true;
    }
    return false;
}

int open_guide() {
    std::error_code error;
    // The guide lies at a fixed place beside the command's own bin/ directory.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    // A command at /usr/bin/mechlab gives the prefix /usr.
    const fs::path page = prefix / MECHLAB_GUIDE_DIR / "index.html";
    if (!fs::is_regular_file(page, error)) {
        std::fprintf(stderr, "mechlab: the guide is not installed: there is no %s\n", page.c_str());
        return 1;
    }
    std::printf("The guide: %s\n", page.c_str());
    // A variable that is set but empty counts as no display.
    bool display = false;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) display = true;
    if (!display) {
        std::printf("Open it in a browser (there is no display here to open it on).\n");
        return 0;
    }
    // execvp discards whatever stdio still buffers, so without this flush the line above could be
    // lost.
    std::fflush(stdout);
    const std::string url = "file://" + page.string();
    char program[] = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program, argument.data(), nullptr};
    // This returns only on failure; the user can still open the printed page, so the status stays
    // 0.
    execvp(program, arguments);
    std::printf("Open it in a browser (xdg-open cannot be started).\n");
    return 0;
}

} // namespace mechlab
