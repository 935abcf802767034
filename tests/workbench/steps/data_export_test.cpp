#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "experiment/lab_setup.h"
#include "platform/raster/cp866.h"
#include "support/csv_reader.h"
#include "support/file_text.h"
#include "support/full_disk.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/without_room.h"
#include "support/workbench_peer.h"
#include "workbench/described_works.h"
#include "workbench/records/mms.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/data_export.h"
#include "workbench/workbench.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_csv;

using test_support::read_text;

float as_float(const std::string& field) {
    return std::strtof(field.c_str(), nullptr);
}

::testing::AssertionResult same_float(const std::string& field, float expected) {
    const float got = as_float(field);
    if (std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "field '" << field << "' is not " << expected;
}

// The free-fall workbench with its data export into a directory of the test's own.
class DataExport : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::absolute(fs::path("export_runs") / info->name());
        fs::remove_all(root);
        fs::create_directories(root);
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
        work.handoff_path = (root / "test.dat").string();
    }

    fs::path root;
    lab::lab_setup setup; // the free fall
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
};

// One experiment, its quadratic fit, V0 and g stored, and leaving with "Да": every file read back
// holds what the workbench measured, showed, stored and reported.
TEST_F(DataExport, FilesHoldWhatTheSessionMeasuredFittedStoredAndReported) {
    processing::data_export exporter((root / "export").string(), "2026-12-20T10:00:00Z");
    work.exporter = &exporter;
    script(R"(pause 0
        Enter Enter                 # an experiment and its start prompt
        Right Enter Enter           # the approximation menu
        Enter Down Down Enter       # the quadratic law
        Right Enter "-0.03" Enter "-9.68" Enter Enter
        Right Enter Esc             # out of the menus
        Right Right Enter Left Enter  # leaving with "Да" writes the report
    )");
    bench.run_workbench();
    const lab::experiment& e = inside.experiment;
    ASSERT_EQ(e.point_count, 8);

    const auto points = read_csv(read_text(root / "export" / "points.csv"));
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0],
              (test_support::csv_record{"session", "experiment", "work", "body", "mass_kg",
                                        "angle_deg", "point", "t_s", "coordinate_m"}));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto& row = points[std::size_t(i + 1)];
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(row[0], "2026-12-20T10:00:00Z");
        EXPECT_EQ(row[1], "1");
        EXPECT_EQ(row[2], "free_fall");
        EXPECT_EQ(row[3], "ball");
        EXPECT_TRUE(same_float(row[4], 0.01f));
        EXPECT_EQ(row[5], "");
        EXPECT_EQ(row[6], std::to_string(i + 1));
        EXPECT_TRUE(same_float(row[7], e.measured_time[std::size_t(i)]));
        EXPECT_TRUE(same_float(row[8], e.measured_position[std::size_t(i)]));
    }

    const processing::law_fit fit = processing::mms(std::span(e.measured_position).first(8),
                                                    std::span(e.measured_time).first(8), 2);
    const auto fits = read_csv(read_text(root / "export" / "fits.csv"));
    ASSERT_EQ(fits.size(), 2u);
    ASSERT_EQ(fits[1].size(), 10u);
    EXPECT_EQ(fits[1][1], "1");
    EXPECT_EQ(fits[1][2], "1");
    EXPECT_EQ(fits[1][3], "displacement");
    EXPECT_EQ(fits[1][4], "2");
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(same_float(fits[1][std::size_t(5 + k)], fit.c[std::size_t(k)])) << k;
    EXPECT_EQ(fits[1][8], "");
    EXPECT_EQ(fits[1][9], "8");

    const processing::result_row& stored = inside.results.displacement_results[0];
    const auto statistics = processing::results_statistics_of(inside.results.view(), 1,
                                                              described_work(0).result_columns);
    const auto results = read_csv(read_text(root / "export" / "results.csv"));
    ASSERT_EQ(results.size(), 2u);
    const auto& r = results[1];
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[1], "1");
    EXPECT_EQ(r[2], "1");
    EXPECT_EQ(r[3], "displacement");
    EXPECT_EQ(r[4], "1");
    EXPECT_TRUE(same_float(r[5], stored.first));
    EXPECT_TRUE(same_float(r[6], stored.second));
    EXPECT_TRUE(same_float(r[7], statistics.displacement.mean));
    EXPECT_TRUE(same_float(r[8], statistics.displacement.rms));
    EXPECT_EQ(r[9], "1");

    // The report as test.dat has it, in UTF-8 with '\n' line ends.
    std::string report = read_text(root / "test.dat");
    ASSERT_FALSE(report.empty());
    std::string lf;
    for (std::size_t i = 0; i < report.size(); ++i)
        if (!(report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n')) lf += report[i];
    EXPECT_EQ(read_text(root / "export" / "report.txt"), plat::cp866_to_utf8(lf));
    EXPECT_NE(read_text(root / "export" / "report.txt").find("СВОБОДНОЕ ПАДЕНИЕ"),
              std::string::npos);
}

// A second session appends to the same files under its own name; the header stays the first
// line only, and nothing of the first session is lost.
TEST_F(DataExport, ASecondSessionAppendsWithoutASecondHeader) {
    const std::string dir = (root / "export").string();
    for (const char* session : {"first", "second"}) {
        processing::data_export exporter(dir, session);
        work.exporter = &exporter;
        script("pause 0 Enter Enter Esc");
        bench.run_workbench();
    }
    const auto points = read_csv(read_text(root / "export" / "points.csv"));
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points[0][0], "session");
    EXPECT_EQ(points[1][0], "first");
    EXPECT_EQ(points[16][0], "second");
    // The work counts its experiments, and the second run of it goes on counting.
    EXPECT_EQ(points[16][1], "2");
}

