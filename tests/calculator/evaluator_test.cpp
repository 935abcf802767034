/*
 * Tests the expression evaluator through tables of texts with the value or error each must give.
 * An evaluation carries a status: 0 when the text was taken to its end, 1 when an unmatched
 * closing parenthesis ended it early, and 2 with an error code. The tables also fix the limits, by
 * placing an accepted text next to a refused one, and the order in which competing errors are
 * reported.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calculator/evaluator.h"

namespace {

using namespace calc;

struct value_case {
    const char* text;
    float value;
};

TEST(Evaluator, Values) {
    // Chained powers depend on what stands before them. 2^3^2 is 2^(3^2) = 512, but after another
    // operator the chain groups from the left: 2*2^3^2 is 2*(2^3)^2 = 128, and 2^2^3^2 is
    // 2^((2^3)^2) = 2^64. A leading minus is applied after the power, so -2^2 is -4, while (-8)^3
    // keeps its negative base. The last row rounds exp(29) to single precision before cubing it.
    const value_case cases[] = {
        {"2+3*4", 14.0f},
        {"2*3^2", 18.0f},
        {"2^3^2", 512.0f},
        {"2*2^3^2", 128.0f},
        {"2^2^3^2", 18446744073709551616.0f},
        {"2^3*4", 32.0f},
        {"2*3^2*5", 90.0f},
        {"1+2*3^2-4/2", 17.0f},
        {"-2^2", -4.0f},
        {"-2+3", 1.0f},
        {"-(2+3)*2", -10.0f},
        {"+5", 5.0f},
        {"10/4/5", 0.5f},
        {"2 + 3", 5.0f},
        {"(-8)^3", -512.0f},
        {"0^0", 1.0f},
        {"1.5e+3", 1500.0f},
        {"1.e2", 100.0f},
        {".5*4", 2.0f},
        {"25e-1", 2.5f},
        {"1e14", 1e14f},
        {"123456789012", 123456789012.0f},
        {"sin(0)", 0.0f},
        {"cos(0)", 1.0f},
        {"tan(0)", 0.0f},
        {"exp(0)+log(1)", 1.0f},
        {"2*sin(0)+cos(2-2)", 1.0f},
        {"((2))", 2.0f},
        {"exp(29)^3", static_cast<float>(std::pow(double(std::exp(29.0f)), 3.0))},
    };
    for (const value_case& c : cases) {
        evaluation e = evaluate(c.text);
        EXPECT_EQ(e.status, 0) << c.text << " error " << e.error;
        // The comparison allows a few units in the last place, which the rounding of intermediate
        // results needs.
        EXPECT_FLOAT_EQ(e.value, c.value) << c.text;
    }
}

TEST(Evaluator, FunctionsInRadiansAndSinglePrecision) {
    // The expected values repeat the rounding to float after each function. An angle taken in
    // degrees would miss them by far.
    EXPECT_FLOAT_EQ(evaluate("9.8*sin(0.5)").value, 9.8f * static_cast<float>(std::sin(0.5)));
    EXPECT_FLOAT_EQ(evaluate("tan(1)").value, static_cast<float>(std::tan(1.0)));
    EXPECT_FLOAT_EQ(evaluate("log(exp(2))").value, 2.0f);
    // The exponent belongs to the number, so 1e2^2 is 100 squared, 10000, and not 1e4 by another
    // reading such as 1e(2^2).
    EXPECT_FLOAT_EQ(evaluate("2.5*sin(0.3)+1e2^2").value,
                    2.5f * static_cast<float>(std::sin(0.3)) + 10000.0f);
}

struct error_case {
    const char* text;
    std::int16_t error;
};

TEST(Evaluator, Errors) {
    // A number may take 12 characters, counting point, e and sign: 1.2345678e+12 has 13 and is
    // refused. Names are also limited to 12, so twelve unknown letters give the missing function
    // and thirteen the length error. Exponents stop at 14 either way. The logarithm refuses even
    // the positive 5e-16 of 1e-14/20. An intermediate error is final: 2+1/(3-3)*0 is not saved by
    // the zero, and 1e42 overflows before the division by 1e30 is considered.
    const error_case cases[] = {
        {"*2", error_first_character},
        {"^2", error_first_character},
        {"()1", error_first_character},
        {"2*(/3)", error_first_character},
        {"1234567890123", error_too_many_digits},
        {"1.2345678e+12", error_too_many_digits},
        {"2+*3", error_operator_order},
        {"(2)3", error_operator_order},
        {"3(2)", error_operator_order},
        {"2+", error_operator_order},
        {"", error_operator_order},
        {"1e", error_operator_order},
        {"1e+", error_operator_order},
        {"1e+-2", error_operator_order},
        {"1e.5", error_operator_order},
        {"2x", error_operator_order},
        {"sin", error_operator_order},
        {"sin2", error_operator_order},
        {"2#3", error_operator_order},
        {"2,5", error_operator_order},
        {"2\t+3", error_operator_order},
        {"abcdefghijklm(1)", error_too_many_letters},
        {"(2-(3+4)", error_parentheses},
        {"(1", error_parentheses},
        {"2*(3", error_parentheses},
        {"3(", error_parentheses},
        {"tan(1.5707964)", no_error},
        {"exp(31)", error_exponent},
        {"exp(30)", error_exponent},
        {"exp(-30)", error_exponent},
        {"log(0)", error_logarithm},
        {"log(-1)", error_logarithm},
        {"log(1e-14/20)", error_logarithm},
        {"SIN(0)", error_no_function},
        {"abcdefghijkl(1)", error_no_function},
        {"[(1)", error_no_function},
        {"1e12345", error_exponent_digits},
        {"1e15", error_exponent_too_large},
        {"1e-15", error_exponent_too_large},
        {"1e-16", error_exponent_too_large},
        {"1/0", error_division_by_zero},
        {"0/0", error_division_by_zero},
        {"1/(1/0)", error_division_by_zero},
        {"2+1/(3-3)*0", error_division_by_zero},
        {"0^(-1)", error_division_by_zero},
        {"(-8)^(1/3)", error_negative_power},
        {"(0-2)^0.5", error_negative_power},
        {"1e14*1e14*1e14", error_overflow},
        {"10^39", error_overflow},
        {"1e14^3", error_overflow},
        {"exp(29)^4", error_overflow},
        {"(1e14*1e14*1e14)/1e30", error_overflow},
    };
    for (const error_case& c : cases) {
        evaluation e = evaluate(c.text);
        // The tangent next to its pole is the row without an error: its value is huge and depends
        // on rounding, so only its being finite is checked.
        if (c.error == no_error) {
            EXPECT_EQ(e.status, 0) << c.text << " error " << e.error;
            EXPECT_TRUE(std::isfinite(e.value)) << c.text;
            continue;
        }
        EXPECT_EQ(e.status, 2) << c.text;
        EXPECT_EQ(e.error, c.error) << c.text;
    }
}

TEST(Evaluator, EveryErrorHasItsMessage) {
    // The error codes run from 0 without gaps, and no_error must lie outside that range because it
    // has no message.
    for (std::int16_t code = 0; code < error_count; ++code)
        EXPECT_FALSE(calc_error_message(code).empty()) << code;
    EXPECT_TRUE(calc_error_message(error_count).empty());
    EXPECT_TRUE(calc_error_message(no_error).empty());
}

TEST(Evaluator, ClosingParenthesisEndsTheTextEarly) {
    // The first closing parenthesis has no partner, so evaluation stops there with 1+1 = 2, and
    // the rest is not examined.
    evaluation e = evaluate("1+1)+(5");
    EXPECT_EQ(e.status, 1);
    EXPECT_FLOAT_EQ(e.value, 2.0f);
}

TEST(Evaluator, TextEndsAtItsTerminator) {
    // The explicit length 7 takes the zero byte and the characters behind it into the view. Read
    // as part of the expression, they would make it an error.
    evaluation e = evaluate(std::string_view("1+2\0*x(", 7));
    EXPECT_EQ(e.status, 0);
    EXPECT_FLOAT_EQ(e.value, 3.0f);
}

TEST(Evaluator, DeepParenthesesAndLongLines) {
    // Thirty levels around one digit make 61 characters, more than the 50 the line editor accepts.
    std::string deep = std::string(30, '(') + "7" + std::string(30, ')');
    EXPECT_FLOAT_EQ(evaluate(deep).value, 7.0f);
    std::string long_sum;
    // Twenty-five times "1+" and the closing 1 add up to 26.
    for (int i = 0; i < 25; ++i)
        long_sum += "1+";
    long_sum += "1";
    EXPECT_FLOAT_EQ(evaluate(long_sum).value, 26.0f);
}

} // namespace
