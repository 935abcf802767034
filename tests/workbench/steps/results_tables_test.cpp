#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/settings.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "workbench/described_works.h"
#include "workbench/records/results_buffer.h"
#include "workbench/steps/results_tables.h"

namespace {

namespace fs = std::filesystem;
using processing::result_row;
using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::picture;

constexpr int BORDER = 9;
constexpr int FILL = 15;
constexpr int FRAME = 12;
constexpr int GREY = 7;

// The workbench's menu bar of the free fall, under a header box ending on row 20, and of the
// inclined plane, under one ending on row 28.
constexpr kit::window_record FREE_FALL_BAR{.x1 = 48, .y1 = 21, .x2 = 592, .y2 = 37};
constexpr kit::window_record PLANE_BAR{.x1 = 48, .y1 = 29, .x2 = 592, .y2 = 45};

// Where the cells go, by motion_kind. The cells have a margin of 4 and a gap of 2 and share
// their borders; the font is 8 pixels wide. Free fall: the numbers "$10%" 5..45, the V0/g cells
// of 36 characters 296 wide; the labels "Среднеквадратичная ошибка" 5..213, the statistics cells
// of 20 characters 168 wide. Rows with sub- and superscripts 32 high, titles 18, the sliding
// block's statistics lines (subscripts only) 25.
struct kind_layout {
    std::int16_t kind;
    kit::window_record bar;
    std::vector<int> column_x;     // row numbers, then one column per table
    std::vector<int> statistics_x; // label, then one cell per table
    int titles_top;
    int row_height;
    int mean_top;
    int mean_bottom;
    int error_bottom;
};

const std::array<kind_layout, 3> layouts = {{
    {0, FREE_FALL_BAR, {5, 45, 341, 637}, {5, 213, 381, 549}, 38, 32, 216, 248, 280},
    {1, PLANE_BAR, {5, 45, 325, 565}, {5, 213, 381, 549}, 46, 32, 224, 256, 288},
    {2, PLANE_BAR, {5, 45, 221, 405, 589}, {5, 213, 349, 485, 629}, 46, 32, 224, 249, 274},
}};

void PrintTo(const kind_layout& k, std::ostream* os) {
    *os << "motion_kind " << k.kind;
}

int row_top(const kind_layout& k, int slot) {
    return k.titles_top + 18 + slot * k.row_height;
}

// The pixels of a code page 866 text as the font draws it, ink 0 on the cells' white, rendered on
// the hidden page's top-left corner.
std::vector<std::string> text_pixels(std::string_view text) {
    plat::set_drawing_page(1);
    const int width = kit::text_width(text);
    plat::set_colour(FILL);
    plat::bar(0, 0, width + 1, kit::line_height);
    plat::set_colour(0);
    plat::move_to(0, 0);
    kit::draw_plain_text(text);
    const picture p = screen_check::live_page(1);
    std::vector<std::string> rows(kit::line_height, std::string(width, '.'));
    for (int y = 0; y < kit::line_height; ++y)
        for (int x = 0; x < width; ++x)
            if (p.at(x, y) == 0) rows[y][x] = '#';
    return rows;
}

// The text, drawn in `ink` on `paper`, somewhere within x1..x2 x y1..y2 of the picture.
::testing::AssertionResult shows_text(const picture& p, int x1, int y1, int x2, int y2,
                                      std::string_view text, int ink = 0, int paper = FILL) {
    const auto rows = text_pixels(text);
    const int w = int(rows[0].size());
    const int h = int(rows.size());
    for (int y = y1; y + h - 1 <= y2; ++y)
        for (int x = x1; x + w - 1 <= x2; ++x) {
            bool same = true;
            for (int j = 0; j < h && same; ++j)
                for (int i = 0; i < w && same; ++i)
                    same = p.at(x + i, y + j) == (rows[j][i] == '#' ? ink : paper);
            if (same) return ::testing::AssertionSuccess();
        }
    std::ostringstream found;
    for (int y = y1; y <= y2; ++y) {
        found << "\n  ";
        for (int x = x1; x <= std::min(x2, x1 + 150); ++x)
            found << "0123456789ABCDEF"[p.at(x, y)];
    }
    return ::testing::AssertionFailure()
           << "\"" << plat::cp866_to_utf8(text) << "\" not found in "
           << screen_check::pixel_name(x1, y1) << ".." << screen_check::pixel_name(x2, y2)
           << "; found:" << found.str();
}

// No pixel of `colour` above the hints outside the rows top..bottom.
::testing::AssertionResult colour_only_in(const picture& p, int colour, int top, int bottom) {
    for (int y = 0; y < 316; ++y)
        for (int x = 0; x < p.width; ++x)
            if ((y < top || y > bottom) && p.at(x, y) == colour)
                return ::testing::AssertionFailure()
                       << "colour " << colour << " at " << screen_check::pixel_name(x, y);
    return ::testing::AssertionSuccess();
}

// The inside of a cell, within its border (and within the inner frame of a selected row).
::testing::AssertionResult cell_is_empty(const picture& p, int x1, int top, int x2, int bottom,
                                         int inset = 1) {
    return area_is(p, x1 + inset, top + inset, x2 - inset, bottom - inset, FILL);
}

class ResultsTables : public lab_test::lab_screen {
  protected:
    processing::results_tables results;

