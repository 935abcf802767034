#pragma once
// Everything the subsystems use of the machine; nothing above this folder includes a system header.
//
// The platform has three rooms, each with its public headers at its top and its internal ones
// under detail/ (not for use above this folder):
// - raster/: the two 640x350 pages and every drawing primitive, saved images, bitmap fonts, code
//   page 866 text and pictures of the screen (PNG);
// - session/: the life of a program, its settings, the clock, the random generator, the real
//   keyboard, the console, the bell, and the screen block that the programs of a session share with
//   the window or headless backend and the GIF recording that show it;
// - dos/: the DOS drives mapped onto host directories, files (opened beneath their drive's root,
//   regular files only; a record appended whole or not at all, and the changes a crash leaves done
//   or not done), the lock that keeps one session per working directory, and the command
//   interpreter.
//
// How a frame reaches the window: drawing only ever writes the pages in the screen block and bumps
// its generation. Nothing is shown at the moment of drawing; the screen is presented by
// detail::pump_display() (session/detail/screen_memory.h), which runs at every wait (wait_ms and
// the clock's waits), every read of a scripted or real key, every keyboard poll and every change
// of the displayed page. It shows the displayed page when its generation moved on (at most 60
// frames a second), takes the window's events, and hands the picture to the recording. A program
// started by another shares the block and wakes the starting one (an eventfd) when it changed the
// screen; the starting program sleeps on that, its child's pidfd and the window's events. The
// window itself is the module lab_window.so, loaded only when a window is asked for. Screenshots
// are encoded by a few worker threads (session/detail/background_work.h) while the program draws
// on, and so are the recording's frames in a session that takes screenshots (one that records
// alone codes them on the program's thread); the program waits for them before it ends or starts
// another. Their coders, libpng and giflib, are the module lab_pictures.so (raster/codec/), loaded
// at the first picture.
//
// In a browser page (the web/ folders of the rooms, built with emscripten instead of the native
// pieces they stand in for) the canvas is the window: the same pump shows the displayed page on
// it and takes the page's key events. The programs run in one process: run_command() calls a
// program's entry, each program's machine state is its own (session/program_local.h), and a
// program ends by an exception that the one that started it catches. Every wait gives the page its
// event loop back (asyncify). Nothing writes pictures there.
#include "platform/dos/command.h"
#include "platform/dos/directory_lock.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/record_append.h"
#include "platform/dos/whole_files.h"
#include "platform/raster/capture.h"
#include "platform/raster/cp866.h"
#include "platform/raster/font.h"
#include "platform/raster/screen.h"
#include "platform/session/bell.h"
#include "platform/session/clock.h"
#include "platform/session/console.h"
#include "platform/session/keyboard.h"
#include "platform/session/program.h"
#include "platform/session/random.h"
#include "platform/session/settings.h"
