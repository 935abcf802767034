#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calculator/calc_fixture.h"
#include "calculator/calculator.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "workbench/records/results_buffer.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/value_entry.h"

namespace {

using processing::result_row;
using processing::results_table;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

struct box {
    int x1, y1, x2, y2;
};

// The colours found in the area, as hex digits in ascending order ("0F": black and white).
std::string colours_in(const picture& p, box b) {
    bool seen[16] = {};
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x)
            seen[p.at(x, y)] = true;
    std::string found;
    for (int c = 0; c < 16; ++c)
        if (seen[c]) found += "0123456789ABCDEF"[c];
    return found;
}

// The outline of the box in `colour`, side by side.
::testing::AssertionResult framed(const picture& p, box b, int colour) {
    for (box side : {box{b.x1, b.y1, b.x2, b.y1}, box{b.x1, b.y2, b.x2, b.y2},
                     box{b.x1, b.y1, b.x1, b.y2}, box{b.x2, b.y1, b.x2, b.y2}}) {
        auto r = area_is(p, side.x1, side.y1, side.x2, side.y2, colour);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

box inside(box b) {
    return {b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1};
}

// The machine as a test needs it: a screenshot before every script key (numbered from 1) and the
// real keyboard fed with the given keys; the settings in force before are back when it ends.
class machine_scope {
  public:
    machine_scope(const std::string& name, const std::vector<calc_test::keys>& feed)
        : before_(plat::current_settings()), dir_(name + ".shots") {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        plat::settings s = before_;
        s.screenshots_dir = dir_;
        s.keyboard_feed = name + ".keys";
        std::FILE* out = std::fopen(s.keyboard_feed.c_str(), "wb");
        for (const calc_test::keys& k : feed)
            for (std::uint16_t word : k.words) {
                const char record[4] = {char(word >> 8), 0, char(word & 0xFF), 0};
                std::fwrite(record, 1, 4, out);
            }
        std::fclose(out);
        plat::detail::fresh_machine(s);
    }
    machine_scope(const machine_scope&) = delete;
    machine_scope& operator=(const machine_scope&) = delete;
    ~machine_scope() { plat::detail::fresh_machine(before_); }

    // The screen the n-th script key acted on.
    picture before_key(int n) const {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%05d", n);
        return screen_check::screenshot(dir_ + "/" + digits + "-" +
                                        std::string(plat::program_name()) + ".png");
    }

  private:
    plat::settings before_;
    std::string dir_;
};

class ValueEntry : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        work.angle_entered = -1.0f;
        work.accel_theory = -1.0f;
    }

    // Grey with slanting lines of every colour, so that a rectangle put back in the wrong place,
    // or a line left behind, shows.
    static picture draw_stripes() {
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        for (int i = 0; i < 120; ++i) {
            plat::set_colour(i % 16);
            plat::line(i * 6, 0, i * 6 - 200, 349);
        }
        return live_page(0);
    }

    std::string test_name() const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->test_suite_name()) + "." + info->name();
    }

    void enter(results_table slot, std::int16_t code, std::int16_t top, std::int16_t left) {
        processing::enter_value(results, work, top, left, slot,
                                static_cast<processing::entry_kind>(code));
    }
    // Where its callers open the dialog: the entries before an experiment at (60, 30), those of the
    // processing under the coefficient window, right of x 230 (the free fall's approximation menu).
    void enter(results_table slot, std::int16_t code) {
        const bool before_experiment = (code >= 3 && code <= 6) || code == 19;
        enter(slot, code, before_experiment ? 60 : 100, before_experiment ? 30 : 230);
    }

    processing::results_tables results;
    processing::work_records work;
};

void expect_row(const result_row& row, const result_row& expected, const std::string& what) {
    EXPECT_EQ(row.used, expected.used) << what;
    EXPECT_FLOAT_EQ(row.first, expected.first) << what;
    EXPECT_FLOAT_EQ(row.second, expected.second) << what;
}