    // Rows of the displacement table (and the same in the velocity table when both is set).
    void displacement_rows(std::initializer_list<result_row> rows, bool both = false) {
        int i = 0;
        for (const result_row& row : rows) {
            results.displacement_results[i] = row;
            if (both) results.velocity_results[i] = row;
            ++i;
        }
        results.result_rows = static_cast<std::int16_t>(i);
        results.result_recorded = 1;
    }

    // Shows the tables on the keys, and returns the displayed page as it was before each key.
    std::vector<picture> show(const kind_layout& k, std::string_view keys) {
        script(keys);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->name());
        std::replace(name.begin(), name.end(), '/', '_');
        const fs::path dir = fs::absolute("screens_" + name + "_" + std::to_string(++shows_));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const plat::settings before = plat::current_settings();
        plat::settings with_screens = before;
        with_screens.screenshots_dir = dir.string();
        plat::detail::install_settings(with_screens);
        processing::show_results(results, k.bar, described_work(k.kind));
        plat::detail::install_settings(before);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<picture> screens;
        for (const auto& f : files)
            screens.push_back(screen_check::screenshot(f.string()));
        return screens;
    }

  private:
    int shows_ = 0;
};

// The mouse's actions at page pixels, queued with the window's keys.
void queue_pointer(std::initializer_list<plat::pointer_action> actions) {
    std::vector<std::uint16_t> words;
    for (const plat::pointer_action& a : actions)
        plat::detail::append_pointer(words, a);
    plat::detail::screen_memory& block = plat::detail::screen_block();
    for (std::uint16_t word : words)
        block.keys[block.keys_written++ % plat::detail::key_queue_size] = word;
}

// Read from the keyboard, a press on a row is the arrows to it, the wheel turns the pages and a
// right press is Esc: the same screens as those keys.
TEST_F(ResultsTables, PressesOnRowsAndTheWheelAreTheirKeys) {
    const kind_layout& k = layouts[1];
    for (int i = 0; i < 7; ++i)
        results.displacement_results[i] = {1, float(i + 1), 0.0f};
    results.result_rows = 7;
    const auto by_keys = show(k, "pause 0 Down Down PgDn Down PgUp Esc");

    plat::settings keyboard = plat::current_settings();
    keyboard.input = plat::input_kind::keyboard;
    plat::detail::install_settings(keyboard);
    const int x = k.column_x[1] + 4;
    auto row_middle = [&](int slot) { return (row_top(k, slot) + row_top(k, slot + 1)) / 2; };
    queue_pointer({{plat::pointer_kind::press, x, row_middle(2)},
                   {plat::pointer_kind::press, 2, row_middle(0)},
                   {plat::pointer_kind::wheel_down, x, row_middle(0)},
                   {plat::pointer_kind::press, x, row_middle(1)},
                   {plat::pointer_kind::wheel_up, x, row_middle(0)},
                   {plat::pointer_kind::right_press, x, row_middle(0)}});
    const auto by_pointer = show(k, "pause 0");
    ASSERT_EQ(by_pointer.size(), by_keys.size());
    for (std::size_t i = 0; i < by_keys.size(); ++i)
        EXPECT_TRUE(by_pointer[i].pixels == by_keys[i].pixels) << "the screen before key " << i + 1;
}

