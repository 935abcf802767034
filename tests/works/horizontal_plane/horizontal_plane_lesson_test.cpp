#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "support/csv_reader.h"
#include "support/file_text.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "support/workbench_peer.h"
#include "workbench/steps/data_export.h"
#include "workbench/steps/energy_legend.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/horizontal_plane/horizontal_plane_picture.h"
#include "works/horizontal_plane/horizontal_plane_screens.h"
#include "works/horizontal_plane/horizontal_plane_work.h"

namespace {

namespace fs = std::filesystem;
namespace hp = lab::horizontal_plane;
using screen_check::area_has_other_than;
using screen_check::area_is;

// Where keys3.dat stands, by the number of the key about to be read: the first experiment run
// (1.0 m/s), the table after the third, the plots before and after F5.
constexpr int FIRST_RUN_DONE = 13;
constexpr int FIRST_ENERGY_INTERVALS = 90; // "Работа" of the first run, its legend shown
constexpr int LAST_TABLE = 360;
constexpr int PLOTS = 362;
constexpr int PLOTS_WITH_THEORY = 363;

constexpr float MU = 0.20f; // steel on wood
constexpr float MASS = 0.2f;

class HorizontalPlaneLesson : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        path = fs::absolute("horizontal_plane_lesson_report.dat").string();
        export_dir = fs::absolute("horizontal_plane_lesson_export");
        fs::remove(path);
        fs::remove_all(export_dir);
    }
    void TearDown() override {
        if (std::getenv("KEEP_REPORT")) return;
        fs::remove(path);
        fs::remove_all(export_dir);
    }
    std::string path;
    fs::path export_dir;
};

// How many pixels of a colour a rectangle holds.
int count_of(const screen_check::picture& p, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += p.at(x, y) == colour;
    return n;
}

