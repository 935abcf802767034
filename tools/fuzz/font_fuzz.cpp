// Feeds arbitrary bytes as a font file to the PSF loader and draws every glyph of a font it
// takes, at the screen's edges too: it must not crash, read outside the file, or take a file
// that cannot serve (a taken font is selectable and 8 pixels wide).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/program.h"

namespace {

std::string& font_path() {
    static std::string path;
    return path;
}

// The file is rewritten for every input: in memory where there is a memory file system, since a
// disk file system may write a truncated and rewritten file through at every close.
std::filesystem::path scratch_directory() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    char* program_only[] = {(*argv)[0], nullptr};
    plat::start_program("font_fuzz", 1, program_only, "font_fuzz [libFuzzer options]");
    plat::set_video_mode();
    auto dir = scratch_directory() / ("font_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    static const std::filesystem::path made = dir;
    std::atexit([] { std::filesystem::remove_all(made); });
    font_path() = (dir / "font.fon").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(font_path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const int result = plat::register_fonts(font_path());
    if (result > 1) std::abort();
    if (result == 1) {
        if (!plat::select_font("n1") || plat::font_text_width("ab") != 2 * plat::glyph_width)
            std::abort();
        std::string every(256, '\0');
        for (int c = 0; c < 256; ++c)
            every[std::size_t(c)] = char(c);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{-5, -7}, std::pair{600, 340}}) {
            plat::move_to(x, y);
            plat::draw_font_text(every);
        }
    } else if (plat::select_font("n1")) {
        std::abort();
    }
    plat::unregister_fonts();
    return 0;
}