// Where the value goes, by code, and the screen under the dialog put back afterwards, pixel for
// pixel.
TEST_F(ValueEntry, StoresWhereTheCodeSaysAndPutsTheScreenBack) {
    struct entry_case {
        const char* name;
        results_table slot;
        std::int16_t code;
        const char* keys;
        std::optional<results_table> row_in; // the table whose row 0 is written, if any
        result_row row;
        float angle = -1.0f;
        float accel = -1.0f;
        float series = -1.0f;
    };
    using enum results_table;
    const entry_case cases[] = {
        {"V0 and g",
         displacement,
         0,
         R"("1.5" Enter "-9.7" Enter Enter)",
         displacement,
         {1, 1.5f, 9.7f}},
        {"acceleration, sign kept",
         velocity,
         1,
         R"("-2.5" Enter Enter)",
         velocity,
         {1, -2.5f, 0.0f}},
        {"friction coefficient",
         displacement,
         2,
         R"("0.15" Enter Enter)",
         displacement,
         {1, 0.15f, 0.0f}},
        {"friction force, sign dropped",
         friction,
         7,
         R"("-0.02" Enter Enter)",
         friction,
         {1, 0.02f, 0.0f}},
        {"angle", displacement, 4, R"("30" Enter Enter)", std::nullopt, {}, 30.0f},
        {"theoretical acceleration",
         displacement,
         5,
         R"("4.9" Enter Enter)",
         std::nullopt,
         {},
         -1.0f,
         4.9f},
        {"theoretical acceleration without friction",
         displacement,
         6,
         R"("5.1e0" Enter Enter)",
         std::nullopt,
         {},
         -1.0f,
         5.1f},
        {"plane length, kept nowhere", displacement, 3, R"("2" Enter Enter)", std::nullopt, {}},
        {"V0 and mu",
         displacement,
         18,
         R"("1.5" Enter "0.21" Enter Enter)",
         displacement,
         {1, 1.5f, 0.21f}},
        {"initial speed of a series",
         displacement,
         19,
         R"("2.5" Enter Enter)",
         std::nullopt,
         {},
         -1.0f,
         -1.0f,
         2.5f},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.name);
        results = {};
        work.angle_entered = work.accel_theory = work.series_value = -1.0f;
        const picture background = draw_stripes();
        script(std::string("pause 0 ") + c.keys);
        enter(c.slot, c.code);

        EXPECT_EQ(results.result_rows, c.row_in ? 1 : 0);
        EXPECT_EQ(results.result_recorded, c.row_in ? 1 : 0);
        for (results_table t : {displacement, velocity, friction})
            expect_row(results.view()[t][0], c.row_in == t ? c.row : result_row{},
                       "table " + std::to_string(int(t)));
        EXPECT_FLOAT_EQ(work.angle_entered, c.angle);
        EXPECT_FLOAT_EQ(work.accel_theory, c.accel);
        EXPECT_FLOAT_EQ(work.series_value, c.series);
        EXPECT_TRUE(screen_check::same_picture(live_page(0), background));
    }
}

// All values of one experiment go into one row: the velocity processing's V0 and g beside the
// displacement's.
TEST_F(ValueEntry, TheVelocityOfTheSameExperimentJoinsItsRow) {
    script(R"(pause 0 "1.5" Enter "-9.7" Enter Enter)");
    enter(results_table::displacement, 0);
    script(R"(pause 0 "1.4" Enter "9.9" Enter Enter)");
    enter(results_table::velocity, 0);
    EXPECT_EQ(results.result_rows, 1);
    expect_row(results.displacement_results[0], {1, 1.5f, 9.7f}, "displacement");
    expect_row(results.velocity_results[0], {1, 1.4f, 9.9f}, "velocity");
    expect_row(results.friction_results[0], {}, "friction");
}

// The eleventh experiment with ten rows in use: every table moves up a row, the oldest dropped,
// and the value lands in the last row.
TEST_F(ValueEntry, TheEleventhExperimentDropsTheOldestRow) {
    for (int i = 0; i < processing::RESULT_CAPACITY; ++i) {
        results.displacement_results[i] = {1, float(i + 1), 9.8f};
        results.velocity_results[i] = {1, float(i + 101), 9.8f};
        results.friction_results[i] = {1, float(i + 201), 0.0f};
    }
    results.result_rows = 10;
    results.result_recorded = 0; // a new experiment has run
    script(R"(pause 0 "11" Enter "9.7" Enter Enter)");
    enter(results_table::displacement, 0);
    EXPECT_EQ(results.result_rows, 10);
    for (int i = 0; i < 9; ++i) {
        const std::string what = "row " + std::to_string(i);
        expect_row(results.displacement_results[i], {1, float(i + 2), 9.8f}, what);
        expect_row(results.velocity_results[i], {1, float(i + 102), 9.8f}, what);
        expect_row(results.friction_results[i], {1, float(i + 202), 0.0f}, what);
    }
    expect_row(results.displacement_results[9], {1, 11.0f, 9.7f}, "the new row");
    EXPECT_EQ(results.velocity_results[9].used, 0);
    EXPECT_EQ(results.friction_results[9].used, 0);
}

