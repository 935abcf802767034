// The session in a browser page: the programs run one above the other in one process and share
// one screen block; the page's canvas is the window, and every wait gives the page its event loop.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/session/bell.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/monotonic_time.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/program.h"
#include "platform/session/program_local.h"
#include "platform/session/settings.h"
#include "platform/session/web/canvas_backend.h"
#include "platform/session/web/page_session.h"

namespace plat {

namespace detail {

namespace {

struct page_link {
    screen_memory block{};
    std::unique_ptr<display_backend> backend;
    std::uint32_t presented_generation = 0;
    std::uint32_t hand_generation = 0; // the hand areas last passed to the canvas
    std::string shown_title;
    std::vector<std::uint16_t> new_keys;
    std::uint32_t answered_bells = 0;
    std::int32_t bells_sounded = 0;
    std::int64_t yielded_ns = 0; // when a wait on the virtual clock last gave the page its loop
};

// A wait on the virtual clock gives the page its event loop back once in this long.
constexpr std::int64_t frame_ns = 1'000'000'000 / 60;

page_link& link() {
    static auto l = [] {
        auto made = std::make_unique<page_link>();
        made->block.layout = sizeof(screen_memory);
        made->block.wake_fd = -1;
        return made;
    }();
    return *l;
}

// A program started by another one in this page finds the screen as that one left it.
bool started_by_another() {
    return program_level() > 0;
}

void open_backend(page_link& l) {
    // Headless (LAB_VIDEO=headless) nothing is shown and the waits only sleep.
    if (current_settings().video == video_kind::window) l.backend = make_canvas_backend();
    l.block.window_open = l.backend ? 1 : 0;
    l.answered_bells = l.block.bells_rung;
    l.shown_title.clear();
    l.presented_generation = l.block.generation - 1;
    l.hand_generation = l.block.hand_generation - 1;
}

void take_page_events(page_link& l) {
    screen_memory& b = l.block;
    l.new_keys.clear();
    bool stop = l.backend->take_events(l.new_keys);
    for (std::size_t i = 0; i < l.new_keys.size();) {
        const std::size_t words = std::min(event_words(l.new_keys[i]), l.new_keys.size() - i);
        // A full queue drops the key, as the BIOS buffer did.
        if (b.keys_written - b.keys_read + words > key_queue_size) break;
        for (std::size_t k = 0; k < words; ++k)
            b.keys[(b.keys_written + k) % key_queue_size] = l.new_keys[i + k];
        b.keys_written += std::uint32_t(words);
        i += words;
    }
    if (stop) b.session_closing = 1;
}

// The canvas draws what it is shown at once, and the browser shows it with its next animation
// frame: no wait has to wake for a frame held back.
void present(page_link& l) {
    screen_memory& b = l.block;
    if (l.shown_title != b.title) {
        l.shown_title = b.title;
        l.backend->set_title(l.shown_title);
    }
    if (b.hand_generation != l.hand_generation) {
        l.hand_generation = b.hand_generation;
        l.backend->set_hand_areas(std::span(b.hand_areas, std::min(b.hand_count, max_hand_areas)));
    }
    if (b.generation == l.presented_generation) return;
    l.presented_generation = b.generation;
    l.backend->show(b.pages[b.displayed_page & 1]);
}

void ring_bells(page_link& l) {
    if (l.block.bells_rung == l.answered_bells) return;
    l.answered_bells = l.block.bells_rung;
    if (l.backend->ring_bell()) ++l.bells_sounded;
}

// Sleeps to the deadline, waking for the page's events.
void wait_in_page(std::int64_t deadline_ns) {
    page_link& l = link();
    if (l.backend) {
        l.backend->wait({}, deadline_ns);
    } else {
        std::int64_t left_ms = (deadline_ns - monotonic_ns()) / 1'000'000;
        emscripten_sleep(unsigned(std::clamp<std::int64_t>(left_ms, 0, 1000)));
    }
}

} // namespace

screen_memory& screen_block() {
    return link().block;
}

bool open_screen() {
    page_link& l = link();
    screen_memory& b = l.block;
    if (started_by_another() && b.mode_set) {
        write_title(b);
        return true;
    }
    set_fresh_mode(b);
    if (!l.backend) open_backend(l);
    pump_display();
    return false;
}

void close_screen() {
    // The canvas goes on showing the last page; a started program leaves the screen as it is.
    if (started_by_another()) return;
    link().block.mode_set = 0;
}

void pump_display() {
    page_link& l = link();
    if (!l.backend) return;
    take_page_events(l);
    present(l);
    ring_bells(l);
}

void show_now() {
    page_link& l = link();
    if (l.backend) present(l);
}

void sleep_until(std::int64_t deadline_ns) {
    for (;;) {
        pump_display();
        if (closing() || monotonic_ns() >= deadline_ns) return;
        wait_in_page(deadline_ns);
    }
}

// Every key and the page's stop wake a wait in the page at once, so a wait for input needs no
// look after a while: it sleeps until one of them, however long.
void wait_for_input(std::int64_t) {
    pump_display();
    screen_memory& b = link().block;
    if (closing() || b.keys_written != b.keys_read) return;
    wait_in_page(no_deadline);
}

void virtual_wait_done() {
    page_link& l = link();
    if (monotonic_ns() - l.yielded_ns < frame_ns) return;
    emscripten_sleep(0);
    l.yielded_ns = monotonic_ns();
}

void nap(std::int64_t ns) {
    pump_display();
    if (!closing()) wait_in_page(monotonic_ns() + ns);
}

void note_interrupt() {
    link().block.session_closing = 1;
}

bool closing() {
    return link().block.session_closing != 0;
}

bool presenting() {
    page_link& l = link();
    return l.backend != nullptr;
}

bool display_available() {
    return true;
}

void child_starting() {
    pump_display();
}

void child_ended() {
    write_title(link().block);
}

void end_session_part() {
    show_now();
}

} // namespace detail

std::int32_t bells_sounded() {
    return detail::link().bells_sounded;
}

} // namespace plat
