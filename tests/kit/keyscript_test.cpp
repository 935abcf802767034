#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/keyscript/key_script_text.h"

namespace {

std::string compiled(std::string_view text) {
    // A failed compilation is reported with its message but does not end the test; the caller then
    // compares whatever bytes were produced.
    std::string bytes, message;
    EXPECT_TRUE(keyscript::compile(text, "t.txt", bytes, message)) << message;
    return bytes;
}

std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        // The low byte goes first, so 300 becomes 2C 01 and -1 becomes FF FF. Bits above the
        // lowest 16 are dropped.
        bytes += char(v & 0xFF);
        bytes += char((v >> 8) & 0xFF);
    }
    return bytes;
}

TEST(KeyScript, CompilesNamesTextAndRawRecords) {
    struct row {
        const char* text;
        std::string bytes;
    };
    // In each list the first word is the pause and the rest are pairs. A comment runs to the end
    // of its line, so the Enter inside it gives no record. Text characters carry the scan code of
    // their key, and № has none, so its scan code is 0.
    const row rows[] = {
        {"pause 500", words({500})},
        {"pause -1", words({-1})},
        {"pause 0 Enter Esc Backspace", words({0, 28, 13, 1, 27, 14, 8})},
        {"pause 0 Up Down Left Right PgUp PgDn Ins Del",
         words({0, 72, 0, 80, 0, 75, 0, 77, 0, 73, 0, 81, 0, 82, 0, 83, 0})},
        {"pause 0 F1 F10", words({0, 59, 0, 68, 0})},
        {"pause 0 key 72 13 key 0 65535", words({0, 72, 13, 0, -1})},
        {"pause 0 # a comment Enter\n\"2.5e\"", words({0, 3, '2', 52, '.', 6, '5', 18, 'e'})},
        {"pause 0 \"Да Нет\"",
         words({0, 38, 0x84, 33, 0xA0, 57, ' ', 21, 0x8D, 20, 0xA5, 49, 0xE2})},
        {"pause 0 \"\\\"\\\\ №\"", words({0, 40, '"', 43, '\\', 57, ' ', 0, 0xFC})},
    };
    for (const row& r : rows)
        EXPECT_EQ(compiled(r.text), r.bytes) << r.text;
}

TEST(KeyScript, ErrorsNameTheFileLineAndFault) {
    struct row {
        const char* text;
        const char* message;
    };
    const row rows[] = {
        {"Enter", "t.txt:1: missing pause: a script begins with 'pause N'"},
        {"", "t.txt:1: missing pause: a script begins with 'pause N'"},
        {"pause 0\n\nEntr", "t.txt:3: unknown key name 'Entr'"},
        {"pause 0\n\"日\"", "t.txt:2: character outside code page 866 in text: '日'"},
        {"pause 0 pause 1", "t.txt:1: pause given twice"},
        {"pause 40000", "t.txt:1: pause in milliseconds out of range or not a number: '40000'"},
        {"pause 0\nkey 1", "t.txt:2: character code expected"},
        {"pause 0\n\"abc\nEnter", "t.txt:2: text without its closing quote"},
    };
    for (const row& r : rows) {
        std::string bytes, message;
        EXPECT_FALSE(keyscript::compile(r.text, "t.txt", bytes, message)) << r.text;
        EXPECT_EQ(message, r.message);
    }
}

TEST(KeyScript, DecompileGivesTextThatCompilesToTheSameBytes) {
    // Pairs that match no key are written as raw records: 72 with 13 joins the scan code of Up to
    // the character of Enter, and 'a' with scan code 0 is not what typing it gives. Neighbouring
    // text keys are gathered into one quoted run.
    const std::string script =
        words({300, 80, 0,  28, 13, 3,      '2',    52, '.', 0,  0xFC, 57, ' ', 72,
               13,  1,  27, 68, 0,  0x1234, 0x4321, 0,  'a', 40, '"',  43, '\\'});
    std::string text, message;
    ASSERT_TRUE(keyscript::decompile(script, "t.dat", text, message)) << message;
    EXPECT_EQ(text, "pause 300\nDown Enter\n\"2.№ \" key 72 13 Esc\nF10 key 4660 17185 key 0 97 "
                    "\"\\\"\\\\\"\n");
    EXPECT_EQ(compiled(text), script);
}

TEST(KeyScript, DecompileRefusesAShortFile) {
    std::string text, message;
    EXPECT_FALSE(keyscript::decompile(std::string("\x01", 1), "t.dat", text, message));
    EXPECT_EQ(message, "t.dat: no pause word");
    // The pause takes bytes 0 and 1 and the Enter record bytes 2 to 5, so the record that has only
    // its scan code begins at byte 6.
    EXPECT_FALSE(keyscript::decompile(words({0, 28, 13, 1}), "t.dat", text, message));
    EXPECT_EQ(message, "t.dat: truncated record at byte 6");
}

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeyScript, ToolWritesNoOutputOnAnError) {
    const std::string tool = LAB_DIR "/keyscript";
    std::ofstream("tool_good.txt") << "pause 7\nDown \"1\" Enter\n";
    std::ofstream("tool_bad.txt") << "pause 7\nDown Sideways\n";
    // A file left by an earlier run would make the last check fail, so it is removed first.
    std::remove("tool_bad.dat");
    EXPECT_EQ(std::system((tool + " compile tool_good.txt tool_good.dat").c_str()), 0);
    EXPECT_EQ(read_all("tool_good.dat"), words({7, 80, 0, 2, '1', 28, 13}));
    EXPECT_EQ(std::system((tool + " decompile tool_good.dat > tool_good.out").c_str()), 0);
    EXPECT_EQ(read_all("tool_good.out"), "pause 7\nDown \"1\" Enter\n");
    // The good first key on the faulty line must not lead to a partly written output file.
    EXPECT_NE(std::system((tool + " compile tool_bad.txt tool_bad.dat 2> tool_bad.err").c_str()),
              0);
    EXPECT_EQ(read_all("tool_bad.err"), "keyscript: tool_bad.txt:2: unknown key name 'Sideways'\n");
    EXPECT_FALSE(std::ifstream("tool_bad.dat"));
}

} // namespace
