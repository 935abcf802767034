/*
 * Turns the events of a session into CSV rows and report text and appends them to files in one
 * directory. Each public method builds its rows as a string and hands them to append, which makes
 * the directory on first use and writes the rows. An empty dir_ means off: the public methods then
 * return at once, and fail clears dir_ so that the first failed write ends the export for the rest
 * of the session. The session name and the running numbers of experiments, fits and reports let
 * rows of different files be joined.
 */
#include "workbench/steps/data_export.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "kit/kit.h"
#include "kit/lab_palette.h"
#include "platform/dos/files.h"
#include "platform/dos/record_append.h"
#include "platform/raster/cp866.h"
#include "platform/session/console.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"
#include "workbench/records/csv_row.h"
#include "workbench/records/result_statistics.h"

namespace processing {

namespace {

// The headers match the rows by position only, so a cell added to or dropped from a row below
// needs the same change here. A cell without a value is still written, as an empty one, to keep
// the later columns in place.
constexpr std::string_view POINTS_HEADER =
    "session,experiment,work,body,mass_kg,angle_deg,point,t_s,coordinate_m\n";
constexpr std::string_view INTERVALS_HEADER =
    "session,experiment,fit,graph,column,abscissa,value,kinetic_J,potential_J,rejected\n";
constexpr std::string_view FITS_HEADER = "session,experiment,fit,graph,degree,c0,c1,c2,c3,points\n";
constexpr std::string_view RESULTS_HEADER =
    "session,experiment,report,table,row,first,second,mean,error,count\n";

std::string_view graph_name(fit_kind kind) {
    switch (kind) {
    case fit_kind::displacement:
        return "displacement";
    case fit_kind::velocity:
        return "velocity";
    case fit_kind::energy:
        break;
    }
    // Energy leaves the switch by break and is named here, so the function returns a name on every
    // path.
    return "energy";
}

std::string_view table_name(results_table table) {
    switch (table) {
    case results_table::displacement:
        return "displacement";
    case results_table::velocity:
        return "velocity";
    case results_table::friction:
        break;
    }
    return "friction";
}

// To the millisecond, so that the runs of ramp in one lesson, each a session of its own, never
// share a name even at the full speed of a headless lesson.
std::string now_utc() {
    // One clock reading serves both the seconds and the milliseconds; two readings could fall on
    // either side of a full second.
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    // gmtime returns a pointer to storage that later calls may overwrite, so the result is copied
    // at once.
    if (const std::tm* t = std::gmtime(&seconds)) utc = *t;
    std::array<char, 32> text{};
    const std::size_t n = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &utc);
    std::array<char, 8> fraction{};
    // The remainder is padded to three digits: 1500000000007 ms gives ".007Z". Without the padding
    // the names would not sort by time.
    std::snprintf(fraction.data(), fraction.size(), ".%03dZ", int(ms.count() % 1000));
    return std::string(text.data(), n) + fraction.data();
}

} // namespace

data_export::data_export(std::string dir, std::string session)
    : dir_(std::move(dir)), session_(std::move(session)) {}

data_export data_export::from_settings() {
    const std::string& dir = plat::current_settings().export_dir;
    // With no directory the session name stays empty, as nothing will be written. The object is
    // built in the return statement because the class cannot be copied; a named local would not
    // compile.
    return data_export(dir, dir.empty() ? std::string() : now_utc());
}

