/*
 * Checks the course's menu bar and its step loop separately. The bar is driven by scripted keys,
 * and each case compares the returned item and the number of plot calls. The loop runs without
 * keys: lambdas feed it prepared answers and count its calls, so control flow is tested apart from
 * the screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/cp866.h"
#include "support/lab_fixture.h"
#include "works/course/course.h"
#include "works/course/course_bar.h"
#include "works/course/work_run.h"
#include "works/free_fall/free_fall_description.h"

namespace {

class Course : public lab_test::lab_screen {};

constexpr std::array<std::string_view, 3> HINTS = {"new"_cp, "plots"_cp, "exit"_cp};
constexpr std::array<std::string_view, 4> OWN_LABELS = {"Новый эксперимент"_cp, "Своё"_cp,
                                                        "Зависимость"_cp, "ВыХод<Esc>"_cp};
constexpr std::array<std::string_view, 4> OWN_HINTS = {"new"_cp, "own"_cp, "plots"_cp, "exit"_cp};

// The bar returns an item before the plots and runs again after the plots' item; its exit leaves
// at once without a series and after the question with one ("Нет" keeps the bar, "Да" leaves).
TEST_F(Course, TheBarReturnsAnItemOrLeaves) {
    struct bar_case {
        const char* name;
        const char* keys;
        // Chooses the four-label menu, where item 1 is the work's own and the plots move from
        // index 1 to 2.
        bool own_item;
        bool has_series;
        // Index of the item that ended the run, or nullopt when the bar was left.
        std::optional<std::int16_t> result;
        int plots;
    };
    // Keys are traced from item 0. In "Right Enter Left Enter" the first Enter calls the plots at
    // item 1, the bar resumes there, and Left Enter returns 0. Without a series the plots'
    // callback is not called, and one extra Enter is used up before the bar reads on.
    const bar_case cases[] = {
        {"a new experiment", "Enter", false, true, 0, 0},
        {"the work's own item", "Right Enter", true, true, 1, 0},
        {"the exit without a series", "Right Right Enter", false, false, std::nullopt, 0},
        {"Esc without a series", "Esc", false, false, std::nullopt, 0},
        {"the plots, then a new experiment", "Right Enter Left Enter", false, true, 0, 1},
        {"nothing to plot, a key, then a new experiment", "Right Enter Enter Left Enter", false,
         false, 0, 0},
        {"Esc with a series, \"Нет\"", "Esc Enter Left Left Enter", false, true, 0, 0},
        {"Esc with a series, \"Да\"", "Esc Left Enter", false, true, std::nullopt, 0},
    };
    for (const bar_case& c : cases) {
        SCOPED_TRACE(c.name);
        script(std::string("pause 0 ") + c.keys);
        // A new bar for each case keeps the selection of one case from shifting the keys of the
        // next.
        lab::course_bar bar;
        int plots = 0;
        const lab::course_menu menu = c.own_item ? lab::course_menu{OWN_LABELS, OWN_HINTS}
                                                 : lab::course_menu{lab::SERIES_LABELS, HINTS};
        EXPECT_EQ(bar.run(menu, c.has_series, [&] { ++plots; }), c.result);
        EXPECT_EQ(plots, c.plots);
        EXPECT_EQ(bar.window().y2, 349) << "the bar stands on the last row";
    }
}

// The course asks for a choice, runs experiments while the bar asks for another, chooses again
// after a new choice and ends when the choice is left or the bar leaves.
TEST_F(Course, TheCourseFollowsTheSteps) {
    using step = lab::course_step;
    struct course_case {
        const char* name;
        // Answers to successive choose calls; false ends the course, so it is counted as a choice
        // but brings no experiment.
        std::vector<bool> chosen;
        std::vector<step> next;
        int experiments;
        int choices;
    };
    // In the last case the experiments run after the first choice, after another_experiment and
    // after the second choice, which makes 3; the third choice is false.
    const course_case cases[] = {
        {"the choice left at once", {false}, {}, 0, 1},
        {"another experiment, then leaving", {true}, {step::another_experiment, step::leave}, 2, 1},
        {"a new choice, then its menu left",
         {true, true, false},
         {step::another_experiment, step::new_choice, step::new_choice},
         3,
         3},
    };
    for (const course_case& c : cases) {
        SCOPED_TRACE(c.name);
        lab::work_run run(lab::free_fall_description(), "course_report.dat");
        int experiments = 0, choices = 0, introductions = 0;
        std::size_t next = 0;
        // at() throws if the course asks more often than the case provides, so a loop that fails
        // to stop ends the test instead of running on.
        lab::run_course(run.bench, {.introduce = [&] { ++introductions; },
                                    .choose = [&] { return c.chosen.at(std::size_t(choices++)); },
                                    .experiment = [&] { ++experiments; },
                                    .next = [&] { return c.next.at(next++); }});
        EXPECT_EQ(introductions, 1);
        EXPECT_EQ(experiments, c.experiments);
        EXPECT_EQ(choices, c.choices);
        // Catches a course that stops early and leaves steps unread.
        EXPECT_EQ(next, c.next.size());
    }
}

} // namespace
