#pragma once
// A CSV reader for the tests, as a spreadsheet reads the files: comma separators, fields in
// double quotes with doubled quotes inside, one record per line.
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

using csv_record = std::vector<std::string>;

inline std::vector<csv_record> read_csv(std::string_view text) {
    std::vector<csv_record> records;
    csv_record record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\n') {
            record.push_back(field);
            field.clear();
            records.push_back(record);
            record.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !record.empty()) {
        record.push_back(field);
        records.push_back(record);
    }
    return records;
}

} // namespace test_support
