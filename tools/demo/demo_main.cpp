// Draws a demonstration screen on the hidden page, shows it and writes it as a PNG.
#include <array>
#include <string>

#include "platform/platform.h"

namespace {

// russ.fon keeps its Cyrillic letters at codes of its own: the letters of code page 866 at
// 0x80-0xAF and 0xE0-0xEF map to these, every other byte is the font's code already.
constexpr std::array<std::uint8_t, 64> letters_80_af = {
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0xA8, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xAD, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98};

std::string to_font(std::string_view cp866) {
    std::string out;
    for (char ch : cp866) {
        auto b = static_cast<std::uint8_t>(ch);
        if (b >= 0x80 && b <= 0xAF)
            b = letters_80_af[b - 0x80];
        else if (b >= 0xE0 && b <= 0xEF)
            b = letters_80_af[b - 0xE0 + 0x30];
        out.push_back(static_cast<char>(b));
    }
    return out;
}

// A framed white box with a centred line of text.
void text_box(int x1, int y1, int x2, int y2, int border, int ink, std::string_view cp866) {
    plat::set_colour(15);
    plat::bar(x1, y1, x2, y2);
    plat::set_colour(border);
    plat::rectangle(x1, y1, x2, y2);
    plat::rectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    std::string text = to_font(cp866);
    plat::move_to((x1 + x2 - plat::font_text_width(text)) / 2, (y1 + y2 - plat::glyph_height) / 2);
    plat::set_colour(ink);
    plat::draw_font_text(text);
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
    plat::draw_font_text(to_font("Наклонная плоскость"_cp.view()));

    plat::set_displayed_page(1);
    bool written = plat::write_png(argv[1]);
    if (!written) plat::print_error("demo: cannot write " + std::string(argv[1]) + "\n");
    plat::unregister_fonts();
    plat::end_program(written ? 0 : 1);
}
