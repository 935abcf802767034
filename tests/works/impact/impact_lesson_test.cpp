#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/session_run.h"

namespace {

using namespace session_run;

void start_impact(const fs::path& dir, const std::string& script) {
    write_bytes(dir / "keys5.dat", script);
    fs::remove(dir / "test.dat");
    write_bytes(dir / "test.dat", std::string{char(4), 0});
}

// The rows of the report's blocks: v1, u1, u2, p, p', K'/K, e.
std::vector<std::vector<double>> report_rows(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 1    ", 0) != 0) continue;
        std::istringstream cells(line.substr(6));
        std::vector<double> row;
        for (double v = 0; cells >> v;)
            row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// With the lesson's seed the values it types are those of the coefficient windows: each
// experiment's momentum after the impact is the momentum before within the noise (a tenth of it
// at the heaviest ball 2, twice the spread the noise gives there), and its e is the material's
// within twice the noise's spread of 0.04.
TEST(ImpactLessonValues, MomentumKeptAndRestitutionTheMaterials) {
    const fs::path dir = fresh_directory("values");
    lay_out_lab(dir);
    start_impact(dir, read_bytes(lab_dir / "keys5.dat"));
    const outcome o = run(dir, "LAB_SEED=4711", "impact", "'C:\\' 'C:\\'");
    ASSERT_EQ(o.status, 0) << o.command << "\n" << o.err;
    const auto rows = report_rows(read_bytes(dir / "test.dat"));
    ASSERT_EQ(rows.size(), 6u);
    const std::array<double, 6> e = {0.95, 0.95, 0.95, 0, 0, 0};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(rows[r].size(), 7u);
        EXPECT_NEAR(rows[r][4] / rows[r][3], 1.0, 0.2);
        EXPECT_NEAR(rows[r][6], e[r], 0.08);
    }
}

// Played by hand, the lesson's keys on the keyboard give the report the lesson gives.
TEST(ImpactByHand, TheLessonsKeysOnTheKeyboardGiveItsReport) {
    const std::string lesson = read_bytes(lab_dir / "keys5.dat");
    const fs::path scripted = fresh_directory("scripted");
    lay_out_lab(scripted);
    start_impact(scripted, lesson);
    ASSERT_EQ(run(scripted, "LAB_SEED=4711", "impact", "'C:\\' 'C:\\'").status, 0);

    const fs::path by_hand = fresh_directory("by_hand");
    lay_out_lab(by_hand);
    start_impact(by_hand, lesson);
    // The keyboard's feed: the script's key records without its pause word.
    write_bytes(by_hand / "feed.keys", lesson.substr(2));
    const outcome o = run(by_hand,
                          "LAB_SEED=4711 LAB_INPUT=keyboard LAB_KEYBOARD='" +
                              (by_hand / "feed.keys").string() + "'",
                          "impact", "'C:\\' 'C:\\'");
    ASSERT_EQ(o.status, 0) << o.command << "\n" << o.err;
    const std::string report = read_bytes(by_hand / "test.dat");
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(report, read_bytes(scripted / "test.dat"));
}

} // namespace
