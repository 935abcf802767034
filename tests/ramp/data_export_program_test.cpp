/*
 * Plays a scripted session of the ramp program in a scratch directory and checks its exported CSV
 * files and report against the values the keys entered. The input files must be in place before
 * the shell starts the program, and the output is read after it has exited. A fixed seed
 * accompanies the scripted keys.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/raster/cp866.h"
#include "support/csv_reader.h"
#include "support/file_text.h"
#include "support/key_script.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_csv;

const fs::path lab_dir = LAB_DIR;

using test_support::read_text;

// ramp on the inclined plane with the data export on: the block slides at 20 degrees, one
// experiment, its quadratic fit, the friction coefficient stored, the report written.
TEST(DataExportProgram, TheInclinedPlaneLeavesItsPointsFitResultsAndReport) {
    const fs::path root = fs::absolute("export_program");
    // Clears an earlier run's output, which could otherwise satisfy the checks below.
    fs::remove_all(root);
    fs::create_directories(root / "WORK");
    fs::copy_file(lab_dir / "russ.fon", root / "russ.fon");
    // Low byte first, this is hand-off code 1. The report is later read from the same path, so
    // test.dat is first input and then output.
    const char code[2] = {1, 0};
    std::ofstream(root / "WORK" / "test.dat", std::ios::binary).write(code, 2);
    const std::string script = test_support::write_key_script(R"(pause 0
        Enter "20" Enter Enter "3.35" Enter Enter   # sliding at 20 degrees, the theory
        Enter Enter                                 # an experiment
        Right Enter Enter Enter Down Down Enter     # its quadratic fit
        Right Enter "0.204" Enter Enter             # the friction coefficient stored
        Esc Esc Esc Left Enter                      # leaving the workbench with "Да"
        Esc Left Enter Esc                          # the table, leaving the work, the program
    )");
    fs::copy_file(script, root / "keys2.dat");
    const std::string line = "cd '" + root.string() +
                             "' && LAB_VIDEO=headless LAB_SEED=4711 LAB_EXPORT=export '" +
                             (lab_dir / "ramp").string() + "' 'C:\\WORK' 'C:\\' 2>err.txt";
    // The shift binds tighter than the mask. On POSIX the exit code sits in bits 8 to 15 of the
    // status, so exit 2 arrives as 512 and gives 2.
    ASSERT_EQ(std::system(line.c_str()) >> 8 & 0xFF, 0) << read_text(root / "err.txt");
    EXPECT_EQ(read_text(root / "err.txt"), "");

    const auto points = read_csv(read_text(root / "export" / "points.csv"));
    // A heading row and eight points: the loop starts at 1 to pass over the heading, and column 6
    // counts from 1 to 8.
    ASSERT_EQ(points.size(), 9u);
    for (std::size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(points[i].size(), 9u);
        EXPECT_EQ(points[i][1], "1");
        EXPECT_EQ(points[i][2], "sliding");
        EXPECT_EQ(points[i][3], "block");
        EXPECT_EQ(points[i][5], "20");
        EXPECT_EQ(points[i][6], std::to_string(i));
    }
    EXPECT_EQ(points[1][7], "0");

    const auto fits = read_csv(read_text(root / "export" / "fits.csv"));
    ASSERT_EQ(fits.size(), 2u);
    EXPECT_EQ(fits[1][3], "displacement");
    EXPECT_EQ(fits[1][4], "2");
    // The coefficient window showed h2 = 7.36e-01.
    EXPECT_NEAR(std::strtof(fits[1][7].c_str(), nullptr), 0.736f, 0.005f);

    const auto results = read_csv(read_text(root / "export" / "results.csv"));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1][2], "1");
    EXPECT_EQ(results[1][3], "displacement");
    EXPECT_EQ(results[1][5], "0.204");
    EXPECT_EQ(results[1][9], "1");

    std::string report = read_text(root / "WORK" / "test.dat");
    ASSERT_FALSE(report.empty());
    // Drops the CR of each CR LF pair but keeps a lone CR, because the exported report is expected
    // in UTF-8 with LF line ends.
    std::string lf;
    for (std::size_t i = 0; i < report.size(); ++i)
        if (!(report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n')) lf += report[i];
    EXPECT_EQ(read_text(root / "export" / "report.txt"), plat::cp866_to_utf8(lf));
}

} // namespace
