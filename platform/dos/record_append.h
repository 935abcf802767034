#pragma once
// Appending a record (a block of a report, the rows of a table) so that the file holds all of it
// or none of it: whatever a full disk, a size limit or a killed program does, the file ends on a
// whole record, and the next record never joins a cut one.
#include <string_view>

#include "platform/dos/files.h"

namespace plat {

// How the record's line ends reach the disk.
enum class record_ends {
    as_given, // the bytes as they are
    crlf,     // text: every '\n' as CR LF, as file_mode::append_text writes it
};

// The step of an append that failed.
enum class record_step { none, open, write, sync };

// An append's outcome: true when the record is on the disk, else the step that failed and why
// (with the error number of the failing call). After a failed write or sync the file has been
// cut back to its size before the append.
struct record_result {
    record_step failed = record_step::none;
    file_result why;
    explicit operator bool() const { return failed == record_step::none; }
};

// Appends `record` to the file at `path` (a program path, confined as open_file() confines it;
// the file is created when missing), with `header` before it when the file is empty. The bytes
// go at the file's end by one write call (more only when the system writes fewer bytes than
// asked), then fsync; if a write or the fsync fails (no space, a size limit, an input/output
// error), the file is truncated to the size it had before and the result carries that call's
// error number. A program killed during the append leaves the record absent or whole.
record_result append_record(std::string_view path, std::string_view record, record_ends ends,
                            std::string_view header = {});

} // namespace plat