void data_export::experiment_measured(std::int32_t experiment, const work_description& work,
                                      const lab::lab_setup& setup,
                                      const lab::experiment& measured) {
    if (!on()) return;
    std::string rows;
    const int count = std::clamp<int>(measured.point_count, 0, lab::POINT_CAPACITY);
    // One body, or each of the work's bodies in turn.
    const int bodies = work.measured_bodies.empty()
                           ? 1
                           : std::clamp<int>(measured.body_count, 1,
                                             static_cast<int>(work.measured_bodies.size()));
    // Rows go body by body, and point by point within a body. The limit on bodies keeps
    // measured_bodies[b] in range: a run of three bodies in a work that lists two gives rows for
    // two.
    for (int b = 0; b < bodies; ++b)
        for (int i = 0; i < count; ++i) {
            csv_row row;
            row.text(session_).number(std::int64_t{experiment}).text(work.export_name);
            if (work.measured_bodies.empty()) {
                row.text(work.export_body(setup)).number(setup.body_mass);
            } else {
                const measured_body& body = work.measured_bodies[static_cast<std::size_t>(b)];
                row.text(body.export_name).number(body.mass(setup));
            }
            // A coordinate that is a height has no plane angle, so the cell stays empty where a 0
            // would read as a measured angle.
            if (work.coordinate_is_height)
                row.empty();
            else
                row.number(setup.plane_angle_deg);
            // Points are numbered from 1 in the file and from 0 in the arrays.
            row.number(std::int64_t{i + 1})
                .number(measured.measured_time[static_cast<std::size_t>(i)])
                .number(measured.position(b, i));
            rows += row.line();
        }
    append("points.csv", POINTS_HEADER, rows);
    // The work's own table has one row for each point, not for each body and point. Its columns
    // function adds the cells after session and experiment, and they must match the names in its
    // header.
    if (const export_table* own = work.export_per_point) {
        std::string own_rows;
        for (int i = 0; i < count; ++i) {
            csv_row row;
            row.text(session_).number(std::int64_t{experiment});
            own->columns(row, setup, measured, i);
            own_rows += row.line();
        }
        append(own->file, "session,experiment," + std::string(own->header) + "\n", own_rows);
    }
    if (work.export_per_experiment.empty()) return;
    // The header and the row grow in the same loop, so names and cells cannot get out of step. The
    // header is built for each experiment but used only when the file is new or empty.
    std::string header = "session,experiment";
    csv_row row;
    row.text(session_).number(std::int64_t{experiment});
    for (const export_parameter& p : work.export_per_experiment) {
        header += ',';
        header += p.column;
        // A parameter has either a text or a number; where text is null, value has to be set.
        if (p.text)
            row.text(p.text(setup));
        else
            row.number(p.value(setup));
    }
    append(std::string(work.export_name) + ".csv", header + '\n', row.line());
}

// Does not test on() itself; both callers do so first. A fit of 0 means that no fit took these
// points, and its cell is left empty.
void data_export::intervals(std::int32_t experiment, fit_kind kind,
                            const interval_column_table& columns, std::int32_t fit) {
    const bool energy = kind == fit_kind::energy;
    std::string rows;
    const int column_count = std::clamp<int>(columns.interval_column_count, 0, INTERVAL_CAPACITY);
    for (int c = 0; c < column_count; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        const interval_column& column = columns.interval_columns[ci];
        const int count = std::clamp<int>(column.count, 0, COLUMN_CAPACITY);
        for (int j = 0; j < count; ++j) {
            const auto ji = static_cast<std::size_t>(j);
            csv_row row;
            row.text(session_).number(std::int64_t{experiment});
            if (fit > 0)
                row.number(std::int64_t{fit});
            else
                row.empty();
            row.text(graph_name(kind)).number(std::int64_t{c + 1});
            row.number(columns.interval_column_x[ci]).number(column.value[ji]);
            // The energies belong to the column, so they repeat on each of its values; the other
            // graphs leave both cells empty.
            if (energy)
                row.number(columns.column_kinetic[ci]).number(columns.column_potential[ci]);
            else
                row.empty().empty();
            // Rejected values are written too, marked 1, so a reader of the file can tell which
            // points a fit left out.
            row.number(std::int64_t{column.point_py_active[ji] == -1 ? 1 : 0});
            rows += row.line();
        }
    }
    // Remembered even when the table gave no rows; intervals_left compares against this copy.
    written_columns_ = columns;
    written_kind_ = kind;
    columns_written_ = true;
    if (!rows.empty()) append("intervals.csv", INTERVALS_HEADER, rows);
}

void data_export::fit_shown(std::int32_t experiment, fit_kind kind, int degree,
                            std::span<const float> coefficients, int points_used,
                            const interval_column_table& columns) {
    if (!on()) return;
    // Counted up before use, so the first fit is 1 and never meets the 0 that intervals takes for
    // no fit.
    const std::int32_t fit = ++fits_;
    // Given the same number as the row in fits.csv, so a fit can be joined to its points. A
    // displacement fit has no interval columns to write.
    if (kind != fit_kind::displacement) intervals(experiment, kind, columns, fit);
    csv_row row;
    row.text(session_).number(std::int64_t{experiment}).number(std::int64_t{fit});
    row.text(graph_name(kind)).number(std::int64_t{degree});
    // Always four cells, c0 to c3: degree 1 fills two and leaves two empty.
    for (int i = 0; i < 4; ++i) {
        if (i <= degree && static_cast<std::size_t>(i) < coefficients.size())
            row.number(coefficients[static_cast<std::size_t>(i)]);
        else
            row.empty();
    }
    row.number(std::int64_t{points_used});
    append("fits.csv", FITS_HEADER, row.line());
}

