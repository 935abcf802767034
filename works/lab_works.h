#pragma once
// The laboratory works ramp runs, by the code the launcher hands off: a new work is one line in
// lab_works.cpp.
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

// The work of a hand-off code; null for a code no work has.
const registered_work* work_of_code(std::int16_t code);

} // namespace lab
