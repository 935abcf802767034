/*
 * Appends text in three checked steps, open, write and close, and returns the first that fails
 * with the error number it left. The reason function turns that result into words.
 */
#include "workbench/report_file.h"

#include <cerrno>
#include <cstring>

#include "platform/dos/files.h"

namespace processing {

report_write_result append_report(std::string_view path, std::string_view text) {
    errno = 0;
    plat::file f = plat::open_file(path, plat::file_mode::append_text);
    if (!f) return {report_write::not_opened, errno};
    // Zeroed before each step, so that a number left by an earlier call is not blamed on this one.
    errno = 0;
    if (!f.write_text(text)) return {report_write::not_written, errno};
    errno = 0;
    // Buffered text may reach the disk only on closing, so the close is checked too.
    if (!f.close()) return {report_write::not_closed, errno};
    return {};
}

std::string report_write_reason(const report_write_result& result) {
    if (result.error != 0) return std::strerror(result.error);
    switch (result.outcome) {
    case report_write::appended:
        return "written";
    case report_write::not_opened:
        return "the file cannot be opened";
    case report_write::not_written:
        return "a write failed";
    case report_write::not_closed:
        break;
    }
    return "the file could not be closed";
}

} // namespace processing
