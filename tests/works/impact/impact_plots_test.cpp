/*
 * Checks the plots of an impact series by reading pixels back from the screen and from
 * screenshots. A direct call first draws the graphs on page 1 to obtain their plot frames, which
 * turn expected values into pixel positions. The interactive viewer then runs on scripted keys,
 * and the picture saved before each key shows one state of it. A separate test needs no screen and
 * checks the axis ranges alone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/impact/impact_model.h"
#include "works/impact/impact_plots.h"

namespace {

using screen_check::live_page;
using screen_check::picture;

constexpr int WHITE = 15, RED = 12, GREEN = 10, THEORY = 9;
constexpr float STEEL = 0.95f;

// Steel balls at m2/m1 = 0.5, 1 and 3, each experiment's rows as the model has them, twice.
lab::impact_series steel_series() {
    lab::impact_series s;
    for (float m2 : {0.05f, 0.1f, 0.3f}) {
        const lab::impact_model m = lab::make_impact_model(m2, STEEL);
        // The second row raises v1 by 2 percent, so each ratio to v1 gets two slightly different
        // values. The expected markers are therefore placed from the entry's means, not from the
        // theory.
        const lab::impact_row rows[] = {{m.v1, m.u1, m.u2}, {m.v1 * 1.02f, m.u1, m.u2}};
        lab::add_impact_entry(s, lab::impact_entry(rows, {m.m1, m2}));
    }
    return s;
}

std::pair<int, int> pixel(const plotter::plot_variables& p, float x, float y) {
    std::int16_t px = 0, py = 0;
    // The world bounds go in with the maximum before the minimum, the screen bounds with the lower
    // index first.
    kit::world_to_screen(x, y, p.world_x_max, p.world_x_min, p.world_y_max, p.world_y_min,
                         p.plot_x0, p.plot_x1, p.plot_y0, p.plot_y1, px, py);
    return {px, py};
}

class ImpactPlots : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        shots =
            std::string("shots.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Pictures left by an earlier run would carry the same names, so the directory is emptied
        // before the machine is started with it.
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        plat::settings with_shots;
        with_shots.screenshots_dir = shots;
        plat::detail::fresh_machine(with_shots);
    }
    void TearDown() override { plat::detail::fresh_machine(); }

    picture before_key(int k) const {
        char name[32];
        // Key 1 gives "/00001-lab_tests.png", appended to the test's own directory.
        std::snprintf(name, sizeof name, "/%05d-lab_tests.png", k);
        return screen_check::screenshot(shots + name);
    }

    kit::window_record bar{.x1 = 0, .y1 = 320, .x2 = 639, .y2 = 349};
    kit::window_record prompt = {0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    std::string shots;
};

// The points of u1/v1 (red) and u2/v1 (green) over m2/m1, the energy ratio (red) beside them;
// F5 draws the three theory curves for steel through the pixels their formulas give; any other
// key goes back to page 0.
TEST_F(ImpactPlots, PointsThenTheTheoryOnF5) {
    const lab::impact_series s = steel_series();
    plotter::graph_frame_state frame;
    // The trial drawing gets a copy, so that the viewer below starts from an untouched frame
    // state.
    plotter::graph_frame_state probe = frame;
    plat::set_drawing_page(1);
    const lab::impact_graphs g = lab::draw_impact_graphs(s, STEEL, probe);
    plat::set_drawing_page(0);
    // Taken before the viewer runs, to show afterwards that page 0 is the same as it was.
    const picture page0 = live_page(0);

    script("pause 0 F5 Esc");
    lab::plot_impact_dependencies(s, STEEL, bar, prompt, frame);
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_TRUE(screen_check::same_picture(live_page(0), page0));
    // Picture 1 is taken before F5 and has the points alone; picture 2 is taken before Esc and has
    // the theory too.
    const picture points = before_key(1);
    const picture theory = before_key(2);
    ASSERT_GT(points.width, 0);
    for (int i = 0; i < s.count; ++i) {
        const lab::impact_series_entry& e = s.entries[std::size_t(i)];
        const auto [x1, y1] = pixel(g.velocities, e.k, e[lab::impact_column::u1_ratio].mean);
        const auto [x2, y2] = pixel(g.velocities, e.k, e[lab::impact_column::u2_ratio].mean);
        const auto [x3, y3] = pixel(g.energy, e.k, e[lab::impact_column::energy_ratio].mean);
        EXPECT_EQ(points.at(x1, y1), RED) << "u1/v1 at " << e.k;
        EXPECT_EQ(points.at(x2, y2), GREEN) << "u2/v1 at " << e.k;
        EXPECT_EQ(points.at(x3, y3), RED) << "K'/K at " << e.k;
    }
    // Seven ratios from 5.5 * 8 / 64 = 0.6875 to 5.5 * 56 / 64 = 4.8125, clear of both ends of the
    // axis and of the measured 0.5, 1 and 3.
    for (int step = 8; step <= 56; step += 8) {
        const float k = 5.5f * float(step) / 64;
        const std::pair<int, int> on_curves[] = {
            pixel(g.velocities, k, lab::theory_u1_ratio(k, STEEL)),
            pixel(g.velocities, k, lab::theory_u2_ratio(k, STEEL)),
            pixel(g.energy, k, lab::theory_energy_ratio(k, STEEL)),
        };
        for (const auto& [x, y] : on_curves) {
            EXPECT_EQ(theory.at(x, y), THEORY) << "k " << k << " at " << x << ", " << y;
            // The same pixel must lack the theory's colour before F5, which proves that the key
            // drew the curve.
            EXPECT_NE(points.at(x, y), THEORY) << "k " << k << " before F5";
        }
    }
    EXPECT_EQ(points.at(g.velocities.plot_x1 - 2, g.velocities.plot_y0 + 2), WHITE);
}

TEST(ImpactPlotRanges, TheTheoryAndThePointsFit) {
    const lab::impact_series s = steel_series();
    const plotter::plot_variables v = lab::impact_velocity_range(s, STEEL);
    // From (1 - 5.5 e) / 6.5 = -0.65 up to 1 + e = 1.95, a tenth of the span 2.6 on either side.
    EXPECT_FLOAT_EQ(v.world_x_min, 0);
    EXPECT_FLOAT_EQ(v.world_x_max, 5.5f);
    EXPECT_NEAR(v.world_y_min, -0.91f, 1e-5f);
    EXPECT_NEAR(v.world_y_max, 2.21f, 1e-5f);
    const plotter::plot_variables e = lab::impact_energy_range(s);
    // These are 0 and 1 with a tenth of that span added on either side.
    EXPECT_NEAR(e.world_y_min, -0.1f, 1e-6f);
    EXPECT_NEAR(e.world_y_max, 1.1f, 1e-6f);
}

} // namespace
