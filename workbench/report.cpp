#include "workbench/report.h"

#include <string>

#include "platform/session/console.h"
#include "platform/session/program.h"
#include "workbench/data_export.h"
#include "workbench/report_file.h"
#include "workbench/report_text.h"

namespace processing {

void write_report(work_records& work, const results_tables& results, std::int16_t kind) {
    const report_block block =
        report_text(results.view(), results.result_rows, work.object_header.text_view(),
                    work.work_kind_name.text_view(), kind, work.last_written_kind);
    // The statistics are this experiment's whether or not the block reaches the file: the
    // inclined plane's series takes them next.
    const results_statistics& s = block.statistics;
    work.disp_mean = s.displacement.mean;
    work.disp_rms = s.displacement.rms;
    work.vel_mean = s.velocity.mean;
    work.vel_rms = s.velocity.rms;
    if (s.friction) {
        work.fric_mean = s.friction->mean;
        work.fric_rms = s.friction->rms;
    }
    const report_write_result written = append_report(work.handoff_path, block.text);
    if (written.ok()) {
        work.last_written_kind = kind;
        if (work.exporter)
            work.exporter->report_written(block.text, results.view(), results.result_rows, kind);
        return;
    }
    // The work goes on, but the student must learn that the results did not reach the file.
    plat::print_error(std::string(plat::program_name()) + ": cannot write the report to " +
                      work.handoff_path + ": " + report_write_reason(written) + "\n");
}

} // namespace processing
