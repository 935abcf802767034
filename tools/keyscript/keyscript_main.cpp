#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/session/key_script_text.h"

namespace {

constexpr std::string_view usage = "usage: keyscript compile IN.txt OUT.dat\n"
                                   "       keyscript decompile IN.dat\n";

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int fail(const std::string& message) {
    std::fprintf(stderr, "keyscript: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    std::string input;
    if (command == "compile" && argc == 4) {
        if (!read_file(argv[2], input)) return fail(std::string(argv[2]) + ": cannot read");
        std::string bytes, message;
        if (!plat::compile_key_script(input, argv[2], bytes, message)) return fail(message);
        // Written to a side file first so that a failed write leaves no partial script.
        std::string temporary = std::string(argv[3]) + ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), std::streamsize(bytes.size()));
            // Closing flushes the buffered bytes, so a write error that shows up only then is
            // still caught by the test below.
            out.close();
            if (!out) {
                std::remove(temporary.c_str());
                return fail(std::string(argv[3]) + ": cannot write");
            }
        }
        // The side file lies in the same directory as OUT.dat, so the rename stays within one file
        // system.
        if (std::rename(temporary.c_str(), argv[3]) != 0) {
            std::remove(temporary.c_str());
            return fail(std::string(argv[3]) + ": cannot write");
        }
        return 0;
    }
    if (command == "decompile" && argc == 3) {
        if (!read_file(argv[2], input)) return fail(std::string(argv[2]) + ": cannot read");
        std::string text, message;
        if (!plat::decompile_key_script(input, argv[2], text, message)) return fail(message);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    std::fputs(usage.data(), stderr);
    return 2;
}