// "Да" edits the fields again, starting from the numbers typed; Esc there keeps them. Whatever the
// road, one row holds the last numbers.
TEST_F(ValueEntry, YesEditsAgainAndTheLastNumbersAreStored) {
    struct again_case {
        const char* name;
        const char* keys;
        result_row row;
    };
    const again_case cases[] = {
        {"Esc at V0 keeps both", R"("1.5" Enter "-9.7" Enter Left Enter Esc)", {1, 1.5f, 9.7f}},
        {"new V0, Esc at g",
         R"("1.5" Enter "-9.7" Enter Left Enter "2" Enter Esc)",
         {1, 2.0f, 9.7f}},
        {"both new, then no",
         R"("1.5" Enter "-9.7" Enter Left Enter "2" Enter "-9.8" Enter Enter)",
         {1, 2.0f, 9.8f}},
        {"yes by its letter, twice",
         R"("1.5" Enter "-9.7" Enter "Д" Enter "2" Enter "9.8" Enter "Д" Enter "3" Enter Esc)",
         {1, 3.0f, 9.8f}},
    };
    for (const again_case& c : cases) {
        SCOPED_TRACE(c.name);
        results = {};
        script(std::string("pause 0 ") + c.keys);
        enter(results_table::displacement, 0);
        EXPECT_EQ(results.result_rows, 1);
        expect_row(results.displacement_results[0], c.row, "displacement");
        expect_row(results.displacement_results[1], {}, "no second row");
    }

    // The angle: edited again from 25 to 30, stored once as 30.
    script(R"(pause 0 "25" Enter Left Enter "30" Enter Enter)");
    enter(results_table::displacement, 4, 60, 30);
    EXPECT_FLOAT_EQ(work.angle_entered, 30.0f);
    EXPECT_EQ(results.result_rows, 1) << "the rows of the table are not touched";
}

// Esc at the first edit of either field stores nothing and leaves the values entered before the
// dialog as they were; the screen is put back.
TEST_F(ValueEntry, EscAtTheFirstEditStoresNothing) {
    struct esc_case {
        const char* name;
        std::int16_t code;
        const char* keys;
    };
    const esc_case cases[] = {
        {"angle", 4, "Esc"},
        {"angle, typed then Esc", 4, R"("45" Esc)"},
        {"theoretical acceleration", 5, "Esc"},
        {"V0", 0, "Esc"},
        {"g", 0, R"("1.5" Enter Esc)"},
        {"friction force", 7, R"("-0.02" Esc)"},
    };
    for (const esc_case& c : cases) {
        SCOPED_TRACE(c.name);
        results = {};
        work.angle_entered = 12.5f;
        work.accel_theory = 3.5f;
        const picture background = draw_stripes();
        script(std::string("pause 0 ") + c.keys);
        const results_table slot =
            c.code == 7 ? results_table::friction : results_table::displacement;
        enter(slot, c.code);
        EXPECT_FLOAT_EQ(work.angle_entered, 12.5f);
        EXPECT_FLOAT_EQ(work.accel_theory, 3.5f);
        EXPECT_EQ(results.result_rows, 0);
        EXPECT_EQ(results.result_recorded, 0);
        EXPECT_EQ(results.displacement_results[0].used, 0);
        EXPECT_EQ(results.friction_results[0].used, 0);
        EXPECT_TRUE(screen_check::same_picture(live_page(0), background));
    }
}

