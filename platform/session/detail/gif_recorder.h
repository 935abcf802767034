#pragma once
// The session recording (LAB_RECORD=FILE.gif): an animated, looping GIF of the displayed page, each
// frame as long as it was shown by the clock in force. Its state lives in the screen block, so the
// programs of a session write one file in turn; times are session milliseconds.
#include "platform/private_room.h"
#include <cstdint>
#include <string>

#include "platform/session/detail/screen_memory.h"

namespace plat::detail {

// Starts recording into a new file; the displayed page is the first frame. False, with the reason
// in `error`, when the file cannot be made.
bool start_recording(screen_memory& block, const std::string& path, std::int64_t now,
                     std::string& error);
// A program started by the recording one goes on writing the same file.
bool join_recording(screen_memory& block, const std::string& path);
// Takes the displayed page at `now`: when it differs from the pending frame, the pending frame is
// written with its length. A frame shown for less than 2 hundredths of a second is merged into the
// next one (viewers stretch shorter delays), and delays carry their rounding, so the lengths add up
// to the time recorded.
void record_frame(screen_memory& block, std::int64_t now);
// Returns when every frame taken so far is in the file (a session that takes screenshots codes
// them off the program's thread), as before another program of the session goes on writing it.
void settle_recording();
// Ends this program's part of the recording: the first program writes the pending frame and closes
// the file; a started one leaves the pending frame to the program that started it. Nothing stays
// unwritten; false when some of this program's part could not be written.
bool finish_recording(screen_memory& block, std::int64_t now, bool last_part);

} // namespace plat::detail
