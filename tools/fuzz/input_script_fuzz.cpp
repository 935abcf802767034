// Feeds arbitrary bytes as an input script to the kit's readers, alternating the reader with and
// without the pause, until the script's end stops the program (a stop action turns the stop into
// an exception, so the run goes on). Nothing may be read past the end: the pause is the first word
// sign-extended, every key the record's two words, and the stop comes after exactly the whole
// records.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/input_script.h"
#include "platform/session/program.h"

namespace {

struct script_ended {};

std::string& script_path() {
    static std::string path;
    return path;
}

std::int16_t word(const std::uint8_t* at) {
    return static_cast<std::int16_t>(at[0] | at[1] << 8);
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
    plat::start_program("input_script_fuzz", 1, program_only,
                        "input_script_fuzz [libFuzzer options]");
    auto dir = scratch_directory() / ("input_script_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    static const std::filesystem::path made = dir;
    std::atexit([] { std::filesystem::remove_all(made); });
    script_path() = (dir / "script.dat").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(script_path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::size_t keys = 0;
    try {
        kit::add_stop_action([] { throw script_ended{}; });
        kit::open_input_script(script_path());
        if (size < 2 || kit::key_pause_ms() != word(data)) std::abort();
        for (;;) {
            std::int16_t scan = 0, character = 0;
            if (keys % 2 == 0)
                kit::read_script_key(scan, character);
            else
                kit::read_script_key_nowait(scan, character);
            const std::uint8_t* record = data + 2 + 4 * keys;
            if (2 + 4 * (keys + 1) > size || scan != word(record) || character != word(record + 2))
                std::abort();
            ++keys;
            if (kit::script_keys_read() != std::int32_t(keys)) std::abort();
        }
    } catch (const script_ended&) {
        const std::size_t whole = size < 2 ? 0 : (size - 2) / 4;
        if (keys != whole) std::abort();
    }
    return 0;
}
