/*
 * Replaces a translated letter in place by its font code; other characters stay unchanged and give
 * 0.
 */
#include "kit/font_code_table.h"
#include "kit/marked_text.h"

namespace kit {

std::uint8_t font_code(char& character) {
    auto c = static_cast<std::uint8_t>(character);
    if (!is_translated_letter(c)) return 0;
    std::uint8_t code = font_code_of(c);
    character = static_cast<char>(code);
    return code;
}

} // namespace kit
