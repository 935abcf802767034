#include "platform/session/web/canvas_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/raster/screen.h"
#include "platform/session/detail/monotonic_time.h"
#include "platform/session/page_keys.h"

// The page's side (web/lab_page.js) defines the Module.lab* functions these call; a page without
// one of them simply does without it.
// The page draws the rows [top, bottom) of the frame at once; the browser shows them with its next
// animation frame.
EM_JS(void, lab_page_show, (const std::uint8_t* rgba, int top, int bottom), {
    if (Module.labShow) Module.labShow(rgba, top, bottom);
});

// The next key press, or (in the same order as the keys) a press of the pointer: its kind plus
// 256, with the page pixel it was on in xy.
EM_JS(int, lab_page_next_key, (char* code, int code_size, char* key, int key_size, int* xy), {
    var press = Module.labNextKey ? Module.labNextKey() : null;
    if (!press) return -1;
    if (press.pointer) {
        HEAP32[xy >> 2] = press.x;
        HEAP32[(xy >> 2) + 1] = press.y;
        return 256 + press.pointer;
    }
    stringToUTF8(press.code, code, code_size);
    stringToUTF8(press.key, key, key_size);
    return (press.ctrl ? 1 : 0) | (press.alt ? 2 : 0) | (press.numLock ? 4 : 0);
});

// Where the pointer shows as a hand: count areas of four 16-bit corners.
EM_JS(void, lab_page_hand_areas, (const std::int16_t* corners, int count), {
    if (!Module.labHandAreas) return;
    var areas = [];
    for (var i = 0; i < count; ++i) {
        var at = (corners >> 1) + 4 * i;
        areas.push(
            {x1 : HEAP16[at], y1 : HEAP16[at + 1], x2 : HEAP16[at + 2], y2 : HEAP16[at + 3]});
    }
    Module.labHandAreas(areas);
});

EM_JS(int, lab_page_stop_asked, (),
      { return Module.labStopAsked && Module.labStopAsked() ? 1 : 0; });

EM_JS(void, lab_page_title, (const char* title), {
    if (Module.labTitle) Module.labTitle(UTF8ToString(title));
});

EM_JS(int, lab_page_bell, (), { return Module.labBell && Module.labBell() ? 1 : 0; });

// Sleeps for `ms` milliseconds (no timer at all when `ms` is negative), or until the page calls
// Module.labWake (a key was pressed, or the page asks the lab to stop). Only this call gives the
// page back its event loop, and the module is resumed once, by whichever comes first.
EM_JS(void, lab_page_wait, (int ms), {
    return Asyncify.handleSleep(function(wakeUp) {
        var done = false;
        var timer = 0;
        var finish = function() {
            if (done) return;
            done = true;
            if (timer) clearTimeout(timer);
            Module.labWake = null;
            wakeUp();
        };
        if (ms >= 0) timer = setTimeout(finish, ms);
        Module.labWake = finish;
    });
});

namespace plat::detail {

namespace {

class canvas_backend final : public display_backend {
  public:
    bool has_window() const override { return true; }

    void show(const page_pixels& page) override {
        // Only the rows that changed since the last frame are made again and drawn: a page drawn
        // again as it was is no new frame at all.
        int top = -1, bottom = -1;
        for (int y = 0; y < screen_height; ++y) {
            if (shown_once_ && std::memcmp(page[y], shown_[y], screen_width) == 0) continue;
            std::memcpy(shown_[y], page[y], screen_width);
            std::uint8_t* out = rgba_.data() + std::size_t(y) * screen_width * 4;
            for (int x = 0; x < screen_width; ++x) {
                std::uint32_t colour = ega_palette[page[y][x] & 15];
                *out++ = std::uint8_t(colour >> 16);
                *out++ = std::uint8_t(colour >> 8);
                *out++ = std::uint8_t(colour);
                *out++ = 255;
            }
            if (top < 0) top = y;
            bottom = y + 1;
        }
        shown_once_ = true;
        if (top >= 0) lab_page_show(rgba_.data(), top, bottom);
    }

    bool take_events(std::vector<std::uint16_t>& keys) override {
        std::array<char, 64> code{};
        std::array<char, 64> key{};
        std::array<int, 2> xy{};
        for (;;) {
            int modifiers = lab_page_next_key(code.data(), int(code.size()), key.data(),
                                              int(key.size()), xy.data());
            if (modifiers < 0) break;
            if (modifiers >= 256) {
                const int kind = modifiers - 256;
                if (kind >= int(pointer_kind::press) && kind <= int(pointer_kind::wheel_down) &&
                    xy[0] >= 0 && xy[0] < screen_width && xy[1] >= 0 && xy[1] < screen_height)
                    append_pointer(keys, {pointer_kind(kind), xy[0], xy[1]});
                continue;
            }
            page_key_press press{code.data(), key.data(), (modifiers & 1) != 0,
                                 (modifiers & 2) != 0, (modifiers & 4) != 0};
            if (auto word = page_key_word(press)) keys.push_back(*word);
        }
        return lab_page_stop_asked() != 0;
    }

    // The page's events come to it only while it waits here; descriptors there are none. A
    // deadline is one timer, however far: every key and the page's stop end the wait early.
    void wait(std::span<pollfd>, std::int64_t deadline_ns) override {
        if (deadline_ns == no_deadline) {
            lab_page_wait(-1);
            return;
        }
        std::int64_t left_ms = (deadline_ns - monotonic_ns() + 999'999) / 1'000'000;
        lab_page_wait(int(std::clamp<std::int64_t>(left_ms, 0, std::numeric_limits<int>::max())));
    }

    void set_title(std::string_view title) override {
        std::string text(title);
        lab_page_title(text.c_str());
    }

    bool ring_bell() override { return lab_page_bell() != 0; }

    void set_hand_areas(std::span<const pointer_area> areas) override {
        std::vector<std::int16_t> corners;
        for (const pointer_area& a : areas)
            corners.insert(corners.end(), {a.x1, a.y1, a.x2, a.y2});
        lab_page_hand_areas(corners.data(), int(areas.size()));
    }

    bool read_back(std::vector<std::uint32_t>&, int&, int&) override { return false; }

  private:
    std::array<std::uint8_t, screen_width * screen_height * 4> rgba_{};
    page_pixels shown_{};
    bool shown_once_ = false;
};

} // namespace

std::unique_ptr<display_backend> make_canvas_backend() {
    return std::make_unique<canvas_backend>();
}

} // namespace plat::detail
