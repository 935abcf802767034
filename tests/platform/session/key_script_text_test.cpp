/*
 * Compiles key scripts from text to bytes, turns bytes back into text, and compares both with
 * literal expectations, error messages included. The binary form is a pause word followed by
 * records of two words, scan code and character, all little-endian. Two helpers build the byte
 * strings, and the round trips rely on them. The last tests look at the parsed form, with its
 * comments and their positions, and at a line of text that grows key by key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/session/key_script_text.h"

namespace {

// A failed compilation is recorded with its message but does not stop the caller, which then goes
// on with whatever bytes there are.
std::string compiled(std::string_view text) {
    std::string bytes, message;
    EXPECT_TRUE(plat::compile_key_script(text, "t.txt", bytes, message)) << message;
    return bytes;
}

// Lays out each value as two bytes, low byte first: 500 is 0x01F4 and becomes F4 01. Negative
// values keep their low 16 bits, so -1 gives FF FF, the same bytes as 65535.
std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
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
    // The first number is the pause and the rest go in pairs: "pause 0 Enter" is 0, then 28 and
    // 13. Quoted text makes one record per character, so "2.5e" gives four. The sign № has no key
    // of its own and gets scan code 0.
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
        {"\xEF\xBB\xBF# a byte-order mark\npause 0 Enter", words({0, 28, 13})},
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
        EXPECT_FALSE(plat::compile_key_script(r.text, "t.txt", bytes, message)) << r.text;
        EXPECT_EQ(message, r.message);
    }
}

TEST(KeyScript, DecompileGivesTextThatCompilesToTheSameBytes) {
    // After the pause of 300 this mixes pairs that have a name with pairs that have none. Scan
    // code 72 with character 13 is not Up, which has character 0, and 'a' with scan code 0 is not
    // what the text "a" compiles to. Both must come out as raw "key" records, or compiling the
    // text again would change the bytes.
    const std::string script =
        words({300, 80, 0,  28, 13, 3,      '2',    52, '.', 0,  0xFC, 57, ' ', 72,
               13,  1,  27, 68, 0,  0x1234, 0x4321, 0,  'a', 40, '"',  43, '\\'});
    std::string text, message;
    ASSERT_TRUE(plat::decompile_key_script(script, "t.dat", text, message)) << message;
    EXPECT_EQ(text, "pause 300\nDown Enter\n\"2.№ \" key 72 13 Esc\nF10 key 4660 17185 key 0 97 "
                    "\"\\\"\\\\\"\n");
    EXPECT_EQ(compiled(text), script);
}

TEST(KeyScript, DecompileRefusesAShortFile) {
    std::string text, message;
    EXPECT_FALSE(plat::decompile_key_script(std::string("\x01", 1), "t.dat", text, message));
    EXPECT_EQ(message, "t.dat: no pause word");
    // Eight bytes: the pause takes 0 and 1, the Enter record 2 to 5, and a lone scan code is left
    // at byte 6 without its character.
    EXPECT_FALSE(plat::decompile_key_script(words({0, 28, 13, 1}), "t.dat", text, message));
    EXPECT_EQ(message, "t.dat: truncated record at byte 6");
}

TEST(KeyScript, CommentsKeepTheirLineAndTheKeysBeforeThem) {
    std::string message;
    auto script = plat::parse_key_script("# head\r\npause 5 Down # after one\n\"ab\" Enter\n#\n# "
                                         "seed 7\n",
                                         "t.txt", message);
    ASSERT_TRUE(script) << message;
    EXPECT_EQ(script->pause_ms, 5);
    EXPECT_EQ(script->keys.size(), 4u);
    struct expected {
        std::size_t keys_before, line;
        const char* text;
    };
    // The text keeps the space after the sign but not the carriage return of a CRLF line, and a
    // bare # still counts as a comment with empty text.
    const expected comments[] = {
        {0, 1, " head"}, {1, 2, " after one"}, {4, 4, ""}, {4, 5, " seed 7"}};
    // This must hold before the loop, which indexes the parsed comments by the length of the
    // expected list.
    ASSERT_EQ(script->comments.size(), std::size(comments));
    for (std::size_t i = 0; i < std::size(comments); ++i) {
        EXPECT_EQ(script->comments[i].keys_before, comments[i].keys_before) << i;
        EXPECT_EQ(script->comments[i].line, comments[i].line) << i;
        EXPECT_EQ(script->comments[i].text, comments[i].text) << i;
    }
}

// Every intermediate line is whole text that compiles to the keys added so far, so a file
// rewritten line by line after each key never holds an open quote.
TEST(KeyScript, KeyLineIsWholeAfterEveryKey) {
    struct row {
        std::vector<plat::key_record> keys;
        std::vector<std::string> lines; // the text after each key
        bool ended;
    };
    // The keypad's 1 has the character '1' but not the scan code of the digit row, so it can't be
    // written as quoted text and appears as "key 79 49".
    const plat::key_record enter{28, 13}, down{80, 0}, nine{10, '9'}, dot{52, '.'}, quote{40, '"'},
        keypad_one{79, '1'}, esc{1, 27}, cyrillic_a{33, 0xA0};
    const row rows[] = {
        {{nine, dot, nine, enter}, {"\"9\"", "\"9.\"", "\"9.9\"", "\"9.9\" Enter"}, true},
        {{down, down, quote, cyrillic_a},
         {"Down", "Down Down", "Down Down \"\\\"\"", "Down Down \"\\\"а\""},
         false},
        {{keypad_one, nine, esc}, {"key 79 49", "key 79 49 \"9\"", "key 79 49 \"9\" Esc"}, true},
    };
    for (const row& r : rows) {
        plat::key_line line;
        EXPECT_TRUE(line.empty());
        for (std::size_t i = 0; i < r.keys.size(); ++i) {
            line.add(r.keys[i]);
            EXPECT_EQ(line.text(), r.lines[i]);
            // The width is the length in UTF-8 bytes and not in characters: the last line of the
            // second row has 15 characters but a width of 16, since а takes two bytes.
            EXPECT_EQ(line.width(), r.lines[i].size());
            std::string message;
            // The line holds keys only, so a pause is put in front to make it a script that
            // parses.
            auto back = plat::parse_key_script("pause 0 " + line.text(), "line", message);
            ASSERT_TRUE(back) << message;
            EXPECT_EQ(back->keys, std::vector(r.keys.begin(), r.keys.begin() + i + 1))
                << line.text();
        }
        // Asked after the last key only: the rows that finish with Enter or Esc count as ended,
        // the one that finishes with a letter does not.
        EXPECT_EQ(line.ended(), r.ended) << line.text();
    }
}

} // namespace
