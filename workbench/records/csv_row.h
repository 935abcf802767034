#pragma once
// One row of a CSV file as spreadsheets and data tools read it: comma separators, a field quoted
// when it holds a comma, a quote or a line end, '.' as the decimal point, and each float in the
// fewest digits that give back exactly the same single-precision value.
#include <cstdint>
#include <string>
#include <string_view>

namespace processing {

class csv_row {
  public:
    csv_row& text(std::string_view field);
    csv_row& number(float value);
    csv_row& number(std::int64_t value);
    csv_row& empty();
    // The row with its line end ('\n').
    std::string line() const { return fields_ + '\n'; }

  private:
    void separate();
    std::string fields_;
    bool first_ = true;
};

} // namespace processing