// The velocity graph: seven intervals, the second velocity crossed out, a linear fit; then the
// third crossed out too and the graph left without another fit. The fit's points go out with it,
// the second marked rejected, and leaving writes the changed set without a fit.
TEST_F(DataExport, IntervalPointsGoOutWithTheirFitAndWhenLeftChanged) {
    processing::data_export exporter((root / "export").string(), "s");
    work.exporter = &exporter;
    script(R"(pause 0
        Enter Enter                 # an experiment
        Right Enter Right Enter     # "Построение скорости"
        Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter
        Esc
        Right Enter Right Enter Esc # "Анализ": the second velocity crossed out
        Right Enter Down Enter      # the linear fit
        Left Enter Right Right Enter Esc  # "Анализ" again: the third crossed out
        Esc Esc Esc                 # out of the menus and the workbench
    )");
    bench.run_workbench();
    const auto fits = read_csv(read_text(root / "export" / "fits.csv"));
    ASSERT_EQ(fits.size(), 2u);
    EXPECT_EQ(fits[1][3], "velocity");
    EXPECT_EQ(fits[1][4], "1");
    EXPECT_EQ(fits[1][9], "6");

    const auto rows = read_csv(read_text(root / "export" / "intervals.csv"));
    ASSERT_EQ(rows.size(), 15u);
    const processing::interval_column_table& t = inside.columns;
    ASSERT_EQ(t.interval_column_count, 7);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        const auto& row = rows[std::size_t(k + 1)];
        const int c = k % 7;
        const bool with_fit = k < 7;
        ASSERT_EQ(row.size(), 10u);
        EXPECT_EQ(row[2], with_fit ? "1" : "");
        EXPECT_EQ(row[3], "velocity");
        EXPECT_EQ(row[4], std::to_string(c + 1));
        EXPECT_TRUE(same_float(row[5], t.interval_column_x[std::size_t(c)]));
        EXPECT_TRUE(same_float(row[6], t.interval_columns[std::size_t(c)].value[0]));
        EXPECT_EQ(row[7], "");
        const bool rejected = c == 1 || (!with_fit && c == 2);
        EXPECT_EQ(row[9], rejected ? "1" : "0");
    }
}

// A full disk or a size limit met inside an experiment's points: said on standard error, and
// points.csv keeps exactly the rows of the sessions before; the next session's rows follow them
// whole, each with the header's fields.
TEST_F(DataExport, RowsCutByAFullDiskOrASizeLimitLeaveTheFileOnAWholeRow) {
    const fs::path points = root / "export" / "points.csv";
    fs::create_directories(root / "export");
    const std::string earlier =
        "session,experiment,work,body,mass_kg,angle_deg,point,t_s,coordinate_m\n"
        "earlier,1,free_fall,ball,0.01,,1,0,0.8\n";
    lab::experiment measured;
    measured.point_count = 8;
    for (std::size_t i = 0; i < 8; ++i) {
        measured.measured_time[i] = 0.05f * float(i);
        measured.measured_position[i] = 0.8f - 0.01f * float(i * i);
    }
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
        std::ofstream(points, std::ios::binary | std::ios::trunc) << earlier;
        auto measure = [&] {
            processing::data_export exporter((root / "export").string(), "cut");
            exporter.experiment_measured(1, described_work(0), setup, measured);
            return 0;
        };
        constexpr std::size_t room = 100; // a row and a half
        test_support::room_outcome outcome;
        if (c.full_disk) {
            const test_support::full_disk full(room);
            outcome = test_support::without_room(measure, test_support::no_size_limit);
        } else {
            outcome = test_support::without_room(measure, earlier.size() + room);
        }
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.said, "lab_tests: cannot write the export to " + points.string() + ": " +
                                    c.reason + "\n");
        EXPECT_EQ(read_text(points), earlier);

        processing::data_export next((root / "export").string(), "next");
        next.experiment_measured(1, described_work(0), setup, measured);
        const std::string after = read_text(points);
        EXPECT_TRUE(after.starts_with(earlier));
        const auto rows = read_csv(after);
        ASSERT_EQ(rows.size(), 10u);
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), 9u) << row[0];
        EXPECT_EQ(rows[2][0], "next");
    }
}

// An export directory that cannot be made is said once, on standard error and in a box that
// takes no key and goes again; the lab goes on and its report is written as ever.
TEST_F(DataExport, AnUnwritableDirectoryIsSaidOnceAndTheLabGoesOn) {
    std::ofstream(root / "a_file") << "not a directory";
    processing::data_export exporter((root / "a_file" / "export").string(), "s");
    work.exporter = &exporter;
    script(R"(pause 0
        Enter Enter Right Enter Enter Enter Down Down Enter
        Right Enter "-0.03" Enter "-9.68" Enter Enter Right Enter Esc
        Right Right Enter Left Enter
    )");
    ::testing::internal::CaptureStderr();
    bench.run_workbench();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("cannot write the export to " + (root / "a_file" / "export").string()),
              std::string::npos)
        << errors;
    EXPECT_FALSE(read_text(root / "test.dat").empty());
    EXPECT_EQ(inside.results.result_rows, 1);
}

} // namespace