// Where the fields, the hint and the question stand, as the 8-pixel font and the layout put them.
// The free fall's V0 field (500 pixels: 61 characters and the margins) is wider than the room
// right of x 230 that the approximation menu leaves it, so it hangs left of x 638; the entries
// before an experiment are centred over 30..639.
TEST_F(ValueEntry, FieldsHintAndQuestionWhereTheLayoutPutsThem) {
    struct layout_case {
        const char* name;
        std::int16_t code, top, left;
        const char* keys;
        int question_key; // the key that answers the question
        box value, value_edit;
        std::optional<box> hint;
        box question, choice;
    };
    const layout_case cases[] = {
        // The g field hangs left of x 637 under it; the hint is centred under the g field.
        {"V0 and g",
         0,
         100,
         230,
         R"("1.5" Enter "-9.7" Enter Enter)",
         10,
         {138, 105, 638, 134},
         {497, 109, 599, 123},
         box{351, 169, 495, 187},
         {138, 169, 374, 191},
         {379, 170, 439, 190}},
        // 572 pixels centred over 30..639; the hint centred under the field.
        // (Its prompt has a subscript and a superscript: 36 pixels high.)
        {"theoretical acceleration",
         5,
         60,
         30,
         R"("1.5" Enter Enter)",
         5,
         {48, 65, 620, 101},
         {479, 76, 581, 90},
         box{262, 106, 406, 124},
         {48, 106, 284, 128},
         {289, 107, 349, 127}},
        // Without friction the prompt is 668 pixels with the blanks after the number, more than
        // the screen: without them 628, hanging left of x 638.
        {"theoretical acceleration without friction",
         6,
         60,
         30,
         R"("1.5" Enter Enter)",
         5,
         {10, 65, 638, 101},
         {537, 76, 637, 90},
         box{252, 106, 396, 124},
         {10, 106, 246, 128},
         {251, 107, 311, 127}},
        // 524 pixels centred; no hint, the question right under the field.
        {"angle",
         4,
         60,
         30,
         R"("1.5" Enter Enter)",
         5,
         {72, 65, 596, 87},
         {455, 69, 557, 83},
         std::nullopt,
         {72, 92, 308, 114},
         {313, 93, 373, 113}},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.name);
        lab_screen::SetUp();
        results = {};
        const picture background = live_page(0);
        picture start, typed, asked;
        {
            machine_scope machine(test_name() + "." + std::to_string(c.code), {});
            script(std::string("pause 0 ") + c.keys);
            enter(results_table::displacement, c.code, c.top, c.left);
            start = machine.before_key(1);
            typed = machine.before_key(4);
            asked = machine.before_key(c.question_key);
        }
        ASSERT_NE(start.width, 0);
        ASSERT_NE(asked.width, 0);

        // The value field: a light blue frame round black text on white, nothing outside it.
        EXPECT_TRUE(framed(start, c.value, 9));
        EXPECT_EQ(colours_in(start, inside(c.value)), "0F");
        EXPECT_TRUE(
            area_is(start, c.value.x1 - 1, c.value.y1 - 1, c.value.x2 + 1, c.value.y1 - 1, 7));
        // The placeholder does not show; the digits typed do, in light red from the edit start.
        EXPECT_EQ(colours_in(start, c.value_edit), "F");
        const box digits{c.value_edit.x1, c.value_edit.y1, c.value_edit.x1 + 23,
                         c.value_edit.y2 - 1};
        EXPECT_EQ(colours_in(typed, digits), "CF");
        EXPECT_EQ(colours_in(typed, {digits.x2 + 1, digits.y1, c.value_edit.x2, digits.y2}), "F");
        EXPECT_TRUE(framed(typed, c.value, 9)) << "typing keeps the frame";
        if (c.hint) {
            // "F10" in light red, the rest in blue.
            EXPECT_TRUE(framed(start, *c.hint, 9));
            const box f10{c.hint->x1 + 4, c.hint->y1 + 2, c.hint->x1 + 27, c.hint->y1 + 15};
            EXPECT_EQ(colours_in(start, f10), "CF");
            EXPECT_EQ(colours_in(start, {f10.x2 + 1, f10.y1, c.hint->x2 - 1, f10.y2}), "1F");
        }

        // The question in blue on white; beside it "Да" on blue and "Нет" lit in red.
        EXPECT_TRUE(framed(asked, c.question, 9));
        EXPECT_EQ(colours_in(asked, inside(c.question)), "1F");
        const box yes{c.choice.x1, c.choice.y1, c.choice.x1 + 25, c.choice.y2};
        const box no{c.choice.x1 + 26, c.choice.y1, c.choice.x2, c.choice.y2};
        EXPECT_EQ(colours_in(asked, yes), "1F");
        EXPECT_EQ(colours_in(asked, no), "4F");
        // Between the question and the choice, and right of the choice: the hint's white fill
        // where it lies under them, the background otherwise.
        auto under = [&](int x1, int x2) {
            return c.hint && c.hint->x1 <= x1 && x2 <= c.hint->x2 ? 15 : 7;
        };
        const int gap_x1 = c.question.x2 + 1, gap_x2 = c.choice.x1 - 1;
        EXPECT_TRUE(
            area_is(asked, gap_x1, c.choice.y1, gap_x2, c.choice.y1, under(gap_x1, gap_x2)));
        EXPECT_TRUE(area_is(asked, c.choice.x2 + 1, c.choice.y1, c.choice.x2 + 3, c.choice.y1,
                            under(c.choice.x2 + 1, c.choice.x2 + 3)));
        EXPECT_TRUE(screen_check::same_picture(live_page(0), background));
    }
}

