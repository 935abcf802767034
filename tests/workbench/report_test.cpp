#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "support/own_directory.h"
#include "support/without_room.h"
#include "workbench/report.h"

namespace {

namespace fs = std::filesystem;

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
    processing::write_report(work, results, 0);
    EXPECT_EQ(plat::cp866_to_utf8(read_bytes(work.handoff_path)), plat::cp866_to_utf8(first_block));
    EXPECT_EQ(work.last_written_kind, 0);
    expect_free_fall_statistics();
    EXPECT_EQ(work.fric_mean, 0.5f);

    processing::write_report(work, results, 0);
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
        processing::write_report(work, results, 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "lab_tests: cannot write the report to " + c.path + ": " + c.reason + "\n");
        EXPECT_EQ(work.last_written_kind, -1);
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
        processing::write_report(work, results, 0);
        expect_free_fall_statistics();
        return work.last_written_kind == -1 && !HasFailure() ? 0 : 1;
    });
    EXPECT_EQ(outcome.status, 0)
        << "the next block carries the title; this experiment's statistics";
    EXPECT_EQ(outcome.said,
              "lab_tests: cannot write the report to " + work.handoff_path + ": File too large\n");
    fs::remove(work.handoff_path);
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
    processing::write_report(work, results, 2);
    EXPECT_FLOAT_EQ(work.disp_mean, 0.21f);
    EXPECT_EQ(work.disp_rms, 0.0f);
    EXPECT_FLOAT_EQ(work.fric_mean, 0.43f);
    EXPECT_NEAR(work.fric_rms, 0.0282843f, 1e-6f);
    EXPECT_EQ(work.last_written_kind, 2);
    fs::remove(work.handoff_path);
}

} // namespace
