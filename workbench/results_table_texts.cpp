/*
 * Builds the texts of the results tables screen from constant tables and printf formats. A set of
 * columns is chosen by motion_kind; the cell functions then put a row's fields or a statistic
 * through the formats of the column handed to them. Formatting runs in two steps: snprintf puts in
 * the numbers, then make_row gives the markers $, % and # their characters from specials, in
 * order. No state is kept between calls.
 */
#include "workbench/results_table_texts.h"

#include <cstdio>

#include "platform/raster/cp866.h"

namespace processing {

namespace {

// The free-fall row has one blank fewer before each number than its other cells: %9.2e pads a
// positive number with a blank anyway (and g is always positive), and one character more per
// cell would push the velocity column of the 8-pixel font off the right edge of the screen.
constexpr cell_format FREE_FALL_ROW = {"V$ =%9.2e м/с, g =%9.2e м/с%%"_cp.c_str(), "02"};
constexpr cell_format ROLLING_ROW = {"a = %9.2e м/с%%$"_cp.c_str(), "2"};
// The blank specials under $ and % give the row the height of the others.
constexpr cell_format SLIDING_ROW = {"$##%% = %9.2e "_cp.c_str(), " mu "};

// $$ take "ср" and the marker left by %% takes the 2. A mean of 9.81 comes out of snprintf as "g$$
// =  9.81e+00 м/с%".
constexpr cell_format FREE_FALL_MEAN = {"g$$ = %9.2e м/с%%"_cp.c_str(), "ср2"_cp};
// # takes the D, $ the blank and the marker left by %% the 2; specials must follow the order of
// the markers in the format.
constexpr cell_format FREE_FALL_ERROR = {"#g$ = %9.2e м/с%%"_cp.c_str(), "D 2"};
constexpr cell_format ROLLING_MEAN = {"a$$ = %9.2e м/с%%"_cp.c_str(), "ср2"_cp};
constexpr cell_format ROLLING_ERROR = {"#a$ = %9.2e м/с%%"_cp.c_str(), "D 2"};
constexpr cell_format SLIDING_MEAN = {"##$$ = %9.2e"_cp.c_str(), "muср2"_cp};
// The three # take D and mu, and $ takes the blank.
constexpr cell_format SLIDING_ERROR = {"###$ = %9.2e"_cp.c_str(), "Dmu 2"};

constexpr value_column_texts FRICTION_COLUMN = {results_table::friction,
                                                kit::make_row(" Сила трения          "_cp),
                                                {"F$$ = %9.2e Н%%"_cp.c_str(), ""},
                                                false,
                                                {"F$$ = %9.2e Н"_cp.c_str(), "ср2"_cp},
                                                {"#F$ = %9.2e Н"_cp.c_str(), "D 2"}};

// Both tables hold the same pair of fields, so the formats are shared and just table and title
// differ. The flag true must go with the two conversions of FREE_FALL_ROW: with false, snprintf
// would read an argument that was not passed.
constexpr std::array<value_column_texts, 2> FREE_FALL_COLUMNS = {{
    {results_table::displacement, kit::make_row(" Результаты обработки перемещения "_cp),
     FREE_FALL_ROW, true, FREE_FALL_MEAN, FREE_FALL_ERROR},
    {results_table::velocity, kit::make_row("Результаты обработки скорости"_cp), FREE_FALL_ROW,
     true, FREE_FALL_MEAN, FREE_FALL_ERROR},
}};

constexpr std::array<value_column_texts, 2> ROLLING_COLUMNS = {{
    {results_table::displacement, kit::make_row(" Результаты обработки перемещения "_cp),
     ROLLING_ROW, false, ROLLING_MEAN, ROLLING_ERROR},
    {results_table::velocity, kit::make_row("Результаты обработки скорости"_cp), ROLLING_ROW, false,
     ROLLING_MEAN, ROLLING_ERROR},
}};

// The order here is the order on the screen. This is the one set with three columns, and the
// layout's value_columns has to agree with its size.
constexpr std::array<value_column_texts, 3> SLIDING_COLUMNS = {{
    {results_table::displacement, kit::make_row("Обработки перемещения"_cp), SLIDING_ROW, false,
     SLIDING_MEAN, SLIDING_ERROR},
    {results_table::velocity, kit::make_row("Обработки скорости    "_cp), SLIDING_ROW, false,
     SLIDING_MEAN, SLIDING_ERROR},
    FRICTION_COLUMN,
}};

// A row of text formatted with up to two numbers; what does not fit in the record is cut.
template <typename... Args> kit::marked_text formatted(const cell_format& f, Args... args) {
    std::array<char, 100> text{};
    // The format is not a literal here, so the arguments have to match its conversions by hand. At
    // most 99 characters and the closing zero are written. %% leaves a single %, which make_row
    // then sees as a marker.
    std::snprintf(text.data(), text.size(), f.format, args...);
    return kit::make_row(kit::marked_text::view_of(text), f.specials);
}

} // namespace

// A motion_kind other than 1 and 2 gets the free-fall columns. The span points at constants of
// static storage, so it stays valid after the call.
std::span<const value_column_texts> value_columns(std::int16_t motion_kind) {
    if (motion_kind == 1) return ROLLING_COLUMNS;
    if (motion_kind == 2) return SLIDING_COLUMNS;
    return FREE_FALL_COLUMNS;
}

kit::marked_text number_title() {
    return kit::make_row("##N#", "   ");
}

// Row 7 becomes "$7%", and both markers take a blank.
kit::marked_text number_cell(int row_number) {
    return formatted({"$%d%%", "  "}, row_number);
}

kit::marked_text row_cell(const value_column_texts& column, const result_row& row) {
    // The branch keeps the number of arguments equal to the conversions in column.row. row.used is
    // not looked at; draw_page tests it before calling.
    if (column.row_takes_both_fields)
        return formatted(column.row, static_cast<double>(row.first),
                         static_cast<double>(row.second));
    return formatted(column.row, static_cast<double>(row.first));
}

// Does not know whether the column has values; draw_statistics calls it just for a count above 0.
kit::marked_text mean_cell(const value_column_texts& column, float mean) {
    return formatted(column.mean, static_cast<double>(mean));
}

kit::marked_text error_cell(const value_column_texts& column, float rms) {
    return formatted(column.error, static_cast<double>(rms));
}

kit::marked_text mean_label() {
    return kit::make_row("Среднее значение"_cp);
}

// With 25 characters against 16, this is the longer of the two labels.
kit::marked_text error_label() {
    return kit::make_row("Среднеквадратичная ошибка"_cp);
}

// The third string runs parallel to the first, with the key names at the same offsets and blanks
// elsewhere: Enter stands at offset 18 in both. When the wording changes, both strings must shift
// together.
std::array<kit::marked_text, 2> key_hints() {
    return {kit::make_row("##- выбор строки, Enter - выбрасывание строки"_cp, "^|",
                          "##                Enter                      "),
            kit::make_row(
                "PgUp,PgDn- перевод страницы, ESC - переход в верхнюю управляющую строку"_cp, "^|",
                "Pgup,Pgdn                    ESC                                       ")};
}

kit::marked_text deletion_question() {
    return kit::make_row("Вы хотите уничтожить эту строку?"_cp);
}

} // namespace processing
