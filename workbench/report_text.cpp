/*
 * Turns the results tables into one block of fixed-layout text and hands back the statistics it
 * printed along with it. The motion kind picks a set of printf formats; each table row then
 * becomes a line of cells, one per table, followed by a line of means and a line of errors. Cells
 * with nothing to show are filled with blanks, so the columns after them keep their place. Nothing
 * is written to a file here, and the tables are only read.
 */
#include "workbench/report_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/raster/cp866.h"

namespace processing {

namespace {

// The formats are printf formats; the row format of free fall takes both fields of a row, the
// others its first field only.
struct kind_texts {
    std::string_view title;
    const char* row;
    const char* mean;
    const char* error;
    // Must agree with the number of conversions in row: a format with two conversions given one
    // argument is undefined behaviour.
    bool row_takes_both_fields;
};

// By motion_kind. The rolling body's acceleration stands behind "g=" and the sliding block's
// friction coefficient behind "m=": the report's fixed layout, kept although the screen names
// them a and mu.
constexpr std::array<kind_texts, 3> texts_by_kind = {{
    {" СВОБОДНОЕ ПАДЕНИЕ ТЕЛА "_cp, "    V0=%9.2e м/с,g=%9.2e м/с**2"_cp.c_str(),
     "          gср = %9.2e м/с**2"_cp.c_str(),
     "     deltag = %9.2e м/с**2              "_cp.c_str(), true},
    {" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp,
     "          g=%9.2e м/с**2                 "_cp.c_str(),
     "          aср = %9.2e м/с**2"_cp.c_str(),
     "     deltaa = %9.2e м/с**2              "_cp.c_str(), false},
    {" ДВИЖЕНИЕ ТЕЛА ПО НАКЛОННОЙ ПЛОСКОСТИ "_cp,
     "            m=%9.2e                       "_cp.c_str(),
     "          mср = %9.2e       "_cp.c_str(),
     "     deltam = %9.2e                     "_cp.c_str(), false},
}};

// The title is empty because friction is only a third column of the sliding block's report, which
// takes its title from texts_by_kind.
constexpr kind_texts friction_texts = {{},
                                       "            F=%9.2e   Н          "_cp.c_str(),
                                       "          Fср = %9.2e Н     "_cp.c_str(),
                                       "     deltaF = %9.2e Н                  "_cp.c_str(),
                                       false};

constexpr std::string_view LINE_END = " \n";
constexpr const char* COUNT_LINE =
    "                  Число проведенных экспериментов %d "_cp.c_str();
constexpr std::string_view NUMBER_HEADER = " N ";
constexpr std::string_view DISPLACEMENT_HEADER = "    Результаты обработки перемещения   "_cp;
constexpr std::string_view VELOCITY_HEADER = "    Результаты обработки скорости      "_cp;
constexpr std::string_view ENERGY_HEADER = "    Результаты обработки энергии       "_cp;
constexpr std::string_view MEAN_HEADER = "            Среднее значение            "_cp;
constexpr std::string_view ERROR_HEADER = "       Среднеквадратичная ошибка       "_cp;
constexpr std::string_view BLANK_CELL = "                                       ";
// The width of a free-fall row cell: 4 blanks, V0= (3), a number (9), its unit and comma (5), g=
// (2), a number (9) and its unit (7) make 39. Code page 866 has one byte per letter, so bytes
// count as columns.
static_assert(BLANK_CELL.size() == 39);

// One formatted cell or line; the widest is under 60 characters.
template <typename... Args> std::string format(const char* fmt, Args... args) {
    std::array<char, 160> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), fmt, args...);
    if (n < 0) return {};
    // snprintf returns the length the text wanted, not what fitted, so it is capped at 159, the
    // characters the buffer holds before its terminating zero.
    return std::string(buffer.data(), std::min<std::size_t>(n, buffer.size() - 1));
}

std::string row_cell(const kind_texts& texts, const result_row& row) {
    // An experiment may have a value in one table and none in another, so a numbered line can have
    // blank cells.
    if (row.used != 1) return std::string(BLANK_CELL);
    if (texts.row_takes_both_fields)
        return format(texts.row, static_cast<double>(row.first), static_cast<double>(row.second));
    return format(texts.row, static_cast<double>(row.first));
}

// A column without used rows has blank statistics.
std::string statistics_cell(const char* fmt, const column_statistics& s, float value) {
    // Tests the count and not the value, since a mean or an error of 0 can be a real result.
    if (s.count == 0) return std::string(BLANK_CELL);
    return format(fmt, static_cast<double>(value));
}

} // namespace

report_block report_text(const_results_view tables, std::int16_t result_rows,
                         std::string_view object_header, std::string_view work_kind_name,
                         std::int16_t kind, std::int16_t last_written_kind) {
    report_block block;
    block.statistics = results_statistics_of(tables, result_rows, kind);
    // Any kind other than 1 or 2 uses the free-fall texts, which also keeps the index inside the
    // array.
    const kind_texts& texts = texts_by_kind[kind == 1 || kind == 2 ? kind : 0];
    const bool sliding = kind == 2;
    std::string& out = block.text;

    // With -1 as the last kind the title is printed; a second block of kind 2 right after a first
    // starts at the object line. write_report moves last_written_kind on only after a successful
    // append, so a block that failed does not cost the next one its title.
    if (kind != last_written_kind) {
        out.append(texts.title).append(LINE_END);
        if (kind != 0) out.append(work_kind_name).append(LINE_END).append(LINE_END);
    }
    out.append(object_header).append(LINE_END);
    out.append(format(COUNT_LINE, int{result_rows})).append(LINE_END);

    out.append(NUMBER_HEADER).append(DISPLACEMENT_HEADER).append(VELOCITY_HEADER);
    if (sliding) out.append(ENERGY_HEADER);
    out.append(LINE_END);

    // The bound is clamped to the capacity, so an odd result_rows cannot lead past the tables.
    // Unused rows still get their number.
    for (int i = 0; i < used_row_count(result_rows); ++i) {
        out.append(format(" %d ", i + 1));
        out.append(row_cell(texts, tables.displacement[i]));
        out.append(row_cell(texts, tables.velocity[i]));
        if (sliding) out.append(row_cell(friction_texts, tables.friction[i]));
        out.append(LINE_END);
    }

    const results_statistics& s = block.statistics;
    const int columns = sliding ? 3 : 2;
    for (int c = 0; c < columns; ++c)
        out.append(MEAN_HEADER);
    out.append(LINE_END);
    out.append(statistics_cell(texts.mean, s.displacement, s.displacement.mean));
    out.append(statistics_cell(texts.mean, s.velocity, s.velocity.mean));
    // Dereferencing friction relies on results_statistics_of filling it for kind 2, the same test
    // as sliding; the two conditions must change together.
    if (sliding) out.append(statistics_cell(friction_texts.mean, *s.friction, s.friction->mean));
    out.append(LINE_END);

    for (int c = 0; c < columns; ++c)
        out.append(ERROR_HEADER);
    out.append(LINE_END);
    out.append(statistics_cell(texts.error, s.displacement, s.displacement.rms));
    out.append(statistics_cell(texts.error, s.velocity, s.velocity.rms));
    if (sliding) out.append(statistics_cell(friction_texts.error, *s.friction, s.friction->rms));
    out.append(LINE_END);
    return block;
}

} // namespace processing
