#include <fcntl.h>
#include <linux/futex.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/session/bell.h"
#include "platform/session/clock.h"
#include "platform/session/console.h"
#include "platform/session/detail/display_backend.h"
#include "platform/session/detail/gif_recorder.h"
#include "platform/session/detail/monotonic_time.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"

namespace plat {

namespace detail {

namespace {

// The screen block of this program and what this program does with it.
struct screen_link {
    screen_memory* block = nullptr;
    int fd = -1;            // the block's memory file
    bool inherited = false; // the block came from the program that started this one
    pid_t parent = 0;       // the program that handed the block down
    bool joined = false;    // this program writes its part of the session recording
    bool child_running = false;
    std::int64_t session_offset = 0; // session time = offset + clock_ms()
    std::unique_ptr<display_backend> backend;
    std::uint32_t presented_generation = 0;
    std::int64_t presented_ns = 0;
    std::string shown_title;
    std::uint32_t hand_generation = 0; // the hand areas last passed to the window
    std::vector<std::uint16_t> new_keys;
    // The presenting program's wake-up (an eventfd): a started program that changed the screen
    // adds to it, so the presenter sleeps until there is something to show.
    int wake_fd = -1;
    std::uint32_t woken_generation = 0; // the generation a started program last woke it for
    std::uint32_t woken_bells = 0;      // the session's bells when it last woke it
    std::uint32_t answered_bells = 0;   // the session's bells the window has answered
    std::int32_t bells_sounded = 0;
};

// A window shows at most one frame in this long (its display's refresh), however often the
// program draws.
constexpr std::int64_t frame_ns = 1'000'000'000 / 60;

// The futex calls on a word of the screen block, which the programs of a session share.
void futex_wait_until(std::uint32_t& word, std::uint32_t expected, std::int64_t deadline_ns) {
    timespec at = as_timespec(deadline_ns);
    syscall(SYS_futex, &word, FUTEX_WAIT_BITSET, expected, &at, nullptr, FUTEX_BITSET_MATCH_ANY);
}

void futex_wake_all(std::uint32_t& word) {
    syscall(SYS_futex, &word, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

bool is_eventfd(int fd) {
    char target[64];
    std::string link_path = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = readlink(link_path.c_str(), target, sizeof target);
    return n > 0 && std::string_view(target, std::size_t(n)) == "anon_inode:[eventfd]";
}

screen_memory* map_block(int fd) {
    void* memory = mmap(nullptr, sizeof(screen_memory), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return memory == MAP_FAILED ? nullptr : static_cast<screen_memory*>(memory);
}

// The block handed down by the starting program, when its descriptor is valid and the block was
// laid out as this program lays it out.
bool attach_inherited(screen_link& link) {
    const char* named = std::getenv("LAB_SCREEN_FD");
    if (!named) return false;
    char* end = nullptr;
    long fd = std::strtol(named, &end, 10);
    struct stat info {};
    if (*end || fd < 0 || fstat(int(fd), &info) != 0 || info.st_size != sizeof(screen_memory))
        return false;
    screen_memory* block = map_block(int(fd));
    if (!block) return false;
    if (block->layout != sizeof(screen_memory)) {
        munmap(block, sizeof(screen_memory));
        return false;
    }
    fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    link.block = block;
    link.fd = int(fd);
    link.inherited = true;
    link.parent = getppid();
    // A starting program that dies leaves this one a SIGTERM, which ends the session here as an
    // interrupt does; otherwise a long wait would only notice at its end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (block->wake_fd >= 0 && is_eventfd(block->wake_fd)) {
        link.wake_fd = block->wake_fd;
        fcntl(link.wake_fd, F_SETFD, FD_CLOEXEC);
    }
    link.woken_generation = block->generation;
    // This program's clock started about when the starting one handed over the session's time.
    link.session_offset = block->session_ms;
    return true;
}

// The block shared with the programs this one starts: a memory file of the block's size. Without
// it the session's programs could not show one screen, so the program says why and ends (status
// 2), rather than dying later without a word (as a size limit would kill it at the sizing).
void make_own(screen_link& link) {
    const char* step = "make";
    int fd = memfd_create("lab-screen", MFD_CLOEXEC);
    if (fd >= 0) {
        step = "size";
        if (ftruncate(fd, sizeof(screen_memory)) == 0) {
            step = "map";
            link.block = map_block(fd);
        }
    }
    if (!link.block) {
        const int error = errno;
        if (fd >= 0) close(fd);
        print_host_error(std::string(program_name()) + ": cannot " + step +
                         " the screen memory of " + std::to_string(sizeof(screen_memory)) +
                         " bytes: " + std::strerror(error) + "\n");
        exit_program(2);
    }
    link.fd = fd;
    // The memory comes zeroed: writing zeros would only fault in every page of the block, the
    // recording's too, at every start.
    link.block->layout = sizeof(screen_memory);
    link.block->wake_fd = -1;
}

screen_link& link() {
    static screen_link l = [] {
        screen_link made;
        if (!attach_inherited(made)) make_own(made);
        return made;
    }();
    return l;
}

std::int64_t session_now() {
    return link().session_offset + clock_ms();
}

template <class T> T load(T& shared) {
    return std::atomic_ref<T>(shared).load(std::memory_order_acquire);
}

void store(std::uint32_t& shared, std::uint32_t value) {
    std::atomic_ref<std::uint32_t>(shared).store(value, std::memory_order_release);
}

// Every program of the session sleeping on the closing word, or waiting for a key, wakes up.
void mark_closing(screen_memory& block) {
    store(block.session_closing, 1);
    futex_wake_all(block.session_closing);
    futex_wake_all(block.keys_written);
}

void open_backend(screen_link& l) {
    const settings& s = current_settings();
    if (s.video == video_kind::window) {
        std::string error;
        l.backend = make_sdl_backend(l.block->title, s.renderer == "accelerated", error);
        if (!l.backend)
            print_host_error(std::string(program_name()) + ": no window (" + error +
                             "); the screen is kept in memory\n");
    }
    if (!l.backend) l.backend = make_headless_backend();
    if (l.backend->has_window() && l.wake_fd < 0) {
        l.wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        l.block->wake_fd = l.wake_fd;
    }
    store(l.block->window_open, l.backend->has_window() ? 1 : 0);
    l.answered_bells = load(l.block->bells_rung);
    l.shown_title = l.block->title;
    l.presented_generation = l.block->generation - 1;
    l.hand_generation = l.block->hand_generation - 1;
}

void take_window_events(screen_link& l) {
    screen_memory& b = *l.block;
    l.new_keys.clear();
    bool closed = l.backend->take_events(l.new_keys);
    for (std::size_t i = 0; i < l.new_keys.size();) {
        const std::size_t words = std::min(event_words(l.new_keys[i]), l.new_keys.size() - i);
        std::uint32_t written = load(b.keys_written);
        // A full queue drops the key, as the BIOS buffer did.
        if (written - load(b.keys_read) + words > key_queue_size) break;
        for (std::size_t k = 0; k < words; ++k)
            b.keys[(written + k) % key_queue_size] = l.new_keys[i + k];
        store(b.keys_written, written + std::uint32_t(words));
        i += words;
    }
    // A started program waiting for a key sleeps on the count of keys written.
    if (!l.new_keys.empty()) futex_wake_all(b.keys_written);
    if (closed) {
        mark_closing(b);
        store(b.window_open, 0);
        l.backend = make_headless_backend();
    }
}

void present(screen_link& l) {
    screen_memory& b = *l.block;
    if (l.shown_title != b.title) {
        l.shown_title = b.title;
        l.backend->set_title(l.shown_title);
    }
    if (std::uint32_t hands = load(b.hand_generation); hands != l.hand_generation) {
        l.hand_generation = hands;
        l.backend->set_hand_areas(std::span(b.hand_areas, std::min(b.hand_count, max_hand_areas)));
    }
    std::uint32_t generation = load(b.generation);
    if (generation == l.presented_generation) return;
    std::int64_t now = monotonic_ns();
    if (now - l.presented_ns < frame_ns) return;
    l.presented_generation = generation;
    l.presented_ns = now;
    l.backend->show(b.pages[load(b.displayed_page) & 1]);
}

// One tone for the bells rung since the last look, by this program or a started one.
void ring_bells(screen_link& l) {
    std::uint32_t rung = load(l.block->bells_rung);
    if (rung == l.answered_bells) return;
    l.answered_bells = rung;
    if (l.backend->ring_bell()) ++l.bells_sounded;
}

// When a window has a changed screen to show that the frame rate held back.
std::int64_t next_present_ns(screen_link& l) {
    if (load(l.block->generation) == l.presented_generation) return no_deadline;
    return l.presented_ns + frame_ns;
}

// A started program that changed a screen shown in a window, or rang the bell, wakes the
// presenter.
void wake_presenter(screen_link& l) {
    if (l.wake_fd < 0 || !load(l.block->window_open)) return;
    std::uint32_t generation = load(l.block->generation);
    std::uint32_t bells = load(l.block->bells_rung);
    if (generation == l.woken_generation && bells == l.woken_bells) return;
    l.woken_generation = generation;
    l.woken_bells = bells;
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(l.wake_fd, &one, sizeof one);
}

void wait_on(screen_link& l, std::span<pollfd> watched, std::int64_t deadline_ns) {
    if (l.backend) {
        l.backend->wait(watched, deadline_ns);
    } else {
        timespec left{};
        ppoll(watched.data(), watched.size(), time_left(deadline_ns, left), nullptr);
    }
}

} // namespace

screen_memory& screen_block() {
    return *link().block;
}

bool open_screen() {
    screen_link& l = link();
    screen_memory& b = *l.block;
    const settings& s = current_settings();
    if (l.inherited && b.mode_set) {
        write_title(b);
        return true;
    }
    set_fresh_mode(b);
    if (!l.backend) open_backend(l);
    if (!s.record_path.empty() && !b.recording.active) {
        std::string error;
        if (!start_recording(b, s.record_path, session_now(), error))
            print_host_error(std::string(program_name()) + ": " + error + "\n");
    }
    pump_display();
    return false;
}

void close_screen() {
    screen_link& l = link();
    // The screen of the starting program stays as it is, whether or not this one set the mode.
    if (l.inherited) return;
    l.backend.reset();
    store(l.block->window_open, 0);
    l.block->mode_set = 0;
    if (l.wake_fd >= 0) {
        close(l.wake_fd);
        l.wake_fd = -1;
        l.block->wake_fd = -1;
    }
}

void pump_display() {
    screen_link& l = link();
    screen_memory& b = *l.block;
    if (l.inherited && !l.joined && b.recording.active) {
        // A started program draws into the recorded screen from its first pump on.
        l.joined = true;
        join_recording(b, current_settings().record_path);
    }
    if (!l.child_running) record_frame(b, session_now());
    if (l.inherited) wake_presenter(l);
    if (!l.backend || !l.backend->has_window()) return;
    take_window_events(l);
    present(l);
    ring_bells(l);
}

void sleep_until(std::int64_t deadline_ns) {
    screen_link& l = link();
    for (;;) {
        pump_display();
        if (closing() || monotonic_ns() >= deadline_ns) return;
        if (presenting()) {
            l.backend->wait({}, std::min(deadline_ns, next_present_ns(l)));
        } else {
            // Nothing to pump: one sleep to the deadline, cut short when the session closes.
            futex_wait_until(l.block->session_closing, 0, deadline_ns);
        }
    }
}

void wait_for_input(std::int64_t deadline_ns) {
    screen_link& l = link();
    pump_display();
    screen_memory& b = *l.block;
    const std::uint32_t written = load(b.keys_written);
    if (closing() || written != load(b.keys_read)) return;
    if (presenting()) {
        // The keys come as the window's events.
        l.backend->wait({}, std::min(deadline_ns, next_present_ns(l)));
    } else {
        // The program presenting the window writes the keys and wakes this one, as does the
        // session's end; a signal cuts the sleep short.
        futex_wait_until(b.keys_written, written, deadline_ns);
    }
}

bool await_child(int pidfd, int timeout_ms) {
    screen_link& l = link();
    const std::int64_t deadline =
        timeout_ms < 0 ? no_deadline : monotonic_ns() + std::int64_t(timeout_ms) * 1'000'000;
    const bool was_closing = closing();
    for (;;) {
        pump_display();
        if (closing() && !was_closing) return false;
        if (monotonic_ns() >= deadline) return false;
        // Only the presenter reads the wake-ups; a program between it and the drawing one leaves
        // them alone.
        bool window = presenting();
        std::array<pollfd, 2> watched{{{pidfd, POLLIN, 0}, {l.wake_fd, POLLIN, 0}}};
        std::size_t count = window && l.wake_fd >= 0 ? 2 : 1;
        wait_on(l, std::span(watched.data(), count),
                window ? std::min(deadline, next_present_ns(l)) : deadline);
        if (watched[0].revents) return true;
        if (count == 2 && watched[1].revents) {
            std::uint64_t wakes = 0;
            [[maybe_unused]] ssize_t taken = read(l.wake_fd, &wakes, sizeof wakes);
        }
    }
}

void hand_down_descriptors(bool inheritable) {
    screen_link& l = link();
    if (!l.block->mode_set) return;
    for (int fd : {l.fd, l.wake_fd})
        if (fd >= 0) fcntl(fd, F_SETFD, inheritable ? 0 : FD_CLOEXEC);
}

namespace {
volatile std::sig_atomic_t interrupt_seen = 0;
} // namespace

void note_interrupt() {
    interrupt_seen = 1;
}

bool closing() {
    screen_link& l = link();
    screen_memory& b = *l.block;
    // An orphan would otherwise wait for ever for keys from a window that has gone with its parent.
    if (!load(b.session_closing) && (interrupt_seen || (l.inherited && getppid() != l.parent)))
        mark_closing(b);
    return load(b.session_closing) != 0;
}

int shared_screen_fd() {
    screen_link& l = link();
    return l.block->mode_set ? l.fd : -1;
}

bool presenting() {
    screen_link& l = link();
    return l.backend && l.backend->has_window();
}

void child_starting() {
    screen_link& l = link();
    // Every frame so far is in the file before the child goes on writing it.
    record_frame(*l.block, session_now());
    settle_recording();
    l.block->session_ms = session_now();
    l.child_running = true;
}

void child_ended() {
    screen_link& l = link();
    l.child_running = false;
    l.session_offset = std::max(l.session_offset, l.block->session_ms - clock_ms());
    write_title(*l.block);
}

void end_session_part() {
    screen_link& l = link();
    std::int64_t now = session_now();
    l.block->session_ms = now;
    if (!finish_recording(*l.block, now, !l.inherited))
        print_host_error(std::string(program_name()) + ": the recording " +
                         current_settings().record_path + " is incomplete\n");
}

bool display_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

void virtual_wait_done() {}

void nap(std::int64_t ns) {
    timespec pause = as_timespec(ns);
    nanosleep(&pause, nullptr);
}

} // namespace detail

std::int32_t bells_sounded() {
    return detail::link().bells_sounded;
}

} // namespace plat
