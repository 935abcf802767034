#pragma once
// Appending a block of the results report to the report file, whole or not at all.
#include "workbench/steps/steps_level.h"

#include <string>
#include <string_view>

#include "platform/dos/files.h"

namespace processing {

// After a failure the file is as it was before: a block is never left cut.
enum class report_write {
    appended,
    not_opened,  // the file cannot be opened or made
    not_written, // a write failed (a full disk, a size limit)
    not_synced,  // the block could not be made to reach the disk
};

struct report_write_result {
    report_write outcome = report_write::appended;
    int error = 0; // the system's error number when it gave one, else 0
    plat::file_error kind = plat::file_error::none;
    bool ok() const { return outcome == report_write::appended; }
};

// Appends the text to the file at path (a program path, see platform/dos/files.h), created when
// missing, in text mode: every '\n' reaches the disk as CR LF.
report_write_result append_report(std::string_view path, std::string_view text);

// Why an append failed, in words for a message: the system's text for the error, or what failed.
std::string report_write_reason(const report_write_result& result);

} // namespace processing
