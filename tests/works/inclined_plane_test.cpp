#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/dos/files.h"
#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "works/inclined_plane.h"

namespace {

class InclinedPlane : public lab_test::lab_screen {};

// Each value entry takes the typed number, Enter, and Enter on the question's preset "Нет".
std::string entry(std::string_view number) {
    return "\"" + std::string(number) + "\" Enter Enter ";
}

// One experiment left without results: the workbench and the bottom menu are left with Esc, and
// an empty series goes back to the choice of the work without asking, where Esc ends the work.
std::string one_experiment(std::string_view choice, std::string_view angles,
                           std::string_view theory) {
    return "pause 0 " + std::string(choice) + " " + std::string(angles) + entry(theory) +
           "Esc Esc Esc";
}

// The work and body chosen, the angle as entered and as the plane takes it, and the flag that
// the body slips at it, all as the workbench got them.
TEST_F(InclinedPlane, ChoicesAndAngleReachTheLabSetUp) {
    struct choice_case {
        const char* name;
        std::string keys;   // the choice of the work and of the body
        std::string angles; // every angle entry, the last one accepted
        std::int16_t motion_kind, body_kind, variant, slips;
        float mass, entered, plane_angle;
        std::string_view kind_name;
    };
    const std::string_view sliding = " Скольжение"_cp;
    const std::string_view rolling = " Скатывание"_cp;
    const choice_case cases[] = {
        {"sliding at 50", "Enter", entry("50"), 2, 0, 1, 1, 0.013f, 50, 50, sliding},
        {"sliding at 0.005", "Enter", entry("0.005"), 2, 0, 1, 1, 0.013f, 0.005f, 0, sliding},
        {"Esc in the body menu takes the ball", "Down Enter Esc", entry("34"), 1, 1, 0, 0, 0.01f,
         34, 34, rolling},
        {"the ball at 35", "Down Enter Enter", entry("35"), 1, 1, 0, 1, 0.01f, 35, 35, rolling},
        {"the solid cylinder", "Down Enter Down Enter", entry("30"), 1, 2, 0, 0, 0.011f, 30, 30,
         rolling},
        {"the hollow cylinder at 21.8", "Down Enter Up Up Enter", entry("21.8"), 1, 3, 0, 0, 0.012f,
         21.8f, 21.8f, rolling},
        {"the hollow cylinder at 22", "Down Enter Down Down Enter", entry("22"), 1, 3, 0, 1, 0.012f,
         22, 22, rolling},
        {"Esc keeps the angle of the program's start", "Enter", "Esc ", 2, 0, 1, 0, 0.013f, 0, 0,
         sliding},
        {"refused angles are entered again", "Enter",
         entry("50.01") + entry("-0.01") + entry("60") + entry("0"), 2, 0, 1, 0, 0.013f, 0, 0,
         sliding},
    };
    for (const choice_case& c : cases) {
        SCOPED_TRACE(c.name);
        lab::inclined_plane_work plane("plane_report.dat");
        script(one_experiment(c.keys, c.angles, "1.5"));
        plane.run();
        EXPECT_EQ(plane.setup.motion_kind, static_cast<lab::motion>(c.motion_kind));
        EXPECT_EQ(plane.setup.body_kind, static_cast<lab::body>(c.body_kind));
        EXPECT_EQ(plane.bench.description().energy_over_path, c.variant == 1);
        EXPECT_EQ(plane.setup.body_slips, c.slips == 1);
        EXPECT_EQ(plane.setup.body_mass, c.mass);
        EXPECT_EQ(plane.setup.measured_caption_index, 1);
        EXPECT_EQ(plane.work.angle_entered, c.entered);
        EXPECT_EQ(plane.setup.plane_angle_deg, c.plane_angle);
        EXPECT_EQ(plane.work.accel_theory, 1.5f);
        EXPECT_EQ(plane.work.work_kind_name.text_view(), c.kind_name);
        EXPECT_EQ(plane.series.series_count, 0);
    }
}

// The header the workbench stands under, and that the report prints: the body, its mass, the
// angle and the theory, with the body's name and the symbols marked.
TEST_F(InclinedPlane, ObjectHeader) {
    lab::inclined_plane_work plane("plane_report.dat");
    script(one_experiment("Down Enter Enter", entry("10"), "1.5"));
    plane.run();
    const kit::marked_text& h = plane.work.object_header;
    EXPECT_EQ(h.text_view(),
              " Объект - шар  (m= 0.0100 кг), # = 10.00 град, a$$$$=  1.50e+00 м/с%"_cp);
    EXPECT_EQ(h.specials_view(), "fтеор2"_cp);
    EXPECT_EQ(h.mark_view(),
              "          шар   m              #               a$$$$                "_cp);
    EXPECT_EQ(plane.work.workbench_top, 29);
}

// One experiment whose displacement is fitted by the quadratic law and whose acceleration (or
// friction coefficient) is typed into the memory buffer; the workbench is left with "Да".
std::string experiment_with_result(std::string_view angle, std::string_view theory,
                                   std::string_view result) {
    return entry(angle) + entry(theory) + "Enter Enter Right Enter Enter Enter Down Down Enter " +
           "Right Enter " + entry(result) + "Esc Esc Esc Left Enter ";
}

// The series collects one entry per experiment that stored a result, in order; leaving a work
// with a series asks first, "Нет" keeps the bottom menu, "Да" goes back to the choice of the work.
// The report gets the lab title and the work's name once, then one block per experiment.
TEST_F(InclinedPlane, SeriesOfExperimentsWithResults) {
    lab::inclined_plane_work plane("plane_series_report.dat");
    std::remove("plane_series_report.dat");
    script("pause 0 Down Enter Enter " + experiment_with_result("10", "1.2", "1.1") + "Enter " +
           experiment_with_result("20", "2.4", "2.3") + "Enter " + entry("30") + entry("3.6") +
           "Esc " +            // an experiment without results
           "Esc Enter " +      // leaving, "Нет"
           "Esc Left Enter " + // leaving, "Да"
           "Esc");
    plane.run();
    const lab::experiment_series& s = plane.series;
    ASSERT_EQ(s.series_count, 2);
    EXPECT_EQ(s.entries[0].angle, 10.0f);
    EXPECT_EQ(s.entries[1].angle, 20.0f);
    EXPECT_EQ(s.entries[0].accel_theory, 1.2f);
    EXPECT_EQ(s.entries[1].accel_theory, 2.4f);
    EXPECT_FLOAT_EQ(s.entries[0].disp_mean, 1.1f);
    EXPECT_FLOAT_EQ(s.entries[1].disp_mean, 2.3f);
    EXPECT_EQ(s.entries[1].disp_rms, 0.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.entries[i].has_disp, 1);
        EXPECT_EQ(s.entries[i].has_vel, 0);
        EXPECT_EQ(s.entries[i].has_fric, 0);
    }
    EXPECT_EQ(plane.work.angle_entered, 30.0f);