class ResultsTableLayout : public ResultsTables,
                           public ::testing::WithParamInterface<kind_layout> {};

// Every border where the layout puts it, the strip of the workbench above, grey around, the
// hints at the bottom; the used cells written, the unused ones empty.
TEST_P(ResultsTableLayout, CellsSideBySideUnderTheBar) {
    const kind_layout& k = GetParam();
    plat::set_colour(3);
    plat::bar(0, 0, 639, k.bar.y2);
    results.displacement_results[0] = {1, 1.5f, 9.7f};
    results.friction_results[0] = {1, 0.02f, 0.0f};
    results.velocity_results[1] = {1, 1.4f, 9.9f};
    results.result_rows = 2;
    const auto screens = show(k, "pause 0 Esc");
    ASSERT_EQ(screens.size(), 1u);
    const picture& p = screens[0];

    // The strip of page 0 down to the bar's bottom-right corner, and grey beyond it.
    EXPECT_TRUE(area_is(p, 0, 0, k.bar.x2, k.bar.y2, 3));
    EXPECT_TRUE(area_is(p, k.bar.x2 + 1, 0, 639, k.bar.y2, GREY));

    const int right = k.column_x.back();
    const int titles_bottom = k.titles_top + 18;
    EXPECT_TRUE(area_is(p, 5, k.titles_top, right, k.titles_top, BORDER)) << "top of the titles";
    for (int x : k.column_x) {
        SCOPED_TRACE("column border x " + std::to_string(x));
        EXPECT_TRUE(area_is(p, x, k.titles_top, x, titles_bottom - 1, BORDER));
        // Slot 0 is selected: its outer frame is red.
        EXPECT_TRUE(area_is(p, x, row_top(k, 1) + 1, x, k.mean_top - 1, BORDER));
    }
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_TRUE(area_is(p, 5, row_top(k, slot), right, row_top(k, slot), BORDER)) << slot;
    EXPECT_EQ(row_top(k, 5), k.mean_top);
    for (int x : k.statistics_x) {
        SCOPED_TRACE("statistics border x " + std::to_string(x));
        EXPECT_TRUE(area_is(p, x, k.mean_top, x, k.error_bottom, BORDER));
    }
    for (int y : {k.mean_top, k.mean_bottom, k.error_bottom})
        EXPECT_TRUE(area_is(p, 5, y, k.statistics_x.back(), y, BORDER)) << "statistics line " << y;
    EXPECT_TRUE(area_is(p, 0, k.titles_top, 4, 315, GREY));
    EXPECT_TRUE(area_is(p, right + 1, k.titles_top, 639, k.mean_top - 1, GREY));
    EXPECT_TRUE(area_is(p, 0, k.error_bottom + 1, 639, 315, GREY));
    // The hints box stands on the last row.
    EXPECT_TRUE(area_is(p, 320, 316, 320, 316, BORDER));
    EXPECT_TRUE(area_is(p, 320, 349, 320, 349, BORDER));
    EXPECT_TRUE(area_has_other_than(p, 30, 317, 610, 348, FILL));

    // Row 1 has its displacement (and friction) cell, row 2 its velocity cell; the rest is empty.
    const auto& x = k.column_x;
    const int top1 = row_top(k, 0), top2 = row_top(k, 1), top3 = row_top(k, 2);
    EXPECT_TRUE(shows_text(p, x[0], top1, x[1], top2, "1"));
    EXPECT_TRUE(shows_text(p, x[0], top2, x[1], top3, "2"));
    EXPECT_TRUE(area_has_other_than(p, x[1] + 2, top1 + 2, x[2] - 2, top2 - 2, FILL));
    EXPECT_TRUE(cell_is_empty(p, x[2], top1, x[3], top2, 2));
    EXPECT_TRUE(cell_is_empty(p, x[1], top2, x[2], top3));
    EXPECT_TRUE(area_has_other_than(p, x[2] + 1, top2 + 1, x[3] - 1, top3 - 1, FILL));
    if (k.kind == 2) {
        EXPECT_TRUE(shows_text(p, x[3], top1, x[4], top2, "2.00e-02"));
        EXPECT_TRUE(cell_is_empty(p, x[3], top2, x[4], top3));
    }
    for (int slot = 2; slot < 5; ++slot)
        for (std::size_t c = 0; c + 1 < x.size(); ++c)
            EXPECT_TRUE(cell_is_empty(p, x[c], row_top(k, slot), x[c + 1], row_top(k, slot + 1)))
                << "slot " << slot << " column " << c;
    // Every table has a row: no statistics cell is empty.
    const auto& s = k.statistics_x;
    for (std::size_t c = 0; c + 1 < s.size(); ++c) {
        EXPECT_TRUE(area_has_other_than(p, s[c] + 1, k.mean_top + 1, s[c + 1] - 1,
                                        k.mean_bottom - 1, FILL));
        EXPECT_TRUE(area_has_other_than(p, s[c] + 1, k.mean_bottom + 1, s[c + 1] - 1,
                                        k.error_bottom - 1, FILL));
    }
}

