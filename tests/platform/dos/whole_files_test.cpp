/*
 * Writes real files in a directory of the test's own and reads them back, to check the two ways of
 * saving: from an offset onwards, and by replacing the whole file. The first test runs its steps
 * on one file, so a step starts from what the one before it left. The second compares the stamps
 * read before and after a replacement, then tries the same call on a directory and a FIFO.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "platform/dos/whole_files.h"
#include "support/own_directory.h"

namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Written again from the same offset, the file is the same: what followed is cut first.
TEST(WholeFiles, WritingFromAnOffsetAgainGivesTheSameFile) {
    test_support::own_directory dir;
    const std::string path = dir.file("reports.dat");
    // Offset 8 is the length of "earlier|", so the second and third steps cut right behind it, and
    // the fourth, with no bytes, only cuts. Offset 100 lies past the end of the 8-byte file: the
    // new bytes follow directly, with no gap filled in.
    const struct {
        std::uint64_t from;
        const char* bytes;
        const char* expected;
    } steps[] = {
        {0, "earlier|", "earlier|"},         {8, "report|", "earlier|report|"},
        {8, "report|", "earlier|report|"},   {8, "", "earlier|"},
        {100, "beyond|", "earlier|beyond|"},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(plat::write_from(path, step.from, bytes_of(step.bytes)));
        EXPECT_EQ(text_of(path), step.expected) << step.from << " " << step.bytes;
    }
}

// A replaced file gets another stamp and nothing is left beside it; a directory or a FIFO in its
// place is refused and stays.
TEST(WholeFiles, ReplacingGivesANewFileAndRefusesWhatIsNone) {
    test_support::own_directory dir;
    const std::string path = dir.file("test.dat");
    ASSERT_TRUE(plat::replace_file(path, bytes_of("report")));
    std::string text;
    plat::file_stamp before, same, after;
    ASSERT_TRUE(plat::read_stamped_file(path, text, before));
    ASSERT_TRUE(plat::read_stamped_file(path, text, same));
    EXPECT_EQ(same, before);
    // The length is given because the zero byte would otherwise end the text after one byte.
    ASSERT_TRUE(plat::replace_file(path, bytes_of(std::string_view("\3\0", 2))));
    ASSERT_TRUE(plat::read_stamped_file(path, text, after));
    EXPECT_EQ(text, std::string("\3\0", 2));
    EXPECT_NE(after, before);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    std::filesystem::create_directory(dir.file("a directory"));
    ASSERT_EQ(mkfifo(dir.file("a FIFO").c_str(), 0600), 0);
    for (const char* name : {"a directory", "a FIFO"}) {
        EXPECT_EQ(plat::replace_file(dir.file(name), bytes_of("x")).error,
                  plat::file_error::not_regular)
            << name;
        EXPECT_FALSE(std::filesystem::is_regular_file(dir.file(name))) << name;
    }
}

} // namespace
