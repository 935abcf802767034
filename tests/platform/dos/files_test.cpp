/*
 * Takes one real file through writing, two kinds of appending, reading and deletion. Each block
 * adds to what the former left, so their order fixes the bytes compared at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dos/files.h"
#include "support/own_directory.h"

namespace {

std::string temp_name(const char* name) {
    return test_support::program_directory().file(name);
}

TEST(Files, RawBytesAndDosTextAppend) {
    std::string path = temp_name("files_test.dat");
    {
        plat::file f = plat::open_file(path, plat::file_mode::write);
        ASSERT_TRUE(f);
        // Holds a 0x0A to show that write leaves it alone, while write_text in append_text mode
        // turns \n into \r\n.
        const std::uint8_t word[] = {0x01, 0x00, 0x0A};
        EXPECT_TRUE(f.write(word));
        EXPECT_TRUE(f.close());
    }
    {
        plat::file f = plat::open_file(path, plat::file_mode::append_text);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f.write_text("a\nb\n"));
    }
    {
        plat::file f = plat::open_file(path, plat::file_mode::append);
        ASSERT_TRUE(f);
        // Plain append mode changes nothing: the bare \n after d stays bare.
        EXPECT_TRUE(f.write_text("c\r\nd\n"));
    }
    std::string bytes;
    ASSERT_TRUE(plat::read_whole_file(path, bytes));
    // The length is given because the second byte is zero and would end the string early: 3 + 6 +
    // 5 = 14.
    EXPECT_EQ(bytes, std::string("\x01\x00\x0A"
                                 "a\r\nb\r\n"
                                 "c\r\nd\n",
                                 14));
    plat::file f = plat::open_file(path, plat::file_mode::read);
    std::uint8_t buffer[2];
    EXPECT_EQ(f.read(buffer), 2u);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_TRUE(plat::delete_file(path));
    EXPECT_FALSE(plat::delete_file(path));
    EXPECT_FALSE(plat::open_file(path, plat::file_mode::read));
    // The name is free again, so a directory can take it.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(plat::delete_file(path)) << "a directory is no file";
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove(path);
}

} // namespace
