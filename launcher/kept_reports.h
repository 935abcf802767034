#pragma once
// The reports of the works done before: ramp appends its report to test.dat, which the next
// hand-off rewrites, so before that the launcher moves what test.dat holds to reports.dat beside
// it.
#include <string>
#include <string_view>

#include "platform/dos/files.h"

namespace launcher {

// The path of reports.dat in the working directory.
std::string reports_path(std::string_view working_directory);

// Which file a step of the keeping failed on, and why.
struct keeping_failure {
    enum class step { none, read, write };
    step failed = step::none;
    std::string path;
    plat::file_error why = plat::file_error::none;
    explicit operator bool() const { return failed != step::none; }
};

// When the hand-off file holds more than a hand-off (a report followed it), its whole content is
// appended byte for byte to the reports file. A missing hand-off file, one of two bytes or less,
// or one that is no file a hand-off could replace, has nothing to keep. On failure test.dat must
// not be rewritten; the reports file may then end with a part of the content.
keeping_failure keep_last_report(std::string_view handoff_path, std::string_view reports_path);

} // namespace launcher
