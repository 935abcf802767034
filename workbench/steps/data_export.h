#pragma once
// The data of a session written out for spreadsheets and notebooks: the measured points, the
// interval values, the fits and the results as CSV, and the report blocks in UTF-8, appended to
// five files of the export directory as each thing happens. Off when no directory is given.
#include "workbench/steps/steps_level.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "workbench/records/fit_kind.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/results_buffer.h"
#include "workbench/records/work_description.h"

namespace processing {

class data_export {
  public:
    // dir: a host directory, made when missing; empty turns the export off. session names this
    // program's run in every row (its start as an ISO 8601 UTC time).
    data_export(std::string dir, std::string session);
    // The directory of the LAB_EXPORT setting, the session named by the time now.
    static data_export from_settings();
    data_export(const data_export&) = delete;
    data_export& operator=(const data_export&) = delete;

    bool on() const { return !dir_.empty(); }

    // A new experiment (numbered from 1 over the session) was measured: its points.
    void experiment_measured(std::int32_t experiment, const work_description& work,
                             const lab::lab_setup& setup, const lab::experiment& measured);
    // A fit was shown; for the velocity and energy graphs the interval points it was made from go
    // out with it, each marked whether it was rejected.
    void fit_shown(std::int32_t experiment, fit_kind kind, int degree,
                   std::span<const float> coefficients, int points_used,
                   const interval_column_table& columns);
    // The interval points of a graph that no fit has taken since they last changed.
    void intervals_left(std::int32_t experiment, fit_kind kind,
                        const interval_column_table& columns);
    // A report block reached the report file: its text (code page 866, '\n' line ends as given
    // to the file) and the results rows it was made from.
    void report_written(std::string_view block, const_results_view tables, std::int16_t result_rows,
                        const work_description& work);

  private:
    void intervals(std::int32_t experiment, fit_kind kind, const interval_column_table& columns,
                   std::int32_t fit);
    // Appends rows to a file, its header first when the file is new or empty; on the first
    // failure the student is told once and the export stops.
    void append(std::string_view file, std::string_view header, const std::string& rows);
    void fail(std::string path, std::string_view reason);

    std::string dir_;
    std::string session_;
    bool dir_made_ = false;
    std::int32_t fits_ = 0;
    std::int32_t reports_ = 0;
    // The interval points as last written, so that leaving a graph does not write them again.
    interval_column_table written_columns_{};
    fit_kind written_kind_ = fit_kind::displacement;
    bool columns_written_ = false;
};

} // namespace processing
