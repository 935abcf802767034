#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "support/full_disk.h"
#include "support/lab_fixture.h"
#include "support/own_directory.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "support/without_room.h"
#include "workbench/described_works.h"
#include "workbench/steps/report.h"

namespace {

namespace fs = std::filesystem;
using screen_check::area_has_other_than;
using screen_check::area_is;

std::string read_bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(plat::read_whole_file(path, bytes)) << path;
    return bytes;
}

// The free fall with two displacement results, V0/g = (1.0, 9.7) and (1.1, 9.9), and none of
// velocity; report_free_fall.dat is their block as the first of a run.
class WriteReport : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        work.object_header = kit::make_row(" Объект - шар  ( m=0.0100 кг)"_cp);
        results.displacement_results[0] = {1, 1.0f, 9.7f};
        results.displacement_results[1] = {1, 1.1f, 9.9f};
        results.result_rows = 2;
        ASSERT_TRUE(plat::read_whole_file(std::string(TEST_DATA_DIR) + "/report_free_fall.dat",
                                          first_block));
    }

    void expect_free_fall_statistics() const {
        EXPECT_FLOAT_EQ(work.disp_mean, 9.8f);
        EXPECT_NEAR(work.disp_rms, 0.141421f, 1e-6f);
        EXPECT_EQ(work.vel_mean, 0.0f);
        EXPECT_EQ(work.vel_rms, 0.0f);
    }

    processing::work_records work;
    processing::results_tables results;
    std::string first_block;
};

// The first block of a run carries the lab title; the next of the same kind does not.
TEST_F(WriteReport, AppendsTheBlocksOfARunToTheHandoffFile) {
    work.handoff_path = test_support::program_directory().file("write_report_test.dat");
    fs::remove(work.handoff_path);
    work.fric_mean = 0.5f; // not the free fall's to compute
    processing::write_report(work, results, described_work(0));
    EXPECT_EQ(plat::cp866_to_utf8(read_bytes(work.handoff_path)), plat::cp866_to_utf8(first_block));
    EXPECT_EQ(work.last_written, &described_work(0));
    expect_free_fall_statistics();
    EXPECT_EQ(work.fric_mean, 0.5f);

    processing::write_report(work, results, described_work(0));
    const std::string without_title = first_block.substr(first_block.find("\r\n") + 2);
    EXPECT_EQ(read_bytes(work.handoff_path), first_block + without_title);
    fs::remove(work.handoff_path);
}

// A report that cannot be written says so in one line on standard error with the path and the
// reason; the statistics are still this experiment's, and the next block will carry the title.
TEST_F(WriteReport, AFailureIsToldWithThePathAndTheReason) {
    const std::string directory = test_support::program_directory().file("write_report_directory");
    fs::create_directories(directory);
    struct failure {
        std::string path;
        const char* reason;
    };
    const failure cases[] = {
        {test_support::program_directory().file("no_such_directory/test.dat"),
         "No such file or directory"},
        {directory, "Is a directory"},
    };
    script("pause 0 Enter Enter"); // a key for each box that says it
    for (const failure& c : cases) {
        SCOPED_TRACE(c.path);
        work = {};
        work.handoff_path = c.path;
        work.object_header = kit::make_row(" Объект - шар  ( m=0.0100 кг)"_cp);
        ::testing::internal::CaptureStderr();
        processing::write_report(work, results, described_work(0));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "lab_tests: cannot write the report to " + c.path + ": " + c.reason + "\n");
        EXPECT_EQ(work.last_written, nullptr);
        expect_free_fall_statistics();
    }
    EXPECT_TRUE(fs::is_empty(directory));
    fs::remove(directory);
}

// The same for a disk that is full.
TEST_F(WriteReport, AFullDiskIsToldWithThePathAndTheReason) {
    work.handoff_path = test_support::program_directory().file("write_report_full.dat");
    fs::remove(work.handoff_path);
    script("pause 0 Enter");
    auto outcome = test_support::without_room([&] {
        processing::write_report(work, results, described_work(0));
        expect_free_fall_statistics();
        return work.last_written == nullptr && !HasFailure() ? 0 : 1;
    });
    EXPECT_EQ(outcome.status, 0)
        << "the next block carries the title; this experiment's statistics";
    EXPECT_EQ(outcome.said,
              "lab_tests: cannot write the report to " + work.handoff_path + ": File too large\n");
    fs::remove(work.handoff_path);
}