// V0 and g look like one box: the g rows are white across the V0 field's width and framed one
// pixel outside it, the V0 field's bottom line parting the two.
TEST_F(ValueEntry, TheGFieldJoinsTheValueFieldInOneBox) {
    picture g_drawn, asked;
    {
        machine_scope machine(test_name(), {});
        script(R"(pause 0 "1.5" Enter "-9.7" Enter Enter)");
        enter(results_table::displacement, 0);
        g_drawn = machine.before_key(5);
        asked = machine.before_key(10);
    }
    ASSERT_NE(g_drawn.width, 0);
    // The left and the right ends of the V0 field's bottom line (y 134).
    EXPECT_TRUE(screen_check::pattern_is(g_drawn, 136, 132,
                                         {
                                             "779FF",
                                             "779FF",
                                             "79999",
                                             "79FFF",
                                             "79FFF",
                                         },
                                         0, 0));
    EXPECT_TRUE(screen_check::pattern_is(g_drawn, 636, 132,
                                         {
                                             "FF97",
                                             "FF97",
                                             "9999",
                                             "FFF9",
                                             "FFF9",
                                         },
                                         0, 0));
    // The frame round the g rows (137..639 x 134..165), white inside, the prompt in black.
    EXPECT_TRUE(framed(g_drawn, {137, 134, 639, 165}, 9));
    EXPECT_EQ(colours_in(g_drawn, {138, 135, 638, 164}), "0F");
    // Nothing typed into g yet; then -9.7 from x 496 on the line lowered by the superscript.
    const box g_edit{496, 146, 598, 160};
    EXPECT_EQ(colours_in(g_drawn, g_edit), "F");
    EXPECT_EQ(colours_in(asked, {496, 146, 527, 159}), "CF");
    EXPECT_EQ(colours_in(asked, {528, 146, 598, 160}), "F");
    // The V0 typed stays shown above it.
    EXPECT_EQ(colours_in(asked, {497, 109, 520, 122}), "CF");
}

// After "Да" the question and the choice are gone, the hint under them is back and the fields
// still show the numbers typed, until the first key of the new entry clears the edit area.
TEST_F(ValueEntry, EditingAgainStartsFromTheFieldsAsTyped) {
    picture again, retyped;
    {
        machine_scope machine(test_name(), {});
        script(R"(pause 0 "1.5" Enter "-9.7" Enter Left Enter "2" Enter "-9.8" Enter Enter)");
        enter(results_table::displacement, 0);
        again = machine.before_key(12);
        retyped = machine.before_key(13);
    }
    ASSERT_NE(again.width, 0);
    EXPECT_TRUE(framed(again, {351, 169, 495, 187}, 9)) << "the hint";
    EXPECT_TRUE(area_is(again, 138, 188, 374, 191, 7)) << "the question's place";
    EXPECT_TRUE(area_is(again, 379, 188, 439, 190, 7)) << "the choice's place";
    EXPECT_EQ(colours_in(again, {497, 109, 520, 122}), "CF") << "1.5";
    EXPECT_EQ(colours_in(again, {496, 146, 527, 159}), "CF") << "-9.7";
    // "2" typed: only its own cell is red.
    EXPECT_EQ(colours_in(retyped, {497, 109, 504, 122}), "CF");
    EXPECT_EQ(colours_in(retyped, {505, 109, 599, 123}), "F");
    expect_row(results.displacement_results[0], {1, 2.0f, 9.8f}, "displacement");
}

