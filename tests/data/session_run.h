#pragma once
// Runs the lab's programs as a user would, headless in a directory of their own (their drive C:),
// and gathers what they leave: exit status, standard error, the session's recording.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace session_run {

namespace fs = std::filesystem;

inline const fs::path lab_dir = LAB_DIR;

inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// A directory named after the running test and the tag, emptied, under the working directory.
inline fs::path fresh_directory(const std::string& tag) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + tag;
    for (char& c : name)
        if (c == '/') c = '_';
    fs::path dir = fs::absolute(fs::path("sessions") / name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The lab directory's programs and font in dir, as the lesson lays them out (the programs as
// links to the build's).
inline void lay_out_lab(const fs::path& dir) {
    fs::copy_file(lab_dir / "russ.fon", dir / "russ.fon", fs::copy_options::overwrite_existing);
    for (const char* program : {"launcher", "ramp", "level", "impact", "fluid", "swing"})
        if (!fs::exists(dir / program)) fs::create_symlink(lab_dir / program, dir / program);
}

struct outcome {
    int status = -1; // the exit status; 128 + N for signal N; 124 when it was stopped as hung
    std::string err;
    std::string command; // the shell command that ran it, to replay by hand
    std::vector<std::string> err_lines() const {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < err.size()) {
            std::size_t end = err.find('\n', start);
            if (end == std::string::npos) end = err.size();
            lines.push_back(err.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
};

// Runs `program ARGUMENTS` in dir with the settings (shell assignments) after the headless
// defaults, the program's standard error kept. A run that outlives `limit_s` seconds is ended:
// nothing a program does may hang, and this keeps such a fault from holding the test run.
inline outcome run(const fs::path& dir, const std::string& settings, const std::string& program,
                   const std::string& arguments = "", int limit_s = 300) {
    outcome o;
    o.command = "cd '" + dir.string() + "' && LAB_VIDEO=headless LAB_CLOCK=virtual " + settings +
                " timeout -k 5 " + std::to_string(limit_s) + " ./" + program + " " + arguments;
    const std::string line =
        o.command + " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
    const int status = std::system(line.c_str());
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = read_bytes(dir / "err.txt");
    return o;
}

// The frames of a GIF file, or -1 when it is no whole GIF (header, screen, blocks, trailer last).
inline int gif_frames(const std::string& bytes) {
    auto byte = [&](std::size_t at) { return std::uint8_t(bytes[at]); };
    if (bytes.size() < 14 || bytes.compare(0, 6, "GIF89a") != 0) return -1;
    std::size_t at = 13;
    if (byte(10) & 0x80) at += 3u << ((byte(10) & 7) + 1);
    // Sub-blocks up to their terminator; false when the file ends first.
    auto skip_sub_blocks = [&]() {
        while (at < bytes.size() && byte(at) != 0)
            at += byte(at) + 1u;
        if (at >= bytes.size()) return false;
        ++at;
        return true;
    };
    int frames = 0;
    while (at < bytes.size()) {
        switch (byte(at)) {
        case 0x3B:
            return at + 1 == bytes.size() ? frames : -1;
        case 0x21:
            at += 2;
            if (!skip_sub_blocks()) return -1;
            break;
        case 0x2C:
            if (at + 10 > bytes.size()) return -1;
            if (byte(at + 9) & 0x80) at += 3u << ((byte(at + 9) & 7) + 1);
            at += 11; // the descriptor and the LZW code size
            if (!skip_sub_blocks()) return -1;
            ++frames;
            break;
        default:
            return -1;
        }
    }
    return -1;
}

} // namespace session_run
