/*
 * Computes an expression in one pass over its characters, without building a tree. Each
 * parenthesis level keeps an accumulator, the operator still waiting for its right operand, and up
 * to two saved contexts: the sum around an open product and the product around an open power.
 * Characters collect into a number or a name; an operator completes the operand, closes the chains
 * that bind tighter and applies the waiting operator. The position is shared through the
 * recursion, so an outer level resumes at the ")" where the inner one stopped.
 */
#include <array>
#include <cmath>

#include "calculator/evaluator.h"
#include "kit/leading_number.h"

namespace calc {

namespace {

// Scanner states of one level.
constexpr std::int16_t in_number = 0;
// The state at the start of a level and after an operator; a name or "(" may begin here.
constexpr std::int16_t expecting_operand = 1;
constexpr std::int16_t in_name = 2;
constexpr std::int16_t after_parenthesis = 3; // operand complete
// The one state in which + or - is the sign of an exponent and not an operator.
constexpr std::int16_t after_e = 5;
constexpr std::int16_t after_exponent_sign = 6;

// A short text that refuses the character beyond its capacity.
template <std::size_t N> struct short_text {
    std::array<char, N> chars{};
    std::size_t length = 0;

    bool append(char c) {
        if (length == N) return false;
        chars[length++] = c;
        return true;
    }
    bool empty() const { return length == 0; }
    std::string_view view() const { return {chars.data(), length}; }
    void clear() { length = 0; }
};

// The state of one parenthesis level. With acc 0 and op '+', the first operand is simply added to
// zero. pow_pending implies mul_pending, so the second saved context always lies inside the first.
struct level_state {
    float acc = 0.0f;
    char op = '+';
    std::int16_t state = expecting_operand;
    bool mul_pending = false; // a * / chain is open; the additive context is saved
    float saved_acc1 = 0.0f;
    char saved_op1 = '+';
    bool pow_pending = false; // a ^ chain is open inside the * / chain
    float saved_acc2 = 0.0f;
    char saved_op2 = '+';
    // Holds the number as typed, with point, e and sign, and all of them count towards the 12:
    // 1.5e-10 takes 7.
    short_text<12> number_text;
    // The exponent's digits again, without the sign, for the range check in complete_number.
    short_text<4> exponent_text;
    short_text<12> name_text;
    float number = 0.0f;
};

// The point counts as a digit, so .5 is a valid start of a number.
bool is_digit(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

bool is_operator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// The range includes '^' (94), so the scanning loop has to test for operators before letters.
bool is_letter(char c) {
    auto code = static_cast<unsigned char>(c);
    return code >= 65 && code <= 122;
}

std::int16_t complete_number(level_state& s) {
    if (!s.exponent_text.empty()) {
        int exponent = 0;
        for (char c : s.exponent_text.view()) {
            if (c < '0' || c > '9') break;
            // exponent_text holds at most four characters, so this cannot overflow an int.
            exponent = exponent * 10 + (c - '0');
        }
        // The sign is not looked at, so 1e-15 is refused like 1e15.
        if (exponent >= 15) return error_exponent_too_large;
    }
    s.number = kit::leading_number(s.number_text.view());
    s.number_text.clear();
    s.exponent_text.clear();
    return no_error;
}

// acc := acc op number, and the operand of the enclosing chain becomes that value.
std::int16_t close_chain(level_state& s, float saved_acc, char saved_op) {
    // Must run before op and acc are replaced, as it finishes the inner chain with them.
    if (std::int16_t e = apply_operator(s.op, s.number, s.acc); e != no_error) return e;
    s.number = s.acc;
    s.op = saved_op;
    s.acc = saved_acc;
    return no_error;
}

// Applies the operator that was waiting, not c; c is stored to wait for its own right operand.
std::int16_t take_operator(level_state& s, char c) {
    // After a parenthesis the number is already set, so only typed digits need converting.
    if (s.state == in_number)
        if (std::int16_t e = complete_number(s); e != no_error) return e;
    bool multiplicative = c == '*' || c == '/';
    bool additive = c == '+' || c == '-';
    if (!s.mul_pending) {
        // A ^ directly after a term opens this chain too, so -2^2 saves the '-', computes 4 and
        // gives -4.
        if (!additive) {
            s.mul_pending = true;
            s.saved_acc1 = s.acc;
            s.saved_op1 = s.op;
            // Starting from 0 and '+', the common step at the end loads the chain's first operand:
            // in 2+3*4 the 2 is saved and acc becomes 0 + 3.
            s.acc = 0.0f;
            s.op = '+';
        }
    } else if (!s.pow_pending) {
        if (c == '^') {
            s.pow_pending = true;
            s.saved_acc2 = s.acc;
            s.saved_op2 = s.op;
            s.acc = 0.0f;
            s.op = '+';
        } else if (additive) {
            s.mul_pending = false;
            if (std::int16_t e = close_chain(s, s.saved_acc1, s.saved_op1); e != no_error) return e;
        }
    } else if (multiplicative || additive) {
        // The power closes first because its value is the right operand of the product. In
        // 1+2*3^2+4 the second + turns 3^2 into 9, then 2*9 into 18, and the final step makes 1+18
        // = 19.
        s.pow_pending = false;
        if (std::int16_t e = close_chain(s, s.saved_acc2, s.saved_op2); e != no_error) return e;
        if (additive) {
            s.mul_pending = false;
            if (std::int16_t e = close_chain(s, s.saved_acc1, s.saved_op1); e != no_error) return e;
        }
    }
    if (std::int16_t e = apply_operator(s.op, s.number, s.acc); e != no_error) return e;
    s.op = c;
    s.state = expecting_operand;
    return no_error;
}

// The end of the text or of a parenthesis.
std::int16_t finish_level(level_state& s) {
    // Refuses an empty level, a trailing operator as in "2+", a name without parentheses and an
    // exponent without digits.
    if (s.state != in_number && s.state != after_parenthesis) return error_operator_order;
    if (s.state == in_number)
        if (std::int16_t e = complete_number(s); e != no_error) return e;
    // Innermost chain first, as in take_operator: each close supplies the operand of the next.
    if (s.pow_pending)
        if (std::int16_t e = close_chain(s, s.saved_acc2, s.saved_op2); e != no_error) return e;
    if (s.mul_pending)
        if (std::int16_t e = close_chain(s, s.saved_acc1, s.saved_op1); e != no_error) return e;
    return apply_operator(s.op, s.number, s.acc);
}

} // namespace

// acc is written only when the return value is 0 or 1; after an error it keeps its old value.
std::int16_t parse_expression(std::string_view text, std::size_t& pos, float& acc,
                              std::int16_t& error) {
    auto fail = [&error](std::int16_t code) {
        error = code;
        return std::int16_t{2};
    };
    level_state s;
    char first = pos < text.size() ? text[pos] : '\0';
    if (first == '*' || first == '/' || first == ')' || first == '^')
        return fail(error_first_character);
    if (first == '-' || first == '+') {
        // A sign is taken only as the first character of a level and becomes the operator applied
        // to zero, so 2*(-3) is accepted and 2*-3 is refused.
        s.op = first;
        ++pos;
    }
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        // Spaces are dropped even inside a number: "1 2" reads as 12.
        if (c == ' ') continue;
        if (is_digit(c)) {
            if (s.state == in_name || s.state == after_parenthesis)
                return fail(error_operator_order);
            bool in_exponent = s.state == after_e || s.state == after_exponent_sign;
            if (c == '.' && in_exponent) return fail(error_operator_order);
            // After its first digit an exponent is back in in_number; the non-empty exponent_text
            // is what still marks it.
            if (in_exponent || !s.exponent_text.empty())
                if (!s.exponent_text.append(c)) return fail(error_exponent_digits);
            if (!s.number_text.append(c)) return fail(error_too_many_digits);
            s.state = in_number;
        } else if ((c == 'e' || c == 'E') && s.state == in_number) {
            // Only after digits is e an exponent mark; elsewhere it reaches the letter branch, as
            // in exp.
            s.state = after_e;
            if (!s.number_text.append(c)) return fail(error_too_many_digits);
            s.exponent_text.clear();
        } else if ((c == '+' || c == '-') && s.state == after_e) {
            // Tested before the operator branch, or the minus of 1e-3 would be taken as a
            // subtraction.
            s.state = after_exponent_sign;
            if (!s.number_text.append(c)) return fail(error_too_many_digits);
        } else if (is_operator(c)) {
            if (s.state != in_number && s.state != after_parenthesis)
                return fail(error_operator_order);
            if (std::int16_t e = take_operator(s, c); e != no_error) return fail(e);
        } else if (is_letter(c)) {
            if (s.state != expecting_operand && s.state != in_name)
                return fail(error_operator_order);
            if (!s.name_text.append(c)) return fail(error_too_many_letters);
            s.state = in_name;
        } else if (c == '(') {
            if (s.state != expecting_operand && s.state != in_name)
                return fail(error_operator_order);
            ++pos;
            float inner = 0.0f;
            std::int16_t ended = parse_expression(text, pos, inner, error);
            // 0 means the inner level ran to the end of the text without meeting its ")".
            if (ended == 0) return fail(error_unclosed_parenthesis);
            // The inner call has already stored the code in error.
            if (ended == 2) return 2;
            s.number = inner;
            if (s.state == in_name) {
                if (std::int16_t e = apply_function(s.name_text.view(), s.number); e != no_error)
                    return fail(e);
                // Without this the next name in the level would be appended to this one.
                s.name_text.clear();
            }
            s.state = after_parenthesis; // pos indexes the ")", which the loop steps over
        } else if (c == ')') {
            if (s.state != in_number && s.state != after_parenthesis)
                return fail(error_operator_order);
            if (std::int16_t e = finish_level(s); e != no_error) return fail(e);
            acc = s.acc;
            return 1;
        } else {
            return fail(error_operator_order);
        }
    }
    if (std::int16_t e = finish_level(s); e != no_error) return fail(e);
    acc = s.acc;
    return 0;
}

} // namespace calc