// F10 in either field opens the calculator, which reads the real keyboard; the field then goes on
// with its script, and Enter takes the window away with the field. Esc in a field with the
// calculator shown takes it away once F10 comes from the keyboard, and the whole screen is as
// before.
TEST_F(ValueEntry, F10OpensTheCalculatorInBothFields) {
    using namespace calc_test;
    {
        calc::calculator calculator({0, 25});
        calculator_hook_scope hook(calculator);
        picture first, second, between, in_g;
        {
            machine_scope machine(test_name() + ".open",
                                  {"2*3", calc_test::enter, esc, "9.8", calc_test::enter, esc});
            script(R"(pause 0 F10 "1.5" Enter F10 "-9.7" Enter Enter)");
            enter(results_table::displacement, 0);
            EXPECT_TRUE(plat::keys_exhausted()) << "both runs of the calculator read their keys";
            first = machine.before_key(1);
            second = machine.before_key(2);
            between = machine.before_key(6);
            in_g = machine.before_key(7);
        }
        expect_row(results.displacement_results[0], {1, 1.5f, 9.7f}, "displacement");
        EXPECT_FALSE(calculator.calculator_shown());
        // The window's double frame at (0, 25) appears with the first F10.
        EXPECT_TRUE(area_is(first, 0, 25, 572, 26, 7));
        EXPECT_TRUE(area_is(second, 0, 25, 572, 25, 9));
        EXPECT_TRUE(area_is(second, 1, 26, 571, 26, 9));
        EXPECT_TRUE(area_is(between, 0, 25, 572, 93, 7)) << "gone with the V0 field";
        EXPECT_TRUE(area_is(in_g, 0, 25, 572, 25, 9)) << "opened again in the g field";
        EXPECT_TRUE(area_is(live_page(0), 0, 25, 572, 93, 7)) << "gone with the g field";
    }

    struct esc_case {
        const char* name;
        const char* keys;
    };
    const esc_case cases[] = {{"in V0", "F10 Esc"}, {"in g", R"("1.5" Enter F10 Esc)"}};
    for (const esc_case& c : cases) {
        SCOPED_TRACE(c.name);
        results = {};
        const picture background = draw_stripes();
        calc::calculator calculator({0, 25});
        calculator_hook_scope hook(calculator);
        {
            machine_scope machine(test_name() + ".leave", {"1", esc, calc_test::enter, f10});
            script(std::string("pause 0 ") + c.keys);
            enter(results_table::displacement, 0);
            EXPECT_TRUE(plat::keys_exhausted());
        }
        EXPECT_FALSE(calculator.calculator_shown());
        EXPECT_EQ(results.result_rows, 0);
        EXPECT_TRUE(screen_check::same_picture(live_page(0), background));
    }
}

} // namespace

// The calculator opened in a field goes when the field is left, by Enter as by Esc: from then on
// the screen is the one the same entry shows without F10, pixel for pixel, also where the field
// lies under the window and its characters were typed over it. An entry after it saves the screen
// under the window afresh, so nothing of an older screen comes back with its Esc.
TEST_F(ValueEntry, TheCalculatorGoesWithTheFieldItWasOpenedIn) {
    using namespace calc_test;
    struct entry_case {
        const char* name;
        std::int16_t code;
        const char* keys;      // without F10
        const char* with_f10;  // the same keys with F10 among them
        int first_after_field; // the first key after the field was left, without F10
    };
    const entry_case cases[] = {
        {"V0 and g, below the window", 0, R"("1.5" Enter "-9.7" Enter Enter)",
         R"(F10 "1.5" Enter "-9.7" Enter Enter)", 5},
        {"the angle, under the window", 4, R"("2" "5" Enter Enter)", R"("2" F10 "5" Enter Enter)",
         4},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.name);
        calc::calculator calculator({0, 25});
        calculator_hook_scope hook(calculator);
        auto run = [&](const std::string& tag, const char* keys,
                       const std::vector<calc_test::keys>& feed, int shot) {
            results = {};
            draw_stripes();
            machine_scope machine(test_name() + "." + tag, feed);
            script(std::string("pause 0 ") + keys);
            enter(results_table::displacement, c.code);
            EXPECT_TRUE(plat::keys_exhausted());
            return std::pair{machine.before_key(shot), live_page(0)};
        };
        const auto [left, after] = run("plain", c.keys, {}, c.first_after_field);
        const auto [left_f10, after_f10] =
            run("f10", c.with_f10, {"2*3", calc_test::enter, esc}, c.first_after_field + 1);
        EXPECT_FALSE(calculator.calculator_shown());
        EXPECT_TRUE(screen_check::same_picture(left_f10, left)) << "once the field is left";
        EXPECT_TRUE(screen_check::same_picture(after_f10, after)) << "after the entry";

        // Another screen under the window's place, then an entry left with Esc after F10.
        plat::set_colour(13);
        plat::bar(0, 20, 600, 100);
        const picture changed = live_page(0);
        {
            machine_scope machine(test_name() + ".later", {"1", esc, f10});
            script("pause 0 F10 Esc");
            enter(results_table::displacement, c.code);
        }
        EXPECT_FALSE(calculator.calculator_shown());
        EXPECT_TRUE(screen_check::same_picture(live_page(0), changed)) << "nothing older";
    }
}