std::string kind_name(const ::testing::TestParamInfo<kind_layout>& info) {
    constexpr std::array<const char*, 3> names = {"FreeFall", "Rolling", "Sliding"};
    return names[std::size_t(info.param.kind)];
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ResultsTableLayout, ::testing::ValuesIn(layouts), kind_name);

// Free fall: the rows show V0 and g, the statistics take g alone (divided by n - 1): 9.7 and 9.9
// give 9.80e+00 and 1.41e-01. The velocity table has no rows: its statistics cells are empty.
TEST_F(ResultsTables, FreeFallRowsAndStatistics) {
    const kind_layout& k = layouts[0];
    displacement_rows({{1, 1.5f, 9.7f}, {1, -1.1f, 9.9f}});
    const picture p = show(k, "pause 0 Esc")[0];
    const auto& x = k.column_x;
    const struct {
        int slot;
        const char* v0;
        const char* g;
    } rows[] = {{0, "1.50e+00", "9.70e+00"}, {1, "-1.10e+00", "9.90e+00"}};
    for (const auto& r : rows) {
        EXPECT_TRUE(shows_text(p, x[1], row_top(k, r.slot), x[2], row_top(k, r.slot + 1), r.v0));
        EXPECT_TRUE(shows_text(p, x[1], row_top(k, r.slot), x[2], row_top(k, r.slot + 1), r.g));
    }
    // A negative V0 takes no more room: the velocity column still ends at 637.
    EXPECT_TRUE(area_is(p, 637, k.titles_top, 637, row_top(k, 0) - 1, BORDER));
    EXPECT_TRUE(area_is(p, 637, row_top(k, 1) + 1, 637, k.mean_top, BORDER));
    EXPECT_TRUE(area_is(p, 638, k.titles_top, 639, k.mean_top, GREY));
    const auto& s = k.statistics_x;
    EXPECT_TRUE(shows_text(p, s[1], k.mean_top, s[2], k.mean_bottom, "9.80e+00"));
    EXPECT_TRUE(shows_text(p, s[1], k.mean_bottom, s[2], k.error_bottom, "1.41e-01"));
    EXPECT_TRUE(shows_text(p, s[0], k.mean_top, s[1], k.mean_bottom, "Среднее значение"_cp));
    EXPECT_TRUE(
        shows_text(p, s[0], k.mean_bottom, s[1], k.error_bottom, "Среднеквадратичная ошибка"_cp));
    EXPECT_TRUE(cell_is_empty(p, s[2], k.mean_top, s[3], k.mean_bottom));
    EXPECT_TRUE(cell_is_empty(p, s[2], k.mean_bottom, s[3], k.error_bottom));
}