// A full disk or a size limit met inside the block: the line on standard error, test.dat as it
// was before (a hand-off and earlier blocks), and the next report of the run appended whole after
// it, with the lab title the failed block did not get written.
TEST_F(WriteReport, ABlockCutByAFullDiskOrASizeLimitLeavesTheFileAsItWas) {
    work.handoff_path = test_support::program_directory().file("write_report_cut.dat");
    const std::string earlier = std::string("\0\0", 2) + "an earlier block \r\n";
    struct cut_case {
        const char* name;
        bool full_disk; // else a size limit
        const char* reason;
    };
    const cut_case cases[] = {
        {"a full disk", true, "No space left on device"},
        {"a size limit", false, "File too large"},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(work.handoff_path, std::ios::binary | std::ios::trunc) << earlier;
        work.last_written = nullptr;
        script("pause 0 Enter");
        auto write = [&] {
            processing::write_report(work, results, described_work(0));
            return work.last_written == nullptr ? 0 : 1;
        };
        constexpr std::size_t room = 100; // a part of the block's first lines
        test_support::room_outcome outcome;
        if (c.full_disk) {
            const test_support::full_disk full(room);
            outcome = test_support::without_room(write, test_support::no_size_limit);
        } else {
            outcome = test_support::without_room(write, earlier.size() + room);
        }
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.said, "lab_tests: cannot write the report to " + work.handoff_path +
                                    ": " + c.reason + "\n");
        EXPECT_EQ(read_bytes(work.handoff_path), earlier);
        processing::write_report(work, results, described_work(0));
        EXPECT_EQ(read_bytes(work.handoff_path), earlier + first_block);
    }
    fs::remove(work.handoff_path);
}

// The box that says it: its rows centred on the screen in the error colours (white border, light
// red fill), until the student presses a key; then the screen under it comes back and the work
// goes on with the next key.
TEST_F(WriteReport, AReportNotWrittenIsShownInABoxThatWaitsForAKey) {
    const std::string directory = test_support::program_directory().file("write_report_box");
    fs::create_directories(directory);
    work.handoff_path = directory;
    script("pause 0 Enter Esc");
    const test_support::screenshot_dir shots;
    ::testing::internal::CaptureStderr();
    processing::write_report(work, results, described_work(0));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "lab_tests: cannot write the report to " + directory + ": Is a directory\n");
    ASSERT_EQ(shots.keys_read(), 1);
    // Four rows of 14 with gaps of 6 and 3: 77 high, centred on 0..350; the path is the widest
    // row, with a margin of 10 on either side.
    const int width = 20 + std::max<int>(kit::text_width(directory),
                                         kit::text_width("Нажмите любую клавишу..."_cp));
    const int x1 = (640 - width) / 2;
    const int x2 = x1 + width;
    const int y1 = (350 - 77) / 2;
    const int y2 = y1 + 77;
    const auto box = shots.before_key(1);
    EXPECT_TRUE(area_is(box, x1, y1, x2, y1, 15));
    EXPECT_TRUE(area_is(box, x1, y2, x2, y2, 15));
    EXPECT_TRUE(area_is(box, x1, y1, x1, y2, 15));
    EXPECT_TRUE(area_is(box, x2, y1, x2, y2, 15));
    EXPECT_TRUE(area_is(box, x1 + 1, y1 + 1, x1 + 9, y2 - 1, 12));
    EXPECT_TRUE(area_is(box, x1 + 1, y1 + 1, x2 - 1, y1 + 5, 12));
    EXPECT_TRUE(area_has_other_than(box, x1 + 10, y1 + 6, x2 - 10, y1 + 19, 12)) << "the first row";
    EXPECT_TRUE(area_is(box, x1 - 1, y1 - 1, x2 + 1, y1 - 1, 7));
    EXPECT_TRUE(screen_check::page_area_is(0, x1, y1, x2, y2, 7)) << "the screen comes back";
    std::int16_t scan = 0, character = 0;
    kit::read_script_key(scan, character);
    EXPECT_EQ(scan, 1) << "the next key is the work's";
    expect_free_fall_statistics();
    fs::remove(directory);
}

// The sliding block's friction forces have statistics of their own.
TEST_F(WriteReport, TheSlidingBlockKeepsItsFrictionStatistics) {
    work.handoff_path = test_support::program_directory().file("write_report_sliding.dat");
    fs::remove(work.handoff_path);
    results = {};
    results.displacement_results[0] = {1, 0.21f, 0};
    results.friction_results[0] = {1, 0.41f, 0};
    results.friction_results[1] = {1, 0.45f, 0};
    results.result_rows = 2;
    processing::write_report(work, results, described_work(2));
    EXPECT_FLOAT_EQ(work.disp_mean, 0.21f);
    EXPECT_EQ(work.disp_rms, 0.0f);
    EXPECT_FLOAT_EQ(work.fric_mean, 0.43f);
    EXPECT_NEAR(work.fric_rms, 0.0282843f, 1e-6f);
    EXPECT_EQ(work.last_written, &described_work(2));
    fs::remove(work.handoff_path);
}

} // namespace
