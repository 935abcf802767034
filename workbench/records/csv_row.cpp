#include "workbench/records/csv_row.h"

#include <cmath>

#include "workbench/records/shortest_float.h"

namespace processing {

void csv_row::separate() {
    if (!first_) fields_ += ',';
    first_ = false;
}

csv_row& csv_row::text(std::string_view field) {
    separate();
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        fields_ += field;
        return *this;
    }
    fields_ += '"';
    for (char c : field) {
        if (c == '"') fields_ += '"';
        fields_ += c;
    }
    fields_ += '"';
    return *this;
}

csv_row& csv_row::number(float value) {
    separate();
    // A value the lab could not compute is left empty rather than written as text a reader takes
    // for a string.
    if (!std::isfinite(value)) return *this;
    fields_ += shortest_float_text(value);
    return *this;
}

csv_row& csv_row::number(std::int64_t value) {
    separate();
    fields_ += std::to_string(value);
    return *this;
}

csv_row& csv_row::empty() {
    separate();
    return *this;
}

} // namespace processing