// The statistics of each column come from its own table and field: the sliding block's friction
// coefficients from the first fields, the friction forces from the friction table; a single row
// has the error 0.
TEST_F(ResultsTables, SlidingStatisticsByColumn) {
    const kind_layout& k = layouts[2];
    displacement_rows({{1, 0.1f, 7.0f}, {1, 0.3f, 7.0f}});
    results.velocity_results[1] = {1, 0.25f, 0.0f};
    results.friction_results[0] = {1, 0.02f, 0.0f};
    results.friction_results[1] = {1, 0.04f, 0.0f};
    const picture p = show(k, "pause 0 Esc")[0];
    const auto& s = k.statistics_x;
    const struct {
        int cell;
        const char* mean;
        const char* error;
    } expected[] = {
        {1, "2.00e-01", "1.41e-01"}, {2, "2.50e-01", "0.00e+00"}, {3, "3.00e-02", "1.41e-02"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.cell);
        EXPECT_TRUE(shows_text(p, s[e.cell], k.mean_top, s[e.cell + 1], k.mean_bottom, e.mean));
        EXPECT_TRUE(
            shows_text(p, s[e.cell], k.mean_bottom, s[e.cell + 1], k.error_bottom, e.error));
    }
}

// The selected row is framed twice in red; Up and Down move it over the filled slots of the page,
// wrapping, and the row left behind gets its borders and its white inside back.
TEST_F(ResultsTables, SelectedRowFramedTwice) {
    const kind_layout& k = layouts[0];
    const struct {
        const char* keys;
        int selected;
    } cases[] = {
        {"", 0}, {"Down Down", 2}, {"Up", 2}, {"Down Down Down", 0}, {"Down Down Up", 1},
    };
    const auto& x = k.column_x;
    const int right = x.back();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        displacement_rows({{1, 1.0f, 9.7f}, {1, 1.1f, 9.8f}, {1, 1.2f, 9.9f}});
        const picture p = show(k, std::string("pause 0 ") + c.keys + " Esc").back();
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const int top = row_top(k, slot), bottom = row_top(k, slot + 1);
            if (slot == c.selected) {
                for (int inset : {0, 1}) {
                    const int l = 5 + inset, r = right - inset;
                    const int t = top + inset, b = bottom - inset;
                    EXPECT_TRUE(area_is(p, l, t, r, t, FRAME));
                    EXPECT_TRUE(area_is(p, l, b, r, b, FRAME));
                    EXPECT_TRUE(area_is(p, l, t, l, b, FRAME));
                    EXPECT_TRUE(area_is(p, r, t, r, b, FRAME));
                }
                EXPECT_TRUE(area_is(p, x[1], top + 2, x[1], bottom - 2, BORDER));
                EXPECT_TRUE(colour_only_in(p, FRAME, top, bottom));
                continue;
            }
            for (std::size_t col = 0; col + 1 < x.size(); ++col)
                for (int y : {top + 1, bottom - 1})
                    EXPECT_TRUE(area_is(p, x[col] + 1, y, x[col + 1] - 1, y, FILL));
            for (int border : x)
                EXPECT_TRUE(area_is(p, border, top + 1, border, bottom - 1, BORDER)) << border;
        }
    }
}

// Ten rows fill two pages of five: PgDn shows rows 6 to 10 and goes no further, PgUp goes back;
// each page starts on its first slot, and Up wraps to the page's last filled slot.
TEST_F(ResultsTables, PagesOfFiveRows) {
    const kind_layout& k = layouts[1];
    for (int i = 0; i < 10; ++i)
        results.displacement_results[i] = {1, float(i + 1), 0.0f};
    results.result_rows = 10;
    const auto screens = show(k, "pause 0 PgUp PgDn PgDn Up PgUp Esc");
    ASSERT_EQ(screens.size(), 6u);
    const auto& x = k.column_x;
    auto page_shows = [&](const picture& p, int first) {
        for (int slot = 0; slot < 5; ++slot) {
            const int top = row_top(k, slot), bottom = row_top(k, slot + 1);
            const int n = first + slot + 1;
            EXPECT_TRUE(shows_text(p, x[0], top, x[1], bottom, std::to_string(n))) << n;
            char value[16];
            std::snprintf(value, sizeof value, "%.2e", double(n));
            EXPECT_TRUE(shows_text(p, x[1], top, x[2], bottom, value)) << n;
        }
    };
    auto selected = [&](const picture& p, int slot) {
        return colour_only_in(p, FRAME, row_top(k, slot), row_top(k, slot + 1));
    };
    page_shows(screens[1], 0); // PgUp on the first page did nothing
    page_shows(screens[2], 5);
    EXPECT_TRUE(selected(screens[2], 0));
    page_shows(screens[3], 5); // no third page
    EXPECT_TRUE(selected(screens[4], 4));
    page_shows(screens[5], 0);
    EXPECT_TRUE(selected(screens[5], 0));
}

