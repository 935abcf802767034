/*
 * Appends a report block as one record and turns a failure into the report's own outcome and a
 * message for it.
 */
#include "workbench/steps/report_file.h"

#include "platform/dos/record_append.h"

namespace processing {

report_write_result append_report(std::string_view path, std::string_view text) {
    const plat::record_result r = plat::append_record(path, text, plat::record_ends::crlf);
    // The system's error number and kind travel with each failure for report_write_reason(). The
    // sync case leaves the switch and takes the return below it.
    switch (r.failed) {
    case plat::record_step::none:
        return {};
    case plat::record_step::open:
        return {report_write::not_opened, r.why.system_error, r.why.error};
    case plat::record_step::write:
        return {report_write::not_written, r.why.system_error, r.why.error};
    case plat::record_step::sync:
        break;
    }
    return {report_write::not_synced, r.why.system_error, r.why.error};
}

std::string report_write_reason(const report_write_result& result) {
    // The system's own explanation comes first; the fixed phrases serve results that carry neither
    // a number nor a kind.
    if (result.error != 0 || result.kind != plat::file_error::none)
        return plat::file_error_text(result.kind, result.error);
    switch (result.outcome) {
    case report_write::appended:
        return "written";
    case report_write::not_opened:
        return "the file cannot be opened";
    case report_write::not_written:
        return "a write failed";
    case report_write::not_synced:
        break;
    }
    return "the block could not be made to reach the disk";
}

} // namespace processing
