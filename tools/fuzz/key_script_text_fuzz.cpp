// Feeds arbitrary bytes to the key-script text form both ways: as text to compile and as a script
// to decompile. Neither may crash or read outside its input; a failure names the file (and, for the
// text, its line); whatever is compiled decompiles into text that compiles to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/session/key_script_text.h"

namespace {

// The script bytes survive a trip through the text form unchanged.
void round_trip(const std::string& bytes) {
    std::string text, again, message;
    if (!plat::decompile_key_script(bytes, "fuzz.dat", text, message)) std::abort();
    if (!plat::compile_key_script(text, "back.txt", again, message) || again != bytes) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::string bytes, message;
    if (plat::compile_key_script(input, "fuzz.txt", bytes, message)) {
        round_trip(bytes);
    } else if (!message.starts_with("fuzz.txt:")) {
        std::abort();
    }

    std::string text;
    message.clear();
    if (plat::decompile_key_script(input, "fuzz.dat", text, message)) {
        round_trip(std::string(input));
    } else if (!message.starts_with("fuzz.dat:")) {
        std::abort();
    }
    return 0;
}
