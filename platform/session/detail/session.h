#pragma once
// What the programs of a session hand each other when one starts another through run_command().
#include "platform/private_room.h"
#include <cstdint>

namespace plat::detail {

// The descriptor of the screen to hand to a started program, or -1 when there is none to share
// (the graphics mode is not set).
int shared_screen_fd();
// True while this program shows the screen in a window: waiting for a started program, it goes on
// presenting the shared screen and taking the window's keys (by pump_display()).
bool presenting();
// Around a started program: the recording and the session's time are handed over before it starts
// and taken back when it has ended.
void child_starting();
void child_ended();
// Makes the descriptors a started program inherits (the screen block and the presenter's wake-up)
// inheritable just for its start, and closed on exec again after it.
void hand_down_descriptors(bool inheritable);
// Sleeps until the started program behind `pidfd` has ended (true), or `timeout_ms` has passed (-1:
// no limit) or the session began to close meanwhile (false). A window goes on being presented,
// when the started program changes the screen and at most at the frame rate, and its events taken.
bool await_child(int pidfd, int timeout_ms);
// session_closing() without pumping the display first. An interrupted program (note_interrupt) and
// a started one whose starting program has gone end the session as a closed window does.
bool closing();
// Called by the handler of SIGINT and SIGTERM; only sets a flag, so it is safe in a handler.
void note_interrupt();
// True when a window can be shown: a display is named (DISPLAY or WAYLAND_DISPLAY, not empty).
bool display_available();
// The last step of a program (end_program, --help, a refused setting): the process exits with the
// status, after the C++ runtime's own clean-up.
[[noreturn]] void exit_program(int status);
// Sleeps until a key may have come (the window's events, a key a presenting program wrote), the
// session closes, a signal comes or the monotonic clock reaches `deadline_ns`; returns at once when
// a key is waiting. A window is presented meanwhile.
void wait_for_input(std::int64_t deadline_ns);
// A wait on the virtual clock has passed at once. In a browser page the page gets its event loop
// back now and then meanwhile (about once a frame of real time), so that it draws and sends what
// it was given; natively nothing happens.
void virtual_wait_done();
// Sleeps about `ns` nanoseconds, or less: a signal or, in a browser page, a key ends it early.
void nap(std::int64_t ns);
// The program ends (end_program): its part of the recording is finished and the session's time
// is handed back to the program that started it.
void end_session_part();

} // namespace plat::detail
