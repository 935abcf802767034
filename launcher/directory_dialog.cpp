#include "launcher/directory_dialog.h"

#include "calculator/calculator.h"
#include "kit/input_script.h"
#include "kit/menus.h"
#include "platform/raster/cp866.h"
#include "platform/raster/screen.h"

namespace launcher {

namespace {

constexpr box_colours field_colours{15, 0, 12, 9, 7};
constexpr box_colours question_colours{15, 1, 1, 9, 7};
constexpr std::size_t field_characters = 59;
// Keys other than the field's own between two blinks of the cursor underline.
constexpr int blink_keys = 500;

struct dialog_state {
    kit::window_record window;
    directory_field field;
};

dialog_state& dialog() {
    static dialog_state state;
    return state;
}

bool typeable(std::int16_t character) {
    return (character >= '0' && character <= '9') || (character >= 65 && character <= 122) ||
           character == '\\' || character == ':';
}

void draw_underline(std::int16_t x, std::int16_t y, std::int16_t colour) {
    plat::set_colour(colour);
    plat::line(x, y + kit::line_height, x + kit::symbol_width - 1, y + kit::line_height);
}

// 0 yes, 1 no, 2 Esc, asked under the field.
std::int16_t ask_to_change(const kit::window_record& field_box) {
    static constexpr kit::marked_text question =
        kit::make_row("Вы хотите иэменить имя директории?"_cp);
    kit::window_record box{};
    box.x1 = field_box.x1;
    box.y1 = static_cast<std::int16_t>(field_box.y2 + 10);
    box.margin = 6;
    box.gap = 4;
    return ask_beside_choice(question, box, question_colours, 1);
}

} // namespace

kit::window_record& directory_dialog_window() {
    return dialog().window;
}

std::int16_t edit_directory_field(const kit::marked_text& row, kit::window_record& window,
                                  const box_colours& colours, std::string& directory,
                                  directory_field& field, std::int16_t mode) {
    if (mode == 1) {
        std::string padded = directory;
        if (padded.size() < field_characters) padded.resize(field_characters, '#');
        field.width = kit::text_width(padded);
        std::string label(row.text_view());
        kit::marked_text box = kit::make_row(label + padded, "         ");
        kit::message_box({&box, 1}, 1, kit::box_layout, colours.fill, colours.text, colours.mark,
                         colours.border, colours.restore, window);
        window.centre_x = 0;

        kit::window_record label_box{};
        label_box.x1 = static_cast<std::int16_t>(window.x1 + window.margin);
        label_box.y1 = window.y1;
        label_box.gap = window.gap;
        kit::message_box({&row, 1}, 1, kit::box_layout, colours.fill, colours.text, colours.mark,
                         colours.border, colours.restore, label_box);
        field.x = static_cast<std::int16_t>(label_box.x2 + 1);

        std::string mark(label.size(), ' ');
        mark += directory;
        if (mark.size() < label.size() + field_characters)
            mark.resize(label.size() + field_characters, ' ');
        kit::set_field(box.mark, mark);
        kit::message_box({&box, 1}, 1, kit::box_draw, colours.fill, colours.text, colours.mark,
                         colours.border, colours.restore, window);
    }

    const auto y = static_cast<std::int16_t>(window.y1 + window.gap);
    std::string typed;
    std::int16_t echo_x = field.x;
    bool underline_shown = false;
    int other_keys = 0;
    for (;;) {
        std::int16_t scan = 0, character = 0;
        kit::read_script_key_nowait(scan, character);
        if (typeable(character)) {
            if (typed.empty()) {
                plat::set_colour(colours.fill);
                plat::bar(field.x, y, field.x + field.width, y + kit::line_height + 1);
            }
            if (typed.size() < directory_typed_max && echo_x < field.x + field.width - 17) {
                draw_underline(echo_x, y, colours.fill);
                underline_shown = false;
                char c = static_cast<char>(character);
                plat::set_colour(colours.mark);
                plat::move_to(echo_x, y);
                kit::draw_plain_text({&c, 1});
                echo_x = static_cast<std::int16_t>(plat::current_x());
                typed.push_back(c);
            }
        } else if (character == 8) {
            if (!typed.empty()) {
                char c = typed.back();
                typed.pop_back();
                std::int16_t width = kit::text_width({&c, 1});
                echo_x = static_cast<std::int16_t>(echo_x - width);
                plat::set_colour(colours.fill);
                plat::bar(echo_x, y, echo_x + width + kit::symbol_width - 1,
                          y + kit::line_height + 1);
            }
        } else if (character == 13) {
            if (!typed.empty()) directory = typed;
            draw_underline(echo_x, y, colours.fill);
            return 0;
        } else if (character == 27) {
            draw_underline(echo_x, y, colours.fill);
            if (calc::calculator_shown() == 1) calc::close_calculator();
            return 1;
        } else if (scan == 68) {
            // F10: the calculator opens at the launcher's calc_position and stays on the screen.
            calc::open_calculator();
        } else if (++other_keys % blink_keys == 0) {
            underline_shown = !underline_shown;
            draw_underline(echo_x, y, underline_shown ? colours.mark : colours.fill);
        }
    }
}

void ask_working_directory(std::string& directory, std::int16_t repeated) {
    static constexpr kit::marked_text prompt =
        kit::make_row("Введите имя директории для записи файлов"_cp);
    static constexpr kit::marked_text input = kit::make_row("Ввод:"_cp);
    dialog_state& s = dialog();
    const box_colours& c = field_colours;
    if (repeated == 0) {
        s.window = kit::window_record{0, 0, 639, 0, 1, 0, 639, 1, 0, 349, 6, 4};
        kit::message_box({&prompt, 1}, 1, kit::box_draw, c.fill, c.text, c.mark, c.border,
                         c.restore, s.window);
        s.window.centre_y = 0;
        s.window.y1 = static_cast<std::int16_t>(s.window.y2 + 1);
    }
    if (edit_directory_field(input, s.window, c, directory, s.field, repeated == 0 ? 1 : 0) == 1)
        return;
    while (ask_to_change(s.window) == 0)
        if (edit_directory_field(input, s.window, c, directory, s.field, 0) == 1) return;
}

} // namespace launcher
