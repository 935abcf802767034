// Draws a demonstration screen on the hidden page, shows it and writes it as a PNG. The texts go
// through the kit, which translates the letters to the codes of russ.fon.
#include <string>

#include "kit/kit.h"
#include "platform/platform.h"

namespace {

// A framed white box with a centred line of text.
void text_box(int x1, int y1, int x2, int y2, int border, int ink, std::string_view cp866) {
    plat::set_colour(15);
    plat::bar(x1, y1, x2, y2);
    plat::set_colour(border);
    plat::rectangle(x1, y1, x2, y2);
    plat::rectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    plat::move_to((x1 + x2 - kit::text_width(cp866)) / 2, (y1 + y2 - plat::glyph_height) / 2);
    plat::set_colour(ink);
    kit::draw_plain_text(cp866);
}

} // namespace

int main(int argc, char** argv) {
    plat::start_program("demo", argc, argv, "demo OUT.png   (run from the lab directory)");
    if (argc != 2) {
        plat::print_error("usage: demo OUT.png\n"_cp.view());
        plat::end_program(2);
    }
    plat::set_video_mode();
    if (plat::register_fonts("russ.fon") < 1 || !plat::select_font("n1")) {
        plat::print_error(
            "demo: russ.fon is missing or damaged in the current directory\n"_cp.view());
        plat::end_program(1);
    }

    plat::set_drawing_page(1);
    plat::set_colour(7);
    plat::bar(0, 0, 639, 349);
    text_box(120, 16, 519, 50, 1, 1, "Виртуальная физическая лаборатория"_cp.view());
    text_box(20, 80, 310, 110, 4, 0, "Свободное падение тела"_cp.view());
    text_box(20, 126, 310, 156, 4, 0, "Движение по наклонной плоскости"_cp.view());
    text_box(20, 172, 310, 202, 9, 0, "Обработка результатов"_cp.view());
    text_box(20, 218, 310, 248, 9, 0, "Выход"_cp.view());

    plat::set_colour(15);
    plat::bar(340, 80, 610, 300);
    plat::set_colour(0);
    plat::rectangle(340, 80, 610, 300);
    const plat::point plane[] = {{360, 280}, {590, 280}, {590, 130}};
    plat::set_colour(6);
    plat::fill_polygon(plane);
    plat::set_colour(0);
    plat::polygon(plane);
    plat::set_colour(12);
    plat::fill_ellipse(452, 188, 480, 208);
    plat::set_colour(0);
    plat::ellipse(452, 188, 480, 208);
    plat::set_line_style(0xF0F0);
    plat::line(360, 110, 590, 110);
    plat::set_line_style(0xFFFF);

    plat::set_colour(14);
    plat::fill_ellipse(455, 312, 495, 334);
    plat::set_colour(0);
    plat::ellipse(455, 312, 495, 334);
    plat::move_to(360, 88);
    kit::draw_plain_text("Наклонная плоскость"_cp.view());

    plat::set_displayed_page(1);
    bool written = plat::write_png(argv[1]);
    // The console text is code page 866; the host path comes as UTF-8.
    if (!written)
        plat::print_error("demo: cannot write " +
                          plat::utf8_to_cp866(argv[1]).value_or(std::string(argv[1])) + "\n");
    plat::unregister_fonts();
    plat::end_program(written ? 0 : 1);
}
