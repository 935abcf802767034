/*
 * Runs the command-line tool named by KEYSCRIPT through the shell and checks its exit status, its
 * standard error and the files it leaves. One test works in the current directory and covers a
 * round trip and a bad key name. The other takes a prepared directory from the fixture and runs a
 * table of command lines there, one after another on the same files, checking after each that the
 * bystanders are unchanged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_text;

// `run_tool` changes directory before it starts the tool, so a relative path here would be
// resolved from the test's directory.
const std::string tool = KEYSCRIPT;

// Each value becomes two bytes, low byte first: 80 gives 50 00 and 0x9F gives 9F 00. The zero
// bytes count, so results are compared as whole strings, not as C strings.
std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes += char(v & 0xFF);
        bytes += char((v >> 8) & 0xFF);
    }
    return bytes;
}

struct outcome {
    int status = -1;
    std::string err;
};

// Runs the tool in `dir` with the arguments; a run that outlives a minute is ended (status 124),
// so that a tool that waits on a FIFO cannot hold the tests.
outcome run_tool(const fs::path& dir, const std::string& arguments) {
    // The arguments stay unquoted so that the shell splits them, and both output files land in
    // `dir`. `-k 5` kills a tool that is still running five seconds after the first signal.
    std::string line = "cd '" + dir.string() + "' && timeout -k 5 60 '" + tool + "' " + arguments +
                       " >out.txt 2>err.txt";
    int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_text(dir / "err.txt")};
}

class KeyScriptTool : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("keyscript_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "lab" / "dir");
        lab = dir / "lab";
    }
    void TearDown() override { fs::remove_all(dir); }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(lab / name, std::ios::binary) << bytes;
    }
    fs::path dir, lab;
};

TEST(KeyScript, ToolWritesNoOutputOnAnError) {
    std::ofstream("tool_good.txt") << "pause 7\nDown \"1\" Enter\n";
    std::ofstream("tool_bad.txt") << "pause 7\nDown Sideways\n";
    // A file left by an earlier run would make the last check fail even though this run wrote
    // nothing.
    std::remove("tool_bad.dat");
    EXPECT_EQ(std::system((tool + " compile tool_good.txt tool_good.dat").c_str()), 0);
    // The pause comes first, then two words for each key: Down is 80, 0, the quoted 1 is 2, '1'
    // and Enter is 28, 13.
    EXPECT_EQ(read_text("tool_good.dat"), words({7, 80, 0, 2, '1', 28, 13}));
    EXPECT_EQ(std::system((tool + " decompile tool_good.dat > tool_good.out").c_str()), 0);
    EXPECT_EQ(read_text("tool_good.out"), "pause 7\nDown \"1\" Enter\n");
    EXPECT_NE(std::system((tool + " compile tool_bad.txt tool_bad.dat 2> tool_bad.err").c_str()),
              0);
    EXPECT_EQ(read_text("tool_bad.err"),
              "keyscript: tool_bad.txt:2: unknown key name 'Sideways'\n");
    EXPECT_FALSE(std::ifstream("tool_bad.dat"));
}

// Every input and output the tool is given: what it says, and what it leaves in the output.
TEST_F(KeyScriptTool, InputsAndOutputs) {
    const std::string script = "pause 7\nEnter\n";
    put("script.txt", script);
    // A second name for the same file, which comparing path names would not reveal.
    fs::create_hard_link(lab / "script.txt", lab / "linked.txt");
    put("bom.txt", "\xEF\xBB\xBFpause 7\nEnter\n");
    put("ya.txt", "pause 0\n\"Яя\"\n");
    put("big.txt", "");
    fs::resize_file(lab / "big.txt", 5 * 1024 * 1024);
    ASSERT_EQ(mkfifo((lab / "fifo").c_str(), 0666), 0);
    std::ofstream(dir / "outside.txt") << "kept";
    // The link target is relative to `lab`, so writing through this name would overwrite the
    // "kept" in outside.txt.
    fs::create_symlink("../outside.txt", lab / "planted.dat.part");
    struct row {
        std::string arguments;
        int status;
        std::string said;
        std::string output; // the file written, or "" for none
        std::string bytes;
    };
    const row rows[] = {
        {"compile script.txt script.txt", 1,
         "keyscript: script.txt: is the input file: the text would be lost\n", "", ""},
        {"compile script.txt linked.txt", 1,
         "keyscript: linked.txt: is the input file: the text would be lost\n", "", ""},
        {"compile dir out.dat", 1, "keyscript: dir: cannot be read: not a regular file\n", "", ""},
        {"decompile dir", 1, "keyscript: dir: cannot be read: not a regular file\n", "", ""},
        {"compile /dev/zero out.dat", 1,
         "keyscript: /dev/zero: cannot be read: not a regular file\n", "", ""},
        {"compile fifo out.dat", 1, "keyscript: fifo: cannot be read: not a regular file\n", "",
         ""},
        {"compile big.txt out.dat", 1, "keyscript: big.txt: cannot be read: larger than 4 MB\n", "",
         ""},
        {"compile script.txt fifo", 1, "keyscript: fifo: cannot be written: not a regular file\n",
         "", ""},
        {"compile script.txt dir", 1, "keyscript: dir: cannot be written: not a regular file\n", "",
         ""},
        {"compile script.txt planted.dat", 0, "", "planted.dat", words({7, 28, 13})},
        {"compile bom.txt bom.dat", 0, "", "bom.dat", words({7, 28, 13})},
        {"compile ya.txt ya.dat", 0, "", "ya.dat", words({0, 44, 0x9F, 44, 0xEF})},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.arguments);
        outcome o = run_tool(lab, r.arguments);
        EXPECT_EQ(o.status, r.status);
        EXPECT_EQ(o.err, r.said);
        if (!r.output.empty()) {
            EXPECT_EQ(read_text(lab / r.output), r.bytes);
        }
        // Only rows that must fail name out.dat, so it may not exist after any row.
        EXPECT_FALSE(fs::exists(lab / "out.dat"));
        EXPECT_EQ(read_text(lab / "script.txt"), script);
        EXPECT_EQ(read_text(dir / "outside.txt"), "kept");
        EXPECT_TRUE(fs::is_fifo(lab / "fifo"));
        EXPECT_TRUE(fs::is_directory(lab / "dir"));
        EXPECT_TRUE(fs::is_symlink(lab / "planted.dat.part"));
    }
}

} // namespace
