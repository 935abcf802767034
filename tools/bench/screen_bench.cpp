/*
 * Times the drawing primitives, image copying, font text and PNG writing of the platform's raster
 * screen with Google Benchmark. Each benchmark sets the video mode itself and does its preparation
 * before the state loop, so only the loop body is timed. The random-looking content comes from
 * fixed seeds, which keeps the work equal between runs.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/raster/capture.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"

namespace {

// A screen like the lab's: a grey background, framed boxes, a graph and rows of text-like dots.
void draw_lab_like_screen() {
    plat::set_colour(7);
    plat::bar(0, 0, 639, 349);
    for (int i = 0; i < 6; ++i) {
        plat::set_colour(15);
        plat::bar(20 + i * 100, 20, 100 + i * 100, 60);
        plat::set_colour(1);
        plat::rectangle(20 + i * 100, 20, 100 + i * 100, 60);
    }
    plat::set_colour(15);
    plat::bar(20, 80, 300, 330);
    plat::set_colour(0);
    plat::line(40, 310, 290, 310);
    plat::line(40, 90, 40, 310);
    plat::set_colour(12);
    // A parabola rising from y 310 at x 40 to y 89 at x 289, which stays inside the white box.
    for (int x = 40; x < 290; x += 3)
        plat::put_pixel(x, 310 - (x - 40) * (x - 40) / 280, 12);
    unsigned seed = 1;
    plat::set_colour(0);
    for (int row = 0; row < 12; ++row)
        for (int x = 330; x < 620; ++x)
            for (int y = 90 + row * 20; y < 100 + row * 20; ++y) {
                // Unsigned arithmetic wraps, so the sequence is well defined; the upper bits are
                // used because the low ones repeat quickly. About one pixel in five is set.
                seed = seed * 214013 + 2531011;
                if ((seed >> 16) % 5 == 0) plat::put_pixel(x, y, 0);
            }
    plat::fill_ellipse(450, 60, 500, 80);
}

void full_page_fill(benchmark::State& state) {
    plat::set_video_mode();
    int c = 0;
    for (auto _ : state) {
        plat::set_colour(++c & 15);
        plat::bar(0, 0, 639, 349);
        // Makes the compiler treat memory as read here, so the drawing's writes cannot be
        // optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(full_page_fill);

void thousand_lines(benchmark::State& state) {
    plat::set_video_mode();
    plat::set_colour(14);
    for (auto _ : state) {
        // Seeded again in each pass, so every iteration draws the same thousand lines.
        unsigned seed = 7;
        for (int i = 0; i < 1000; ++i) {
            seed = seed * 214013 + 2531011;
            // The shifted value is at most 65535, so the int is never negative and the remainder
            // stays on the screen. The first line starts at (61, 140).
            int x1 = int(seed >> 16) % 640;
            seed = seed * 214013 + 2531011;
            int y1 = int(seed >> 16) % 350;
            seed = seed * 214013 + 2531011;
            int x2 = int(seed >> 16) % 640;
            seed = seed * 214013 + 2531011;
            int y2 = int(seed >> 16) % 350;
            plat::line(x1, y1, x2, y2);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(thousand_lines);

void save_and_put_300x100(benchmark::State& state) {
    plat::set_video_mode();
    draw_lab_like_screen();
    for (auto _ : state) {
        // Both corners are inclusive, hence 300 by 100 pixels. The image is made anew in each
        // pass, so creating and destroying it is timed too.
        plat::saved_image image = plat::save_image(100, 100, 399, 199);
        plat::put_image(120, 110, image, plat::put_op::copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(save_and_put_300x100);

void text_of_80_characters(benchmark::State& state) {
    plat::set_video_mode();
    // The library may call this function several times while it settles the iteration count, so
    // each call starts with no fonts registered.
    plat::unregister_fonts();
    if (plat::register_fonts(LAB_DIR "/russ.fon") < 1 || !plat::select_font("n1")) {
        state.SkipWithError("cannot load " LAB_DIR "/russ.fon");
        return;
    }
    std::string text;
    // Every third code is raised by 0x40: i = 0 gives 0x81, i = 1 gives 0x42.
    for (int i = 0; i < 80; ++i)
        text.push_back(char(0x41 + i % 26 + (i % 3 == 0 ? 0x40 : 0)));
    plat::set_colour(0);
    for (auto _ : state) {
        plat::move_to(0, 100);
        plat::draw_font_text(text);
        benchmark::ClobberMemory();
    }
    plat::unregister_fonts();
}
BENCHMARK(text_of_80_characters);

void png_of_one_screen(benchmark::State& state) {
    plat::set_video_mode();
    draw_lab_like_screen();
    std::string path = (std::filesystem::temp_directory_path() / "screen_bench.png").string();
    for (auto _ : state) {
        if (!plat::write_png(path)) {
            state.SkipWithError("cannot write the PNG");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    // With an error code, a missing file does not throw here.
    std::error_code error;
    state.counters["bytes"] = double(std::filesystem::file_size(path, error));
    std::filesystem::remove(path, error);
}
BENCHMARK(png_of_one_screen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