void data_export::intervals_left(std::int32_t experiment, fit_kind kind,
                                 const interval_column_table& columns) {
    if (!on() || columns.interval_column_count <= 0) return;
    // The same graph with equal columns was the last thing written, by a fit or by an earlier
    // call, and is not repeated. Only that last write is compared.
    if (columns_written_ && written_kind_ == kind && written_columns_ == columns) return;
    intervals(experiment, kind, columns, 0);
}

void data_export::report_written(std::string_view block, const_results_view tables,
                                 std::int16_t result_rows, const work_description& work) {
    if (!on()) return;
    const std::int32_t report = ++reports_;
    const results_statistics statistics =
        results_statistics_of(tables, result_rows, work.result_columns);
    std::string rows;
    const int used = used_row_count(result_rows);
    constexpr std::array<results_table, 3> all = {results_table::displacement,
                                                  results_table::velocity, results_table::friction};
    for (results_table table : all) {
        // The pointer refers into the local statistics, which outlives the loops. Friction
        // statistics may be missing; the pointer is then null and the three statistics cells stay
        // empty.
        const column_statistics* s = table == results_table::displacement ? &statistics.displacement
                                     : table == results_table::velocity   ? &statistics.velocity
                                     : statistics.friction                ? &*statistics.friction
                                                                          : nullptr;
        for (int r = 0; r < used; ++r) {
            const result_row& cell = tables[table][static_cast<std::size_t>(r)];
            // Unused cells are skipped but the row number still counts them: with rows 1 and 3 in
            // use, the file shows 1 and 3.
            if (cell.used != 1) continue;
            csv_row row;
            row.text(session_).number(std::int64_t{cell.experiment}).number(std::int64_t{report});
            // The value of results_table is the index into the work's own table names; where the
            // list is too short, the general name is used.
            const auto t = static_cast<std::size_t>(table);
            row.text(t < work.export_table_names.size() ? work.export_table_names[t]
                                                        : table_name(table))
                .number(std::int64_t{r + 1});
            row.number(cell.first).number(cell.second);
            if (s)
                row.number(s->mean).number(s->rms).number(std::int64_t{s->count});
            else
                row.empty().empty().empty();
            rows += row.line();
        }
    }
    // With no used cell results.csv is left alone, but the report text below is appended all the
    // same.
    if (!rows.empty()) append("results.csv", RESULTS_HEADER, rows);
    // The block has its '\n' line ends still: only the report file's text mode adds the CRs.
    append("report.txt", "", plat::cp866_to_utf8(block));
}

void data_export::append(std::string_view file, std::string_view header, const std::string& rows) {
    // Tested again here because one event can append several times: after a failure in the first
    // call, dir_ is empty and the later ones must do nothing.
    if (!on()) return;
    // The directory is made before the first write and not again; dir_made_ is set only after that
    // has succeeded.
    if (!dir_made_ && !plat::make_host_directories(dir_)) {
        fail(dir_, "the directory cannot be made");
        return;
    }
    dir_made_ = true;
    const std::string path = dir_ + "/" + std::string(file);
    // Each call's rows go whole or not at all, so a file never ends in a cut row that the next
    // session's first row would join; a file that is new (or was emptied) gets its header.
    const plat::record_result r =
        plat::append_record(path, rows, plat::record_ends::as_given, header);
    if (!r) fail(path, plat::file_error_text(r.why.error, r.why.system_error));
}

// The path is taken by value because append passes dir_ itself, which is cleared below; a
// reference would leave the message without its path.
void data_export::fail(std::string path, std::string_view reason) {
    // Said once: the export stops and the lab goes on without it.
    dir_.clear();
    plat::print_error(std::string(plat::program_name()) + ": cannot write the export to " + path +
                      ": " + std::string(reason) + "\n");
    static constexpr std::array<kit::marked_text, 3> rows = {
        kit::make_row("Данные не удалось записать"_cp), kit::make_row("в каталог экспорта;"_cp),
        kit::make_row("работа продолжается без записи"_cp)};
    // The same window and background go to both calls: the first keeps the screen under the box in
    // them, the second puts it back.
    kit::window_record w = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    kit::box_background under;
    kit::message_box(rows, 3, kit::box_mode::keep, kit::palette::message, w, under);
    // Shown for a while without taking a key, so the input script's keys stay where they were.
    kit::wait_ms(2000);
    kit::message_box(rows, 3, kit::box_mode::remove, kit::palette::message, w, under);
}

} // namespace processing
