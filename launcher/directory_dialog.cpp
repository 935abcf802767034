/*
 * Runs the dialog in which the user types the working directory: a prompt box, a field under it,
 * and a question that repeats the edit for as long as the answer is yes. The first call draws the
 * boxes and stores their places in the directory_dialog; a later call with a non-zero repeated
 * draws neither box and relies on those stored places. The directory string changes only when
 * Enter ends an edit in which something was typed.
 */
#include "launcher/directory_dialog.h"

#include "kit/lab_palette.h"
#include "kit/line_editor.h"
#include "kit/metrics.h"
#include "launcher/question_beside_choice.h"
#include "platform/raster/cp866.h"

namespace launcher {

namespace {

// White boxes with light blue borders: black text and the directory in light red, or the question
// in blue.
constexpr kit::box_colours field_colours = kit::palette::field;
constexpr kit::box_colours question_colours = kit::palette::question;
constexpr std::size_t field_characters = 59;
// Typed characters stop this far before the field's right end.
constexpr std::int16_t echo_end_room = 17;

bool typeable(std::int16_t character) {
    return (character >= '0' && character <= '9') || (character >= 65 && character <= 122) ||
           character == '\\' || character == ':';
}

// 0 yes, 1 no, 2 Esc, asked under the field.
std::int16_t ask_to_change(const kit::window_record& field_box) {
    static constexpr kit::marked_text question =
        kit::make_row("Вы хотите иэменить имя директории?"_cp);
    const kit::window_record box =
        kit::window_record::at(field_box.x1, static_cast<std::int16_t>(field_box.y2 + 10), 6, 4);
    return ask_beside_choice(question, box, question_colours, 1);
}

} // namespace

std::int16_t edit_directory_field(const kit::marked_text& row, kit::window_record& window,
                                  const kit::box_colours& colours, std::string& directory,
                                  directory_field& field, kit::field_mode mode) {
    if (mode == kit::field_mode::draw) {
        // The name is filled up with '#' to 59 characters, so a 10-character one gets 49 of them,
        // and the width of the result becomes the field's. A name of 59 characters or more is
        // measured as it is.
        std::string padded = directory;
        if (padded.size() < field_characters) padded.resize(field_characters, '#');
        field.width = kit::text_width(padded);
        std::string label(row.text_view());
        kit::marked_text box = kit::make_row(label + padded, "         ");
        kit::message_box({&box, 1}, 1, kit::box_mode::layout, colours, window);
        window.centre_x = 0;

        // The label is laid out alone, with no margin, just to learn where it ends; typed text
        // starts one pixel after that.
        kit::window_record label_box = kit::window_record::at(
            static_cast<std::int16_t>(window.x1 + window.margin), window.y1, 0, window.gap);
        kit::message_box({&row, 1}, 1, kit::box_mode::layout, colours, label_box);
        field.x = static_cast<std::int16_t>(label_box.x2 + 1);

        // Spaces stand in for the label, so the directory falls in its own columns of the row.
        // With a 5-character label the string is filled up to 64 characters.
        std::string mark(label.size(), ' ');
        mark += directory;
        if (mark.size() < label.size() + field_characters)
            mark.resize(label.size() + field_characters, ' ');
        kit::set_field(box.mark, mark);
        kit::message_box({&box, 1}, 1, kit::box_mode::draw, colours, window);
    }

    // Both modes come here, so "again" needs the window and field left by an earlier draw. Enter
    // on an empty line also ends the edit, and the old directory is then kept.
    const kit::line_edit edit = kit::edit_line({
        .x = field.x,
        .y = static_cast<std::int16_t>(window.y1 + window.gap),
        .accepts = typeable,
        .max_length = directory_typed_max,
        .echo_limit = static_cast<std::int16_t>(field.x + field.width - echo_end_room),
        .clear_right = static_cast<std::int16_t>(field.x + field.width),
        .underline_width = kit::symbol_width,
        .empty_enter_ends = true,
        .fill = colours.fill,
        .mark = colours.mark,
    });
    if (edit.end == kit::edit_end::escape) return 1;
    if (!edit.typed.empty()) directory = edit.typed;
    return 0;
}

void ask_working_directory(directory_dialog& dialog, std::string& directory,
                           std::int16_t repeated) {
    static constexpr kit::marked_text prompt =
        kit::make_row("Введите имя директории для записи файлов"_cp);
    static constexpr kit::marked_text input = kit::make_row("Ввод:"_cp);
    if (repeated == 0) {
        dialog.window = kit::window_record{.x2 = 639,
                                           .centre_x = 1,
                                           .area_right = 639,
                                           .centre_y = 1,
                                           .area_bottom = 349,
                                           .margin = 6,
                                           .gap = 4};
        kit::message_box({&prompt, 1}, 1, kit::box_mode::draw, field_colours, dialog.window);
        // The prompt's window record now serves the field: vertical centring goes off and the top
        // moves one pixel below the prompt box. centre_x stays set until edit_directory_field has
        // laid the field out.
        dialog.window.centre_y = 0;
        dialog.window.y1 = static_cast<std::int16_t>(dialog.window.y2 + 1);
    }
    const kit::field_mode first = repeated == 0 ? kit::field_mode::draw : kit::field_mode::again;
    if (edit_directory_field(input, dialog.window, field_colours, directory, dialog.field, first) ==
        1)
        return;
    // Both No (1) and Esc (2) end the loop. Esc inside the field also ends the dialog but keeps
    // what an earlier Enter accepted.
    while (ask_to_change(dialog.window) == 0)
        if (edit_directory_field(input, dialog.window, field_colours, directory, dialog.field,
                                 kit::field_mode::again) == 1)
            return;
}

} // namespace launcher
