/*
 * Checks how a lab program takes the code left for it in a small file: joined_path builds the
 * file's path and take_handoff_code reads it. Two bytes are a code and the file is consumed; a
 * missing file or a single byte gives no code; more bytes are a report, which must survive
 * unchanged. Each file test writes under a name of its own in the current directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "lab_program/handoff.h"
#include "platform/dos/files.h"

namespace {

TEST(Handoff, JoinedPathsFitInEightyCharacters) {
    // 70 characters, the backslash and test.dat make 79, the most that fits.
    const std::string dir70 = "C:\\" + std::string(67, 'd');
    // The last row makes 71 + 1 + 8 = 80 characters, one too many, so there is no path. An empty
    // directory still gets its backslash.
    const struct {
        std::string directory;
        std::optional<std::string> expected;
    } cases[] = {
        {"C:\\LAB", "C:\\LAB\\test.dat"}, {"C:\\LAB\\", "C:\\LAB\\test.dat"},
        {"C:\\", "C:\\test.dat"},         {"", "\\test.dat"},
        {dir70, dir70 + "\\test.dat"},    {dir70 + "\\", dir70 + "\\test.dat"},
        {dir70 + "d", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab_program::joined_path(c.directory, "test.dat"), c.expected) << c.directory;
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// next call reads them.
void write_bytes(const char* path, std::string bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool exists(const char* path) {
    return std::ifstream(path).good();
}

TEST(Handoff, CodeIsReadAndTheFileDeleted) {
    // Low byte first, signed 16 bits: 01 00 is 1 and FF FF is -1. The explicit length 2 keeps the
    // zero bytes, at which a plain literal would end.
    const struct {
        std::string bytes;
        int code;
    } cases[] = {{std::string("\0\0", 2), 0},
                 {std::string("\1\0", 2), 1},
                 {std::string("\2\0", 2), 2},
                 {std::string("\xFF\xFF", 2), -1}};
    for (const auto& c : cases) {
        write_bytes("handoff_read.dat", c.bytes);
        const auto code = lab_program::take_handoff_code("ramp", "handoff_read.dat");
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, c.code);
        EXPECT_FALSE(exists("handoff_read.dat"));
    }
}

TEST(Handoff, MissingOrShortFileGivesNoCode) {
    plat::delete_file("handoff_short.dat");
    EXPECT_FALSE(lab_program::take_handoff_code("ramp", "handoff_short.dat"));
    write_bytes("handoff_short.dat", "\1");
    EXPECT_FALSE(lab_program::take_handoff_code("ramp", "handoff_short.dat"));
    // Unlike a full hand-off, the short file is not deleted.
    EXPECT_TRUE(exists("handoff_short.dat"));
    plat::delete_file("handoff_short.dat");
}

// More than the two bytes of a hand-off is a report (the program's own, or one that followed a
// hand-off it could not delete): the launcher will move it to reports.dat, so it is said and kept.
TEST(Handoff, AReportIsNoHandOffAndIsKept) {
    // The first case opens with a valid code 2, so the length must decide, not the leading bytes.
    for (const std::string& bytes :
         {std::string("\2\0more", 6), std::string(" 1  m= 2.04e-01\r\n")}) {
        write_bytes("handoff_report.dat", bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(lab_program::take_handoff_code("ramp", "handoff_report.dat"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "ramp: handoff_report.dat holds a report, not a hand-off: it is kept\n");
        std::ifstream in("handoff_report.dat", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    plat::delete_file("handoff_report.dat");
}

} // namespace