// Seven rows: the second page shows two of them, the rest of its slots empty, and the selection
// wraps over those two.
TEST_F(ResultsTables, APartlyFilledPage) {
    const kind_layout& k = layouts[1];
    for (int i = 0; i < 7; ++i)
        results.displacement_results[i] = {1, float(i + 1), 0.0f};
    results.result_rows = 7;
    const auto screens = show(k, "pause 0 PgDn Down Down Up Esc");
    ASSERT_EQ(screens.size(), 5u);
    const auto& x = k.column_x;
    const picture& p = screens[1];
    EXPECT_TRUE(shows_text(p, x[0], row_top(k, 1), x[1], row_top(k, 2), "7"));
    for (int slot = 2; slot < 5; ++slot)
        for (std::size_t c = 0; c + 1 < x.size(); ++c)
            EXPECT_TRUE(cell_is_empty(p, x[c], row_top(k, slot), x[c + 1], row_top(k, slot + 1)));
    auto selected = [&](const picture& s, int slot) {
        return colour_only_in(s, FRAME, row_top(k, slot), row_top(k, slot + 1));
    };
    EXPECT_TRUE(selected(screens[1], 0));
    EXPECT_TRUE(selected(screens[2], 1));
    EXPECT_TRUE(selected(screens[3], 0)); // Down from the last filled slot wraps
    EXPECT_TRUE(selected(screens[4], 1)); // and Up from the first
}

// Enter asks, centred on the screen, with the choice beside the question at its top, preset to
// "Нет"; "Да" deletes the selected row, the rows below move up, the statistics follow, and the
// table starts again from its first page.
TEST_F(ResultsTables, DeletingARow) {
    const kind_layout& k = layouts[0];
    displacement_rows({{1, 1.0f, 9.7f}, {1, 1.1f, 9.9f}, {1, 1.2f, 10.3f}}, true);
    const auto screens = show(k, "pause 0 Down Enter Left Enter Esc");
    ASSERT_EQ(screens.size(), 5u);
    // The question 182..458 x 162..188 (margin 10, gap 6); the choice from x 460 on rows
    // 162..182, "Да" in 460..486, "Нет" in 486..520.
    const picture& asked = screens[2];
    for (int y : {162, 188})
        EXPECT_TRUE(area_is(asked, 182, y, 458, y, BORDER));
    EXPECT_TRUE(
        shows_text(asked, 183, 163, 457, 187, "Вы хотите уничтожить эту строку?"_cp, 1, FILL));
    EXPECT_TRUE(area_is(asked, 460, 162, 484, 164, 1));
    EXPECT_TRUE(area_is(asked, 487, 162, 519, 164, 4));
    EXPECT_TRUE(area_is(screens[3], 461, 162, 484, 164, 4)) << "Left moves to \"Да\"";

    EXPECT_EQ(results.result_rows, 2);
    EXPECT_EQ(results.displacement_results[1].second, 10.3f);
    EXPECT_EQ(results.velocity_results[1].second, 10.3f);
    EXPECT_EQ(results.displacement_results[2].used, 0);
    const picture& after = screens[4];
    const auto& x = k.column_x;
    const auto& s = k.statistics_x;
    EXPECT_TRUE(shows_text(after, x[1], row_top(k, 1), x[2], row_top(k, 2), "1.03e+01"));
    for (std::size_t c = 0; c + 1 < x.size(); ++c)
        EXPECT_TRUE(cell_is_empty(after, x[c], row_top(k, 2), x[c + 1], row_top(k, 3)));
    for (int cell : {1, 2}) {
        EXPECT_TRUE(shows_text(after, s[cell], k.mean_top, s[cell + 1], k.mean_bottom, "1.00e+01"));
        EXPECT_TRUE(
            shows_text(after, s[cell], k.mean_bottom, s[cell + 1], k.error_bottom, "4.24e-01"));
    }
    EXPECT_TRUE(colour_only_in(after, FRAME, row_top(k, 0), row_top(k, 1)));
}

