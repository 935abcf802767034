#include "workbench/steps/menu_messages.h"

#include <array>

#include "kit/lab_palette.h"
#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "platform/raster/cp866.h"

namespace processing {

namespace {

// Centred on the screen in the error colours, until a key.
void show(const std::array<kit::marked_text, 4>& rows) {
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, 4, kit::box_mode::wait, kit::palette::message, w);
}

} // namespace

void show_no_fit_message() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили"_cp), kit::make_row("результаты для определения"_cp),
        kit::make_row("Нажмите любую клавишу..."_cp), kit::make_row("")};
    show(rows);
}

// The trailing blanks of the first rows are the messages' own: they widen the box.
void show_no_points_to_analyse() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили  "_cp), kit::make_row("точек для анализа"_cp),
        kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)};
    show(rows);
}

void show_no_points_to_fit() {
    static constexpr std::array<kit::marked_text, 4> rows = {
        kit::make_row("Вы не получили точек  "_cp), kit::make_row("для аппроксимации"_cp),
        kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)};
    show(rows);
}

} // namespace processing
