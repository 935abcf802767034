#pragma once
// What the screen itself holds, in one contiguous block without pointers inside, so that the
// programs of a session can share it. Each program keeps its own drawing state (colour, position,
// line style, drawing page) outside this block.
#include "platform/private_room.h"
#include <cstdint>
#include <string_view>

#include "platform/raster/screen.h"
#include "platform/session/pointer.h"

namespace plat::detail {

inline constexpr std::uint32_t key_queue_size = 64;
inline constexpr std::uint32_t max_hand_areas = 48;

// One page's pixels, row by row.
using page_pixels = std::uint8_t[screen_height][screen_width];

// The session recording (LAB_RECORD): the frame shown now but not written yet (its length is known
// only when the picture changes), the last frame written (later frames store what changed), and
// the running totals that keep the frame delays from drifting.
struct recording_state {
    std::uint32_t active; // 1 while the session is recorded
    std::uint32_t frames_written;
    std::int64_t start_ms;   // session time of the first frame
    std::int64_t written_cs; // hundredths of a second written so far
    std::uint32_t seen_generation;
    page_pixels pending;
    page_pixels written;
};

struct screen_memory {
    std::uint8_t pages[page_count][screen_height][screen_width];
    std::int32_t displayed_page;
    std::int32_t mode_set; // 1 while the graphics mode is set
    // Bumped by every change of a page's pixels or of the displayed page, so a presenter shows only
    // what changed.
    std::uint32_t generation;
    // Screenshots written so far in this session, so their numbers run on across the programs.
    std::uint32_t screenshot_count;
    // Seedings of the random generator so far in this session, so that with LAB_SEED each program
    // takes the next seeds of the one sequence.
    std::uint32_t seedings;

    // The rest belongs to the session machinery (display.cpp, keyboard.cpp, replay.cpp,
    // saved_keys.cpp, gif_recorder.cpp).
    std::uint32_t layout; // sizeof(screen_memory), so a program finds out it was built otherwise
    // Keys from the window, waiting for whichever program of the session reads the keyboard: a ring
    // written by the presenting program and read by the drawing one (indices only ever grow).
    std::uint16_t keys[key_queue_size];
    std::uint32_t keys_written;
    std::uint32_t keys_read;
    // Records of the LAB_KEYBOARD feed taken so far, by any program of the session.
    std::uint32_t feed_keys_read;
    // Keys of the LAB_REPLAY file taken so far, by any program of the session.
    std::uint32_t replay_keys_read;
    // 1 once a program of the session has begun the LAB_SAVE_KEYS file; the others append to it.
    std::uint32_t saved_keys_begun;
    std::uint32_t session_closing; // 1 once the window was closed; sleepers wait on it (futex)
    std::uint32_t window_open;     // 1 while a program of the session shows a window
    // Bells rung by the programs of the session; the presenting program sounds them.
    std::uint32_t bells_rung;
    // The presenting program's wake-up descriptor, inherited at the same number by the programs it
    // starts; -1 without a window.
    std::int32_t wake_fd;
    // The session's time in milliseconds when a program was started or ended (the hand-over).
    std::int64_t session_ms;
    char title[192]; // the window's title (UTF-8), NUL-terminated
    // Where the pointer shows as a hand, as the drawing program's pointer scope has them; bumped
    // generation on every change, so the presenter passes them on to the window once.
    std::uint32_t hand_generation;
    std::uint32_t hand_count;
    pointer_area hand_areas[max_hand_areas];
    recording_state recording;
};

// The block in use: this program's own, or the one shared with the program that started it.
screen_memory& screen_block();

// Makes the screen when the video mode is set: a program started by another program of the session
// while that one's mode was set attaches to its screen and returns true (its pages are kept as they
// are, the window stays the starting program's); otherwise the pages are cleared, the window opens
// (LAB_VIDEO=window), the recording starts (LAB_RECORD) and the result is false.
bool open_screen();
// Gives the screen up when the mode is restored: a window closes; a program that inherited the
// screen leaves it to its parent as it is.
void close_screen();

// Called at every wait, key read, keyboard poll and change of the displayed page: a window presents
// the displayed page if it changed and takes its events (keys into the queue, a close request); the
// recording takes the picture if it changed; a started program whose screen a window shows wakes
// the presenter when the screen changed. Headless and unrecorded it costs a compare.
void pump_display();

// The title the window shows: the lab's name and the work this program named, as this program's
// screen is shown.
void write_title(screen_memory& block);
// The mode set afresh by this program: both pages cleared, page 0 displayed, a new generation for
// the window and the recording to show.
void set_fresh_mode(screen_memory& block);

// The real clock's wait until `deadline_ns` (monotonic): headless it is one sleep, cut short only
// when the session closes; in a window it wakes for the window's events and for frames the frame
// rate held back, never on a fixed slice.
void sleep_until(std::int64_t deadline_ns);

} // namespace plat::detail
