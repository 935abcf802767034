/*
 * Builds the marked texts of the results table, both for measuring and for drawing, so the two
 * agree as long as they are given the same values. Numeric cells go through one formatting helper
 * that takes its format and special characters from the column's description; labels, hints and
 * the question are fixed rows.
 */
#include "workbench/steps/results_table_texts.h"

#include <cstdio>

#include "platform/raster/cp866.h"

namespace processing {

namespace {

// A row of text formatted with up to two numbers; what does not fit in the record is cut.
template <typename... Args> kit::marked_text formatted(const cell_format& f, Args... args) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), f.format, args...);
    return kit::make_row(kit::marked_text::view_of(text), f.specials);
}

} // namespace

kit::marked_text number_title() {
    return kit::make_row("##N#", "   ");
}

kit::marked_text number_cell(int row_number) {
    // snprintf writes %% as one percent sign, so row 7 reaches make_row as "$7%".
    return formatted({"$%d%%", "  "}, row_number);
}

kit::marked_text row_cell(const result_column& column, const result_row& row) {
    // The flag must match the format: one that expects two numbers but is given one makes snprintf
    // read a missing argument.
    if (column.row_takes_both_fields)
        return formatted(column.row, static_cast<double>(row.first),
                         static_cast<double>(row.second));
    return formatted(column.row, static_cast<double>(row.first));
}

kit::marked_text mean_cell(const result_column& column, float mean) {
    return formatted(column.mean, static_cast<double>(mean));
}

kit::marked_text error_cell(const result_column& column, float rms) {
    return formatted(column.error, static_cast<double>(rms));
}

kit::marked_text mean_label() {
    return kit::make_row("Среднее значение"_cp);
}

kit::marked_text error_label() {
    return kit::make_row("Среднеквадратичная ошибка"_cp);
}

std::array<kit::marked_text, 2> key_hints() {
    // The last string lines up with the text character by character: "Enter" starts at offset 18
    // in both, so rewording one means shifting the other.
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
