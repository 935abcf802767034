#pragma once
// A laboratory work as a lab program registers it: the code the launcher hands off, its input
// script, its name and its run. A program's works are a table of these in its main
// (lab_program/lab_program.h); a new work is one line there.
#include <cstdint>
#include <string>

namespace processing {
class data_export;
}

namespace lab {

struct registered_work {
    std::int16_t code;
    const char* input_script; // the work's keys in the working directory
    const char* title;        // the work's name in the window's title, UTF-8
    // Runs the work until the student leaves it; handoff_path is the report's file, the export
    // (when given) receives the session's data.
    void (*run)(const std::string& handoff_path, processing::data_export* exporter);
};

} // namespace lab