    std::string report;
    ASSERT_TRUE(plat::read_whole_file("plane_series_report.dat", report));
    auto count = [&](std::string_view text) {
        int n = 0;
        for (auto at = report.find(text); at != std::string::npos; at = report.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ  \r\n Скатывание \r\n \r\n"_cp), 1);
    EXPECT_EQ(count(" Объект - шар  (m= 0.0100 кг), # = 10.00 град, a$$$$=  1.20e+00 м/с% \r\n"_cp),
              1);
    EXPECT_EQ(count(" Объект - шар  (m= 0.0100 кг), # = 20.00 град, a$$$$=  2.40e+00 м/с% \r\n"_cp),
              1);
    EXPECT_EQ(count("Число проведенных экспериментов 1"_cp), 2);
}

// An angle below 0.01 degree is kept as entered, while the plane, its header and the series take
// 0: the flat plane's experiment goes into the series at 0 degrees.
TEST_F(InclinedPlane, AFlatPlaneGoesIntoTheSeriesAtZero) {
    lab::inclined_plane_work plane("plane_flat_report.dat");
    std::remove("plane_flat_report.dat");
    script("pause 0 Enter " + experiment_with_result("0.005", "0", "0.2") + "Esc Left Enter Esc");
    plane.run();
    EXPECT_EQ(plane.work.angle_entered, 0.005f);
    EXPECT_EQ(plane.setup.plane_angle_deg, 0.0f);
    EXPECT_EQ(plane.work.object_header.text_view(),
              " Объект - брусок  (m= 0.0130 кг), # =  0.00 град, a$$$$=  0.00e+00 м/с%"_cp);
    ASSERT_EQ(plane.series.series_count, 1);
    EXPECT_EQ(plane.series.entries[0].angle, 0.0f);
    EXPECT_EQ(plane.series.entries[0].has_disp, 1);
    EXPECT_FLOAT_EQ(plane.series.entries[0].disp_mean, 0.2f);
}

} // namespace
