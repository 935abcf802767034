// Feeds arbitrary lines of up to 60 characters to the evaluator: it must neither crash, nor read
// outside the line, nor hang, and a value it reports must be finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculator/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 60) return -1;
    // A copy of exactly the line, so that any read past its end is caught.
    std::string line(reinterpret_cast<const char*>(data), size);
    calc::evaluation e = calc::evaluate(line);
    bool sound = (e.status == 0 || e.status == 1) ? std::isfinite(e.value)
                 : e.status == 2                  ? !calc::calc_error_message(e.error).empty()
                                                  : false;
    if (!sound) std::abort();
    return 0;
}
