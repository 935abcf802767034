/*
 * Converts run-time text between UTF-8 and code page 866, one character at a time through the
 * header's lookups.
 */
#include "platform/raster/cp866.h"

namespace plat {

std::optional<std::string> utf8_to_cp866(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // The loop has no increment: decode_utf8 moves pos past each sequence it accepts, and a
    // rejected one ends the function.
    for (std::size_t pos = 0; pos < utf8.size();) {
        auto code = decode_utf8(utf8, pos);
        if (!code) return std::nullopt;
        auto byte = unicode_to_cp866(*code);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::string outside_text_to_cp866(std::string_view text) {
    // A single character without a byte rejects the whole conversion, so the result is never half
    // converted.
    return utf8_to_cp866(text).value_or(std::string(text));
}

std::string cp866_to_utf8(std::string_view cp866) {
    std::string out;
    out.reserve(cp866.size() * 2);
    for (char c : cp866) {
        char32_t code = cp866_to_unicode(static_cast<unsigned char>(c));
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            // No table entry exceeds 0xFFFF, so three bytes suffice: byte 0xC4 is U+2500 and gives
            // E2 94 80.
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace plat
