/*
 * Checks that report blocks are added to the end of a file whole or not at all. Each test starts
 * from a known file or none, appends through append_report and compares the bytes on disk, with
 * line ends stored as "\r\n". Failures are provoked with unusable paths, a full disk and a size
 * limit, and must come back as an outcome with a readable reason.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "support/full_disk.h"
#include "support/own_directory.h"
#include "support/without_room.h"
#include "workbench/described_works.h"
#include "workbench/results_fixture.h"
#include "workbench/steps/report_file.h"
#include "workbench/steps/report_text.h"

namespace {

std::string temp_name(const char* name) {
    return test_support::program_directory().file(name);
}

// A failed read marks the test as failed without stopping it, so the caller still goes on to its
// comparison.
std::string read_bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(plat::read_whole_file(path, bytes)) << path;
    return bytes;
}

TEST(ReportFile, BlocksOfOneRunAppendedAfterEarlierRuns) {
    const std::string path = temp_name("report_file_test.dat");
    std::filesystem::remove(path);
    const std::string earlier = "earlier run\r\n";
    {
        plat::file f = plat::open_file(path, plat::file_mode::write);
        ASSERT_TRUE(f.write_text(earlier));
    }
    const std::string_view header = " Объект - шар  ( m=0.0100 кг)  #=20.0"_cp;
    const std::string_view work = " Скатывание"_cp;
    results_fixture first;
    first.set(0, {1, 2.5f, 0}, {1, 2.4f, 0});
    first.set(1, {1, 2.7f, 0});
    results_fixture second;
    second.set(0, {1, 3.1f, 0}, {1, 3.0f, 0});

    // No kind has been written before the first block. After it the value is 1, the work described
    // here, so the second block is composed as a continuation of the same run.
    std::int16_t last_written_kind = -1;
    for (const auto* f : {&first, &second}) {
        // The row count must match what each fixture has set: rows 0 and 1 in the first, row 0
        // alone in the second.
        std::int16_t rows = f == &first ? 2 : 1;
        auto block = processing::report_text(f->tables(), rows, header, work, described_work(1),
                                             last_of(last_written_kind));
        auto result = processing::append_report(path, block.text);
        ASSERT_TRUE(result.ok()) << processing::report_write_reason(result);
        last_written_kind = 1;
    }
    std::string expected;
    ASSERT_TRUE(plat::read_whole_file(std::string(TEST_DATA_DIR) + "/report_rolling_two_blocks.dat",
                                      expected));
    const std::string written = read_bytes(path);
    // The UTF-8 comparison comes first so that a mismatch prints as legible Cyrillic; the raw one
    // below is what settles the exact bytes.
    EXPECT_EQ(plat::cp866_to_utf8(written), plat::cp866_to_utf8(earlier + expected));
    EXPECT_EQ(written, earlier + expected);
    std::filesystem::remove(path);
}

TEST(ReportFile, CreatedWhenMissing) {
    const std::string path = temp_name("report_file_created.dat");
    std::filesystem::remove(path);
    // Each "\n" of the text reaches the disk as "\r\n", while the space before it is kept.
    ASSERT_TRUE(processing::append_report(path, "a \nb \n").ok());
    EXPECT_EQ(read_bytes(path), "a \r\nb \r\n");
    std::filesystem::remove(path);
}

struct failure_case {
    const char* name;
    std::string path;
    processing::report_write outcome;
    const char* reason;
};

TEST(ReportFile, FailuresAreReportedWithTheirReason) {
    const std::string directory = temp_name("report_file_directory");
    std::filesystem::create_directories(directory);
    // The first path lacks its parent directory, which append_report must not create; the second
    // names a directory where a file is needed.
    const failure_case cases[] = {
        {"missing directory", temp_name("no_such_directory/test.dat"),
         processing::report_write::not_opened, "No such file or directory"},
        {"a directory of that name", directory, processing::report_write::not_opened,
         "Is a directory"},
    };
    for (const auto& c : cases) {
        auto result = processing::append_report(c.path, "block \n");
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(processing::report_write_reason(result), c.reason) << c.name;
    }
    // The failed append must leave nothing inside the directory either.
    EXPECT_TRUE(std::filesystem::is_empty(directory));
    std::filesystem::remove(directory);
}

// A disk that fills up, or a size limit reached, in the middle of a block: the file is cut back to
// the bytes it held, and the next append (the next session's) follows them with its whole block.
TEST(ReportFile, ABlockThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
    const std::string path = temp_name("report_file_full.dat");
    const std::string earlier = "earlier block \r\n";
    const std::string block = "line one \nline two \n";
    const std::string on_disk = "line one \r\nline two \r\n";
    struct cut_case {
        const char* name;
        std::size_t room; // the bytes that still fit
        bool full_disk;   // else a size limit
        const char* said;
    };
    // Seven bytes of room end inside the first line, after "line on", so part of the block could
    // already be on disk when the write fails. With no room the very first byte fails.
    const cut_case cases[] = {
        {"a full disk at once", 0, true, "not written: No space left on device\n"},
        {"a full disk inside the block", 7, true, "not written: No space left on device\n"},
        {"a size limit at once", 0, false, "not written: File too large\n"},
        {"a size limit inside the block", 7, false, "not written: File too large\n"},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Writing starts the file anew, dropping the whole block the previous case ended with.
            // The inner scope ends the file object before append_report opens the same path.
            plat::file f = plat::open_file(path, plat::file_mode::write);
            ASSERT_TRUE(f.write_text(earlier));
        }
        // The result does not leave the lambda: its outcome and reason are printed to standard
        // error, to be compared as outcome.said, and the 0 returned is compared as outcome.status.
        auto append = [&] {
            auto result = processing::append_report(path, block);
            std::fprintf(stderr, "%s: %s\n",
                         result.outcome == processing::report_write::not_written ? "not written"
                                                                                 : "other",
                         processing::report_write_reason(result).c_str());
            return 0;
        };
        test_support::room_outcome outcome;
        if (c.full_disk) {
            // The full disk lasts only for this branch, so the later append has room again. The
            // size limit is switched off here to leave the disk as the sole cause of failure.
            const test_support::full_disk full(c.room);
            outcome = test_support::without_room(append, test_support::no_size_limit);
        } else {
            // The limit applies to the whole file, so the bytes already there are added: 16 + 7 =
            // 23 for the case inside the block.
            outcome = test_support::without_room(append, earlier.size() + c.room);
        }
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.said, c.said);
        EXPECT_EQ(read_bytes(path), earlier);
        // A retry must follow the earlier bytes directly, with no remnant of the cut block between
        // them.
        ASSERT_TRUE(processing::append_report(path, block).ok());
        EXPECT_EQ(read_bytes(path), earlier + on_disk);
    }
    std::filesystem::remove(path);
}

} // namespace
