#pragma once
// Code page 866 text. The system's texts are written in the sources as UTF-8 and turned into code
// page 866 bytes at compile time with the literal suffix _cp ("Выход<ESC>"_cp), so every record
// holds one byte per character, as the layouts and mark masks count them. A character outside code
// page 866 in such a literal is a compile error.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Unicode code point of every code page 866 byte; bytes 0x00..0x7F are ASCII.
inline constexpr std::array<char32_t, 128> cp866_upper = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

constexpr char32_t cp866_to_unicode(unsigned char byte) {
    return byte < 0x80 ? char32_t(byte) : cp866_upper[byte - 0x80];
}

// The code page 866 byte of a code point, or nothing when the page has none.
constexpr std::optional<unsigned char> unicode_to_cp866(char32_t code) {
    if (code < 0x80) return static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < cp866_upper.size(); ++i)
        if (cp866_upper[i] == code) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; nothing for a malformed sequence (also
// one longer than its code point needs, a surrogate, or a code point past U+10FFFF).
constexpr std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || pos + extra >= text.size()) return std::nullopt;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < shortest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return std::nullopt;
    pos += extra + 1;
    return code;
}

// Run-time conversions: UTF-8 to code page 866 (nothing if a character has no byte) and back.
std::optional<std::string> utf8_to_cp866(std::string_view utf8);
std::string cp866_to_utf8(std::string_view cp866);
// Text from outside, such as a command line's argument: UTF-8 whose every character code page 866
// has is converted; anything else is taken as code page 866 already, byte for byte.
std::string outside_text_to_cp866(std::string_view text);

namespace detail {

template <std::size_t N> struct utf8_literal {
    char bytes[N]{};
    consteval utf8_literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

// Not constexpr on purpose: reaching it during constant evaluation is the compile error.
void character_outside_code_page_866();

consteval std::size_t cp866_length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        auto code = decode_utf8(utf8, pos);
        if (!code || !unicode_to_cp866(*code)) character_outside_code_page_866();
    }
    return count;
}

} // namespace detail

// A compile-time code page 866 text with its terminator; converts to std::string_view and const
// char*.
template <std::size_t N> struct cp866_text {
    std::array<char, N + 1> bytes{};
    constexpr std::string_view view() const { return {bytes.data(), N}; }
    constexpr operator std::string_view() const { return view(); }
    constexpr const char* c_str() const { return bytes.data(); }
    static constexpr std::size_t size() { return N; }
};

namespace detail {

template <utf8_literal S> consteval auto convert_literal() {
    constexpr std::size_t n = cp866_length(S.view());
    cp866_text<n> out;
    std::string_view utf8 = S.view();
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i)
        out.bytes[i] = static_cast<char>(*unicode_to_cp866(*decode_utf8(utf8, pos)));
    return out;
}

// One static copy per literal, so a view of it never dangles.
template <utf8_literal S> inline constexpr auto converted_literal = convert_literal<S>();

} // namespace detail

template <detail::utf8_literal S> constexpr const auto& operator""_cp() {
    return detail::converted_literal<S>;
}

} // namespace plat

using plat::operator""_cp;
