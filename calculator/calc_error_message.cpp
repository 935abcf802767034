/*
 * Turns an error code into its text through an array indexed by the code itself, returning a view
 * and copying nothing.
 */
#include <array>

#include "calculator/evaluator.h"
#include "platform/raster/cp866.h"

namespace calc {

namespace {

constexpr auto message_0 = "ошибка ввода начальный символ неверен"_cp;
constexpr auto message_1 = "ошибка ввода число цифр превышает допустимое"_cp;
constexpr auto message_2 = "ошибка ввода неверный порядок операторов"_cp;
constexpr auto message_3 = "ошибка ввода число букв превышает допустимое"_cp;
constexpr auto message_4 = "не закрыта скобка"_cp;
constexpr auto message_5 = "ошибка тангенса"_cp;
constexpr auto message_6 = "ошибка экспоненты"_cp;
constexpr auto message_7 = "ошибка  логарифм из отрицательного числа"_cp;
constexpr auto message_8 = "нет такой функции"_cp;
constexpr auto message_9 = "количество цифр порядка превышает максимальное"_cp;
constexpr auto message_10 = "слишком большой порядок"_cp;
constexpr auto message_11 = "ошибка в скобке"_cp;
constexpr auto message_12 = "деление на ноль"_cp;
constexpr auto message_13 = "дробная степень отрицательного числа"_cp;
constexpr auto message_14 = "переполнение"_cp;

// The order must follow the values of the error constants. A surplus text would not compile, but a
// missing one would leave an empty view at the end of the table.
constexpr std::array<std::string_view, error_count> messages = {
    message_0, message_1, message_2,  message_3,  message_4,  message_5,  message_6, message_7,
    message_8, message_9, message_10, message_11, message_12, message_13, message_14};

} // namespace

std::string_view calc_error_message(std::int16_t code) {
    // no_error is -1, so it gets an empty view here, as does a code from error_count up.
    if (code < 0 || code >= error_count) return {};
    return messages[code];
}

} // namespace calc
