#pragma once
// What a work keeps for the whole of one run: its lab set-up, its records and its one workbench,
// whose records live from one experiment to the next.
#include <string>

#include "experiment/lab_setup.h"
#include "workbench/records/work_description.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"

namespace lab {

struct work_run {
    // handoff_path is the report's file; the export, when given, receives the session's data.
    work_run(const processing::work_description& description, const std::string& handoff_path,
             processing::data_export* exporter = nullptr)
        : bench(description, setup, work) {
        work.handoff_path = handoff_path;
        work.exporter = exporter;
    }
    // The workbench keeps the set-up and the records by reference.
    work_run(const work_run&) = delete;
    work_run& operator=(const work_run&) = delete;

    lab_setup setup;
    processing::work_records work;
    processing::workbench bench;
};

} // namespace lab
