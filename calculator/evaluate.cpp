/*
 * Cuts the text at its first NUL, compares parenthesis counts and parses the rest.
 */
#include <algorithm>

#include "calculator/evaluator.h"

namespace calc {

evaluation evaluate(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // Only counts are compared; ")(" passes and fails in the parser.
    if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')'))
        return {2, 0.0f, error_parentheses};
    evaluation out;
    std::size_t pos = 0;
    out.status = parse_expression(text, pos, out.value, out.error);
    return out;
}

} // namespace calc