TEST_F(HorizontalPlaneLesson, PlaysThreeSpeedsTheirTableAndThePlots) {
    test_support::screenshot_dir shots;
    processing::data_export exporter(export_dir.string(), "S");
    hp::plane_work plane(path);
    plane.work.exporter = &exporter;
    kit::open_input_script("keys3.dat");
    plane.run();
    ASSERT_EQ(shots.keys_read(), 367);

    // The values typed agree with the physics within the noise of each way of finding them.
    const auto entries = plane.series.entries();
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const hp::plane_entry& e = entries[i];
        SCOPED_TRACE(testing::Message() << "V0 " << e.v0);
        EXPECT_FLOAT_EQ(e.v0, float(i + 1));
        EXPECT_NEAR(e.stop_distance, e.v0 * e.v0 / (2 * MU * 9.8f), 0.02f * e.stop_distance);
        EXPECT_FLOAT_EQ(e.surface_mu, MU);
        ASSERT_TRUE(e.mu_displacement.typed && e.mu_velocity.typed && e.force.typed);
        EXPECT_NEAR(e.mu_displacement.mean, MU, 0.09f * MU);
        EXPECT_NEAR(e.mu_velocity.mean, MU, 0.15f * MU);
        EXPECT_NEAR(e.force.mean, hp::friction_force(MU, MASS), 0.14f * 0.392f);
    }

    // The report: the title once, then per speed its object line, row, means and errors.
    EXPECT_EQ(test_support::read_text(path),
              test_support::read_text(fs::path(TEST_DATA_DIR) / "horizontal_plane" /
                                      "report_horizontal_plane_lesson.dat"));

    // The export: the points of the work's own file, its parameters as columns.
    const auto points =
        test_support::read_csv(test_support::read_text(export_dir / "points_horizontal_plane.csv"));
    ASSERT_EQ(points.size(), 1u + 3 * 8);
    EXPECT_EQ(points[0], (test_support::csv_record{"session", "experiment", "work", "body",
                                                   "mass_kg", "surfaces", "mu", "v0_m_s", "point",
                                                   "t_s", "coordinate_m"}));
    for (std::size_t r = 1; r < points.size(); ++r) {
        const std::size_t experiment = (r - 1) / 8;
        EXPECT_EQ(points[r][1], std::to_string(experiment + 1));
        EXPECT_EQ(points[r][2], "horizontal_plane");
        EXPECT_EQ(points[r][3], "block");
        EXPECT_EQ(points[r][4], "0.2");
        EXPECT_EQ(points[r][5], "steel_on_wood");
        EXPECT_EQ(points[r][6], "0.2");
        EXPECT_EQ(points[r][7], std::to_string(experiment + 1));
    }
    EXPECT_EQ(points[1][10], "0");
    EXPECT_FLOAT_EQ(std::stof(points[8][10]), entries[0].stop_distance);
    // The shared points.csv has them too, at the angle of a level table.
    const auto shared = test_support::read_csv(test_support::read_text(export_dir / "points.csv"));
    ASSERT_EQ(shared.size(), points.size());
    for (std::size_t r = 1; r < shared.size(); ++r) {
        EXPECT_EQ(shared[r][2], "horizontal_plane");
        EXPECT_EQ(shared[r][5], "0");
        EXPECT_EQ(shared[r][8], points[r][10]);
    }

    // The first run ends with the block at rest at 10/11 of the ruler, the spring relaxed behind
    // its start.
    const lab::animation_area& a = plane.bench.animation();
    const hp::table_picture table =
        hp::lay_out_table(a.anim_left, a.anim_top, a.anim_right, a.anim_bottom,
                          hp::make_slide(1.0f, MU).stop_distance);
    const auto run = shots.before_key(FIRST_RUN_DONE);
    const int left = table.start_x + (table.end_x - table.start_x) * 10 / 11;
    const int top = table.table_top - hp::BLOCK_HEIGHT;
    EXPECT_TRUE(
        area_is(run, left + 1, top + 1, left + hp::BLOCK_WIDTH - 2, table.table_top - 2, 12));
    EXPECT_TRUE(area_is(run, left, top, left, table.table_top - 1, 0));
    EXPECT_TRUE(area_is(run, left - 3, top, left - 1, table.table_top - 1, 15));
    EXPECT_TRUE(area_is(run, table.x0, table.table_top, table.x1, table.table_top + 5, 6));
    EXPECT_TRUE(area_has_other_than(run, table.spring_left, top, table.start_x - 1,
                                    table.table_top - 1, 15));

    // The table of the three speeds: each row framed white across the five columns, all on the
    // screen, every cell written.
    const auto columns = hp::table_columns();
    ASSERT_LE(columns[4].x2, 639);
    const auto shown = shots.before_key(LAST_TABLE);
    const int title_top = plane.work.workbench_top;
    int row_top = -1;
    for (int y = title_top; y < 200 && row_top < 0; ++y)
        if (shown.at(columns[0].x1, y) == 15 && shown.at(columns[4].x2, y) == 15 &&
            area_is(shown, columns[0].x1, y, columns[4].x2, y, 15))
            row_top = y;
    ASSERT_GE(row_top, 0) << "no row frame under the title";
    int rows = 0;
    for (int y = row_top; y < 300; ++y) {
        if (!area_is(shown, columns[0].x1, y, columns[4].x2, y, 15)) continue;
        if (y + 1 < shown.height && area_is(shown, columns[0].x1, y + 1, columns[4].x2, y + 1, 15))
            continue; // the bottom edge of one row and the top of the next
        ++rows;
        for (const auto& c : columns)
            EXPECT_TRUE(area_has_other_than(shown, c.x1 + 6, y + 3, c.x2 - 6, y + 12, 1))
                << "row at " << y << ", column " << c.x1;
    }
    EXPECT_EQ(rows, 3 + 1); // three rows' tops and the last one's bottom

    // "Работа" plots the kinetic energy alone (a level table has no potential energy): its legend
    // is the one row of K, no row of a potential or a total energy under it.
    const kit::window_record legend =
        processing::energy_legend_box(processing::workbench_peer(plane.bench).energy_legend_step());
    const auto energy = shots.before_key(FIRST_ENERGY_INTERVALS);
    EXPECT_TRUE(area_has_other_than(energy, legend.x1, legend.y1, legend.x2,
                                    legend.y1 + 2 * kit::line_height, 7));
    EXPECT_EQ(count_of(energy, legend.x1, legend.y1 + 5 * kit::line_height / 2, legend.x2,
                       legend.y1 + 4 * kit::line_height, 0),
              0);

    // The plots: the three stopping distances in light red, the mu points; F5 adds in light
    // blue the line of the distances and the level line of the surfaces' mu.
    const auto plots = shots.before_key(PLOTS);
    const auto theory = shots.before_key(PLOTS_WITH_THEORY);
    EXPECT_GT(count_of(plots, 40, 65, 300, 250, 12), 3 * 8);
    EXPECT_GT(count_of(plots, 340, 65, 620, 250, 10), 3 * 8);
    const int distance_line =
        count_of(theory, 40, 65, 300, 250, 9) - count_of(plots, 40, 65, 300, 250, 9);
    EXPECT_GT(distance_line, 150);
    int level_row = -1;
    for (int y = 66; y < 250; ++y)
        if (count_of(theory, 340, y, 620, y, 9) - count_of(plots, 340, y, 620, y, 9) > 200)
            level_row = y;
    ASSERT_GE(level_row, 0) << "no level line of mu";
    // The points of mu (about 0.20, within the noise of about 5 %, some 12 rows of this scale) lie
    // on the level line.
    EXPECT_GT(count_of(plots, 340, level_row - 12, 620, level_row + 12, 10), 3 * 8);
}

} // namespace
