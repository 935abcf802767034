/*
 * Drives the built keyscript program through the shell, compiling a good script and turning it
 * back into text, then giving it one with an unknown key name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Each value becomes two bytes, low byte first, whatever the host's order: 80 gives 0x50 0x00.
std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes += char(v & 0xFF);
        bytes += char((v >> 8) & 0xFF);
    }
    return bytes;
}

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeyScript, ToolWritesNoOutputOnAnError) {
    const std::string tool = KEYSCRIPT;
    std::ofstream("tool_good.txt") << "pause 7\nDown \"1\" Enter\n";
    std::ofstream("tool_bad.txt") << "pause 7\nDown Sideways\n";
    // A file left in the working directory by an earlier run would fail the last check.
    std::remove("tool_bad.dat");
    EXPECT_EQ(std::system((tool + " compile tool_good.txt tool_good.dat").c_str()), 0);
    // The pause, then two words a key: Down is 80, 0 and Enter 28, 13.
    EXPECT_EQ(read_all("tool_good.dat"), words({7, 80, 0, 2, '1', 28, 13}));
    EXPECT_EQ(std::system((tool + " decompile tool_good.dat > tool_good.out").c_str()), 0);
    EXPECT_EQ(read_all("tool_good.out"), "pause 7\nDown \"1\" Enter\n");
    EXPECT_NE(std::system((tool + " compile tool_bad.txt tool_bad.dat 2> tool_bad.err").c_str()),
              0);
    EXPECT_EQ(read_all("tool_bad.err"), "keyscript: tool_bad.txt:2: unknown key name 'Sideways'\n");
    EXPECT_FALSE(std::ifstream("tool_bad.dat"));
}

} // namespace
