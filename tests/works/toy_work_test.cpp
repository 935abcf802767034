/*
 * Runs the workbench on a minimal work built from free functions and tables, to show that a
 * description is all it needs. The description ties together the apparatus, which models and draws
 * the weight, the result columns and the menu texts; the fixture hands it to a workbench along
 * with the setup and records. A key script then drives one session from experiment to exit, and
 * the test inspects the measured points, a screenshot, the report file and the stored results.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "experiment/apparatus.h"
#include "platform/raster/cp866.h"
#include "support/file_text.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "support/workbench_peer.h"
#include "workbench/records/work_description.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"

namespace {

namespace fs = std::filesystem;
using processing::result_column;
using processing::result_field;
using processing::results_table;

// A work of the test's own, all in this file: a weight that hangs still at 0.5 m, drawn as a
// light magenta disc under a black beam, measured and processed by the workbench like any other.
constexpr float HANGING_AT = 0.5f; // m
constexpr int WEIGHT_COLOUR = 13;

// The path length carries the constant height, which still_coordinate hands back for every
// instant; the total time only gives the experiment a duration.
lab::motion_model still_model(const lab::lab_setup&) {
    return {.path_length = HANGING_AT, .acceleration = 0, .total_time = 1.0f};
}

float still_coordinate(const lab::lab_setup&, const lab::motion_model& m, float) {
    return m.path_length;
}

// The vertical range 0 to 1 puts the height 0.5 half-way up the drawing, and -1 to 1 centres x =
// 0. The test's pixel arithmetic relies on both. rx and ry are the disc's half-sizes in pixels.
void lay_out_weight(lab::scene& s, const lab::lab_setup&, const lab::motion_model&) {
    s.x_min = -1;
    s.x_max = 1;
    s.y_min = 0;
    s.y_max = 1;
    s.rx = s.ry = 6;
}

void draw_beam(const lab::scene& s) {
    plat::set_colour(0);
    plat::line(s.x0, s.y0, s.x1, s.y0);
}

// Only computes the box around the mapped point; draw_weight later paints from that box alone, so
// the two must agree on its meaning.
lab::body_image place_weight(const lab::scene& s, float c) {
    std::int16_t px = 0, py = 0;
    s.map(0, c, px, py);
    lab::body_image b;
    b.box = {px - s.rx, py - s.ry, px + s.rx, py + s.ry};
    return b;
}

void draw_weight(const lab::scene&, const lab::body_image& b) {
    plat::set_colour(WEIGHT_COLOUR);
    plat::fill_ellipse(b.box.left, b.box.top, b.box.right, b.box.bottom);
}

// The entries are positional: model, coordinate, layout, fixed scenery, placing of the body,
// drawing of the body.
constexpr lab::apparatus HANGING_WEIGHT{still_model, still_coordinate, lay_out_weight,
                                        draw_beam,   place_weight,     draw_weight};

float no_energy(const lab::lab_setup&, float, float) {
    return 0;
}
float no_potential(const lab::lab_setup&, const lab::experiment&, float) {
    return 0;
}
float no_total(const lab::lab_setup&, const lab::experiment&, float, float, float) {
    return 0;
}
// Returns a reference, so the row has to be static to outlive the call.
const kit::marked_text& still_legend(const lab::lab_setup&) {
    static constexpr kit::marked_text row = kit::make_row("    K=0");
    return row;
}
std::string_view weight_body(const lab::lab_setup&) {
    return "weight";
}

// One column for each of two result tables. Within a column the formats come in threes: the value,
// its mean and its error. The last group is what the report prints: %9.2e pads 0.5 to nine
// characters, giving "h= 5.00e-01 m" with a space after the sign.
constexpr std::array<result_column, 2> COLUMNS = {{
    {results_table::displacement,
     result_field::first,
     false,
     kit::make_row("Height"),
     {"h = %9.2e m", ""},
     {"hm = %9.2e m", ""},
     {"dh = %9.2e m", ""},
     {"    h=%9.2e m", "    hm=%9.2e m", "    dh=%9.2e m"}},
    {results_table::velocity,
     result_field::first,
     false,
     kit::make_row("Speed"),
     {"h = %9.2e m", ""},
     {"hm = %9.2e m", ""},
     {"dh = %9.2e m", ""},
     {"    h=%9.2e m", "    hm=%9.2e m", "    dh=%9.2e m"}},
}};

// The static local lives until the program ends, so the reference stays valid for any workbench
// built on it.
const processing::work_description& hanging_weight() {
    static const processing::work_description work{
        .apparatus = &HANGING_WEIGHT,
        .export_name = "hanging",
        .export_body = weight_body,
        .coordinate_is_height = true,
        .processing_labels = {"Fit", "Speed", "Energy", "Back<Esc>"},
        .fit_entry = {.hint = "Store the height",
                      .offset = 0,
                      .kind = processing::entry_kind::acceleration},
        .energy_over_path = false,
        .energy_captions = &plotter::energy_captions()[0],
        .energy_entry = nullptr,
        .energy = {no_energy, no_potential, no_total, still_legend},
        .result_columns = COLUMNS,
        .report_title = " HANGING WEIGHT ",
        .report_names_work = false,
    };
    return work;
}

class ToyWork : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        // A report left by an earlier run is removed, so the text read at the end can only come
        // from this one.
        path = fs::absolute("toy_work_report.dat").string();
        fs::remove(path);
        setup.body_mass = 0.1f;
        work.handoff_path = path;
        work.workbench_top = 21;
        work.object_header = kit::make_row(" A weight of 0.1 kg");
    }
    void TearDown() override {
        // Setting KEEP_REPORT in the environment leaves the report on disk for inspection.
        if (!std::getenv("KEEP_REPORT")) fs::remove(path);
    }

    // The order of declaration matters: members are constructed in this order, bench takes setup
    // and work, and inside takes bench.
    std::string path;
    lab::lab_setup setup;
    processing::work_records work;
    processing::workbench bench{hanging_weight(), setup, work};
    processing::workbench_peer inside{bench};
};

// The weight is measured where its model holds it, drawn by its picture, fitted by the constant
// law, its height stored through the entry its description names, and reported under its own
// title and formats: the workbench needs nothing of the work beyond its description.
TEST_F(ToyWork, RunsThroughTheWorkbenchFromItsDescription) {
    // The screenshots and the script are set up before the workbench starts, since run_workbench
    // returns only once the scripted session has ended.
    test_support::screenshot_dir shots;
    script(R"(pause 0
        Enter Enter              # an experiment and its start prompt
        Right Enter Enter        # key 3 sees the experiment: the processing bar, "Fit"
        Enter Enter              # the constant law
        Right Enter "0.5" Enter Enter  # the height stored, not changed
        Right Enter Esc          # out of the menus
        Right Right Enter Left Enter  # leaving with "Да" writes the report
    )");
    bench.run_workbench();

    const lab::experiment& e = inside.experiment;
    ASSERT_EQ(e.point_count, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(e.measured_position[std::size_t(i)], HANGING_AT, HANGING_AT * 0.02f) << i;

    // The weight's disc in the middle of the animation area's drawing rectangle, half-way down.
    const lab::animation_area& a = inside.screen.animation;
    // Before the third key the experiment has run and no menu choice has followed yet.
    const auto after_run = shots.before_key(3);
    const int x0 = a.anim_left + 20, x1 = a.anim_right - 20;
    const int y0 = a.anim_top + 14, y1 = a.anim_bottom - 14;
    const int cx = x0 + (x1 - x0) / 2;
    // Screen rows grow downwards, so the height is subtracted from the bottom edge. The insets of
    // 20 and 14 pixels give the drawing rectangle inside the animation area.
    const int cy = y1 - static_cast<int>((y1 - y0) * HANGING_AT);
    // A 5 by 5 square around the centre lies well within a disc of radius 6, so rounding by a
    // pixel does no harm.
    EXPECT_TRUE(screen_check::area_is(after_run, cx - 2, cy - 2, cx + 2, cy + 2, WEIGHT_COLOUR));
    EXPECT_TRUE(screen_check::area_is(after_run, x0 + 5, y0, x1 - 5, y0, 0));

    const std::string report = test_support::read_text(path);
    const std::string expected_start = " HANGING WEIGHT  \r\n A weight of 0.1 kg \r\n";
    EXPECT_EQ(report.substr(0, expected_start.size()), expected_start) << report;
    // Only one height was stored, so the mean equals it and the error is zero.
    EXPECT_NE(report.find(" 1     h= 5.00e-01 m"), std::string::npos) << report;
    EXPECT_NE(report.find("    hm= 5.00e-01 m"), std::string::npos) << report;
    EXPECT_NE(report.find("    dh= 0.00e+00 m"), std::string::npos) << report;
    EXPECT_EQ(bench.result_tables().result_rows, 1);
    // 0.5 is exact in binary, so the typed value can be compared without a tolerance.
    EXPECT_EQ(bench.result_tables().displacement_results[0].first, 0.5f);
}

} // namespace
