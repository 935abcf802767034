#include "workbench/steps/report.h"

#include <array>
#include <string>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/raster/cp866.h"
#include "platform/session/console.h"
#include "platform/session/program.h"
#include "workbench/steps/data_export.h"
#include "workbench/steps/report_file.h"
#include "workbench/steps/report_text.h"

namespace processing {

namespace {

// The longest path a row of the box holds on the screen: a longer one shows its end.
constexpr std::size_t longest_shown = 76;

// The student learns on the screen too that this experiment's results did not reach the file.
void show_not_written(std::string_view path) {
    std::string shown(path);
    if (shown.size() > longest_shown)
        shown = "..." + shown.substr(shown.size() - longest_shown + 3);
    const std::array<kit::marked_text, 4> rows = {kit::make_row("Отчет не записан в файл"_cp),
                                                  kit::make_plain_row(shown), kit::make_row(""),
                                                  kit::make_row("Нажмите любую клавишу..."_cp)};
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::message_box(rows, 4, kit::box_mode::wait, kit::palette::message, w);
}

} // namespace

void write_report(work_records& work, const results_tables& results,
                  const work_description& description, const lab::lab_setup* setup) {
    report_block block =
        report_text(results.view(), results.result_rows, work.object_header.text_view(),
                    work.work_kind_name.text_view(), description, work.last_written);
    if (description.report && setup)
        block.text =
            description.report(results.view(), results.result_rows, work.object_header.text_view(),
                               work.last_written != &description, *setup);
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
        work.last_written = &description;
        if (work.exporter)
            work.exporter->report_written(block.text, results.view(), results.result_rows,
                                          description);
        return;
    }
    // The work goes on, but the student must learn that the results did not reach the file.
    plat::print_error(std::string(plat::program_name()) + ": cannot write the report to " +
                      work.handoff_path + ": " + report_write_reason(written) + "\n");
    show_not_written(work.handoff_path);
}

} // namespace processing
