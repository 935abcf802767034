/*
 * Builds one block of the text report: titles, object header, experiment count, the table of rows,
 * then the means and the errors. report_text() computes the statistics first and returns them
 * beside the text, so the caller gets the same figures that were printed. The work's list of
 * columns drives the headers, the rows and the statistics in one order, which is what puts a cell
 * under its own header.
 */
#include "workbench/steps/report_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/raster/cp866.h"

namespace processing {

namespace {

constexpr std::string_view LINE_END = " \n";
constexpr const char* COUNT_LINE =
    "                  Число проведенных экспериментов %d "_cp.c_str();
constexpr std::string_view NUMBER_HEADER = " N ";
// The three table headers are as wide as BLANK_CELL, 39 characters at one byte each in CP866. A
// reworded header must keep that width or the columns below it shift.
constexpr std::string_view DISPLACEMENT_HEADER = "    Результаты обработки перемещения   "_cp;
constexpr std::string_view VELOCITY_HEADER = "    Результаты обработки скорости      "_cp;
constexpr std::string_view ENERGY_HEADER = "    Результаты обработки энергии       "_cp;
constexpr std::string_view MEAN_HEADER = "            Среднее значение            "_cp;
constexpr std::string_view ERROR_HEADER = "       Среднеквадратичная ошибка       "_cp;
constexpr std::string_view BLANK_CELL = "                                       ";
static_assert(BLANK_CELL.size() == 39);

// One formatted cell or line; the widest is under 60 characters.
template <typename... Args> std::string format(const char* fmt, Args... args) {
    std::array<char, 160> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), fmt, args...);
    if (n < 0) return {};
    // snprintf returns the length the whole text needed, not what it stored: for 200 characters
    // the buffer holds 159 and the terminator, so the count is cut to 159.
    return std::string(buffer.data(), std::min<std::size_t>(n, buffer.size() - 1));
}

std::string row_cell(const result_column& column, const result_row& row) {
    // An unused row still fills its cell, so that the columns to its right stay in place.
    if (row.used != 1) return std::string(BLANK_CELL);
    // The column's row format must agree with this flag: two floating-point conversions when it is
    // set, one otherwise.
    if (column.row_takes_both_fields)
        return format(column.report.row, static_cast<double>(row.first),
                      static_cast<double>(row.second));
    return format(column.report.row, static_cast<double>(row.first));
}

// The header over a column, by its table.
std::string_view column_header(results_table table) {
    switch (table) {
    case results_table::displacement:
        return DISPLACEMENT_HEADER;
    case results_table::velocity:
        return VELOCITY_HEADER;
    case results_table::friction:
        break;
    }
    // A friction column goes under the energy header.
    return ENERGY_HEADER;
}

const column_statistics& statistics_of(const results_statistics& s, results_table table) {
    // Static because the function returns a reference; it stands in when the statistics have no
    // friction part, and its cells then depend on its default count.
    static constexpr column_statistics none;
    if (table == results_table::displacement) return s.displacement;
    if (table == results_table::velocity) return s.velocity;
    return s.friction ? *s.friction : none;
}

// A column without used rows has blank statistics.
std::string statistics_cell(const char* fmt, const column_statistics& s, float value) {
    // With no used rows there is no mean or error to print, so blanks of the column's width take
    // the place of a number.
    if (s.count == 0) return std::string(BLANK_CELL);
    return format(fmt, static_cast<double>(value));
}

} // namespace

report_block report_text(const_results_view tables, std::int16_t result_rows,
                         std::string_view object_header, std::string_view work_kind_name,
                         const work_description& work, const work_description* last_written) {
    report_block block;
    const std::span<const result_column> columns = work.result_columns;
    block.statistics = results_statistics_of(tables, result_rows, columns);
    std::string& out = block.text;

    // Works are compared by address. The titles open a block when the last one written was of
    // another work or there was none (null); a further block of the same work starts at the object
    // header.
    if (&work != last_written) {
        out.append(work.report_title).append(LINE_END);
        if (work.report_names_work) out.append(work_kind_name).append(LINE_END).append(LINE_END);
    }
    out.append(object_header).append(LINE_END);
    out.append(format(COUNT_LINE, int{result_rows})).append(LINE_END);

    out.append(NUMBER_HEADER);
    for (const result_column& column : columns)
        out.append(column_header(column.table));
    out.append(LINE_END);

    for (int i = 0; i < used_row_count(result_rows); ++i) {
        // The table is indexed from 0 but the printed numbers start at 1.
        out.append(format(" %d ", i + 1));
        for (const result_column& column : columns)
            out.append(row_cell(column, tables[column.table][static_cast<std::size_t>(i)]));
        out.append(LINE_END);
    }

    const results_statistics& s = block.statistics;
    for (std::size_t c = 0; c < columns.size(); ++c)
        out.append(MEAN_HEADER);
    out.append(LINE_END);
    // The statistics are looked up by the column's table, not by its position, so a work may list
    // its columns in a different order.
    for (const result_column& column : columns) {
        const column_statistics& cs = statistics_of(s, column.table);
        out.append(statistics_cell(column.report.mean, cs, cs.mean));
    }
    out.append(LINE_END);

    for (std::size_t c = 0; c < columns.size(); ++c)
        out.append(ERROR_HEADER);
    out.append(LINE_END);
    for (const result_column& column : columns) {
        const column_statistics& cs = statistics_of(s, column.table);
        out.append(statistics_cell(column.report.error, cs, cs.rms));
    }
    out.append(LINE_END);
    return block;
}

} // namespace processing
