#pragma once
// The expression evaluator: one line such as 2.5*sin(0.3)+1e2^2 in single precision, scanned once
// with three precedence levels (+ -, * /, ^), recursion for parentheses and five functions.
//
// Errors come back as codes; only evaluate_expression draws them (show_calc_error), so the
// evaluation itself runs without a screen.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc {

// Error codes; each has its message (show_calc_error).
inline constexpr std::int16_t no_error = -1;
inline constexpr std::int16_t error_first_character = 0;
inline constexpr std::int16_t error_too_many_digits = 1;
inline constexpr std::int16_t error_operator_order = 2;
inline constexpr std::int16_t error_too_many_letters = 3;
inline constexpr std::int16_t error_unclosed_parenthesis = 4;
inline constexpr std::int16_t error_tangent = 5;
inline constexpr std::int16_t error_exponent = 6;
inline constexpr std::int16_t error_logarithm = 7;
inline constexpr std::int16_t error_no_function = 8;
inline constexpr std::int16_t error_exponent_digits = 9;
inline constexpr std::int16_t error_exponent_too_large = 10;
inline constexpr std::int16_t error_parentheses = 11;
// A value that is not finite is never shown as a number.
inline constexpr std::int16_t error_division_by_zero = 12;
inline constexpr std::int16_t error_negative_power = 13; // negative base, fractional exponent
inline constexpr std::int16_t error_overflow = 14;
inline constexpr std::int16_t error_count = 15;

// The outcome of evaluating a line: status 0 value in `value`, 1 a ")" ended the text early
// (`value` holds what was read before it), 2 the error `error`.
struct evaluation {
    std::int16_t status = 0;
    float value = 0.0f;
    std::int16_t error = no_error;
};

// Evaluates the line (up to its first NUL) without drawing anything.
evaluation evaluate(std::string_view text);

// The calculator window's message area: messages are drawn from (x, y); right and bottom bound it.
struct calc_area {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};

// Evaluates the line: 0 the value is in result, 2 after an error whose message has been shown in
// the message area, 1 when a ")" ended the text early (nothing shown).
std::int16_t evaluate_expression(std::string_view text, float& result,
                                 const calc_area& message_area);

// One level of the expression starting at pos (a parenthesis starts a fresh level): 0 at the end
// of the text, 1 stopped at ")" (pos indexes it), 2 after an error (its code in error). The value
// read goes to acc.
std::int16_t parse_expression(std::string_view text, std::size_t& pos, float& acc,
                              std::int16_t& error);

// acc := acc op number for + - * /, acc raised to the power number for ^. Returns no_error, or the
// error of a result that is not finite.
std::int16_t apply_operator(char op, float number, float& acc);

// Replaces value by sin, cos, tan, exp or log of it (radians, natural logarithm; names in lower
// case only). Returns no_error or the error code; value is kept on an error.
std::int16_t apply_function(std::string_view name, float& value);

// The message of an error code, code page 866; empty for a code without one.
std::string_view calc_error_message(std::int16_t code);

// Draws the message of the code in colour 12 at the top-left of the message area.
void show_calc_error(std::int16_t code, const calc_area& message_area);

} // namespace calc
