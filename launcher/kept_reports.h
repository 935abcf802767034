#pragma once
// The hand-off and the reports of the works done before. ramp appends its report to test.dat,
// which the next hand-off replaces, so the launcher first moves what test.dat holds to the end of
// reports.dat beside it. The move and the new hand-off are one step: a crash at any point of it
// leaves it either not done (test.dat still holds the report, reports.dat as before) or done, and
// the next hand-off finishes or redoes a step it finds begun. So every report reaches reports.dat
// exactly once, and reports.dat always ends on a whole report.
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/handoff_failure.h"
#include "platform/dos/files.h"

namespace launcher {

// The paths of test.dat, reports.dat and the move's note in the working directory.
std::string handoff_path(std::string_view working_directory);
std::string reports_path(std::string_view working_directory);
std::string move_note_path(std::string_view working_directory);

// Which file the step failed on, and why.
struct handoff_failure {
    file_access access = file_access::write;
    std::string path;
    plat::file_result why;
    explicit operator bool() const { return !why; }
};

// Replaces test.dat with the code as one 16-bit word. When test.dat held more than a hand-off
// (a report followed it), its whole content is first appended byte for byte to reports.dat: the
// size reports.dat had is noted (reports.jnl, with the stamp of the test.dat being moved), the
// content written from that size on, test.dat replaced, and the note removed. A note found means
// a step was cut short: while test.dat is still the one noted, the content is written again from
// the noted size; otherwise the step was done but for removing the note. On failure test.dat is as
// it was and reports.dat ends where it did.
handoff_failure hand_off(std::string_view working_directory, std::int16_t code);

} // namespace launcher