// "Нет" (the preset), Esc in the question and a way back to "Нет" change nothing, and the screen
// under the question and the choice comes back.
TEST_F(ResultsTables, KeepingTheRow) {
    const kind_layout& k = layouts[0];
    for (const char* answer : {"Enter", "Esc", "Left Right Enter"}) {
        SCOPED_TRACE(answer);
        SetUp();
        displacement_rows({{1, 1.0f, 9.7f}, {1, 1.1f, 9.9f}});
        const auto screens = show(k, std::string("pause 0 Enter ") + answer + " Esc");
        EXPECT_EQ(results.result_rows, 2);
        EXPECT_EQ(results.displacement_results[0].second, 9.7f);
        EXPECT_TRUE(screen_check::same_picture(screens.back(), screens.front()));
    }
}

// Deleting the only row leaves the table empty: no numbers, empty statistics, nothing selected;
// Enter and Down then do nothing, and the next value entered will open a new row.
TEST_F(ResultsTables, DeletingTheLastRow) {
    const kind_layout& k = layouts[0];
    displacement_rows({{1, 1.0f, 9.7f}});
    const auto screens = show(k, "pause 0 Enter Left Enter Enter Down Esc");
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_EQ(results.result_rows, 0);
    EXPECT_EQ(results.result_recorded, 0);
    EXPECT_EQ(results.displacement_results[0].used, 0);
    const picture& p = screens[3];
    const auto& x = k.column_x;
    for (int slot = 0; slot < 5; ++slot)
        for (std::size_t c = 0; c + 1 < x.size(); ++c)
            EXPECT_TRUE(cell_is_empty(p, x[c], row_top(k, slot), x[c + 1], row_top(k, slot + 1)))
                << "slot " << slot << " column " << c;
    const auto& s = k.statistics_x;
    for (std::size_t c = 1; c + 1 < s.size(); ++c) {
        EXPECT_TRUE(cell_is_empty(p, s[c], k.mean_top, s[c + 1], k.mean_bottom));
        EXPECT_TRUE(cell_is_empty(p, s[c], k.mean_bottom, s[c + 1], k.error_bottom));
    }
    EXPECT_TRUE(colour_only_in(p, FRAME, -1, -1));
    EXPECT_TRUE(screen_check::same_picture(screens[4], p));
    EXPECT_TRUE(screen_check::same_picture(screens[5], p));
}

// Esc leaves the tables with page 0 shown and drawn on, exactly as it was; page 1 was shown while
// the tables were. Keys the tables do not take change nothing, letters whose codes are those of
// the arrow keys' scan codes included.
TEST_F(ResultsTables, EscShowsTheWorkbenchUntouched) {
    const kind_layout& k = layouts[2];
    plat::set_drawing_page(0);
    for (int i = 0; i < 16; ++i) {
        plat::set_colour(i);
        plat::bar(i * 40, 0, i * 40 + 39, 349 - i * 10);
    }
    const picture workbench = screen_check::live_page(0);
    displacement_rows({{1, 0.1f, 0.0f}, {1, 0.3f, 0.0f}});
    const auto screens = show(k, R"(pause 0 Right Left F1 Ins "HPIQx" Esc)");
    ASSERT_EQ(screens.size(), 10u);
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_EQ(plat::drawing_page(), 0);
    EXPECT_TRUE(screen_check::same_picture(screen_check::live_page(0), workbench));
    EXPECT_TRUE(screen_check::same_picture(screens[0], screen_check::live_page(1)));
    for (std::size_t i = 1; i < screens.size(); ++i)
        EXPECT_TRUE(screen_check::same_picture(screens[i], screens[0])) << "before key " << i;
}

} // namespace
