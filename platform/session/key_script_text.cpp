#include "platform/session/key_script_text.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/raster/cp866.h"
#include "platform/session/key_codes.h"

namespace plat {

namespace {

struct named_key {
    std::string_view name;
    std::uint16_t scan;
    std::uint16_t character;
};

constexpr std::array<named_key, 21> named_keys{{
    {"Enter", keys::enter, keys::enter_character},
    {"Esc", keys::esc, keys::esc_character},
    {"Backspace", keys::backspace, keys::backspace_character},
    {"Up", keys::up, 0},
    {"Down", keys::down, 0},
    {"Left", keys::left, 0},
    {"Right", keys::right, 0},
    {"PgUp", keys::page_up, 0},
    {"PgDn", keys::page_down, 0},
    {"Ins", keys::insert, 0},
    {"Del", keys::del, 0},
    {"F1", keys::f1, 0},
    {"F2", keys::f1 + 1, 0},
    {"F3", keys::f1 + 2, 0},
    {"F4", keys::f1 + 3, 0},
    {"F5", keys::f1 + 4, 0},
    {"F6", keys::f1 + 5, 0},
    {"F7", keys::f1 + 6, 0},
    {"F8", keys::f1 + 7, 0},
    {"F9", keys::f1 + 8, 0},
    {"F10", keys::f10, 0},
}};

// Keys of the main block, row by row, with the scan code of the row's first key; each position
// types an unshifted and a shifted Latin character and a Cyrillic letter.
struct key_row {
    std::uint16_t first_scan;
    std::string_view lower;
    std::string_view upper;
    std::string_view cyrillic; // UTF-8, one letter per key, '.' for none
};

constexpr std::array<key_row, 4> key_rows{{
    {2, "1234567890-=", "!@#$%^&*()_+", "............"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}", "йцукенгшщзхъ"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~", "фывапролджэё"},
    {44, "zxcvbnm,./", "ZXCVBNM<>?", "ячсмитьбю."},
}};

std::uint16_t latin_scan(unsigned char c) {
    // Space and the backslash key lie outside the consecutive runs of key_rows, so they are
    // answered first.
    if (c == ' ') return 57;
    if (c == '\\' || c == '|') return 43;
    for (const key_row& row : key_rows) {
        auto at = row.lower.find(char(c));
        if (at == std::string_view::npos) at = row.upper.find(char(c));
        // Scan codes rise by one along a row, so the position is the offset: 'R' is at 3 in the
        // row that starts at 16, which gives 19.
        if (at != std::string_view::npos) return std::uint16_t(row.first_scan + at);
    }
    return 0;
}

// Upper- and lower-case Cyrillic of code page 866 as lower-case code points.
char32_t cyrillic_lower(char32_t code) {
    // The capitals from U+0410 to U+042F lie 0x20 below their small letters; U+0401 stands apart
    // from that block and needs its own line.
    if (code >= 0x410 && code <= 0x42F) return code + 0x20;
    if (code == 0x401) return 0x451;
    return code;
}

// The position in bytes and the number of the key are counted apart, because a Cyrillic letter
// takes two bytes in UTF-8: the second letter of the row at 16 starts at byte 2 but has index 1,
// so its scan code is 17.
std::uint16_t cyrillic_scan(char32_t lower) {
    for (const key_row& row : key_rows) {
        std::size_t pos = 0;
        for (std::uint16_t index = 0; pos < row.cyrillic.size(); ++index) {
            auto code = decode_utf8(row.cyrillic, pos);
            if (code && *code == lower) return std::uint16_t(row.first_scan + index);
        }
    }
    return 0;
}

void put_word(std::string& bytes, std::uint16_t word) {
    bytes += char(word & 0xFF);
    bytes += char(word >> 8);
}

// The casts to an unsigned byte matter where char is signed: a low byte of 0x80 or more would
// otherwise extend its sign over the high byte. The caller must ensure that at + 1 is within
// bytes.
std::uint16_t word_at(std::string_view bytes, std::size_t at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8));
}

// The whole word has to be the number: "12x" fails because from_chars stops before its end, and so
// do an empty word and a leading '+'.
std::optional<long> parse_number(std::string_view word) {
    long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

class compiler {
  public:
    compiler(std::string_view text, std::string_view file_name, std::string& message)
        : text_(text), file_name_(file_name), message_(message) {}

    std::optional<key_script> run() {
        // Editors on some systems begin a UTF-8 text with a byte-order mark.
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        while (skip_blanks()) {
            bool ok = text_[pos_] == '"' ? quoted() : word_item();
            if (!ok) return std::nullopt;
        }
        if (!have_pause_) {
            fail("missing pause: a script begins with 'pause N'");
            return std::nullopt;
        }
        return std::move(script_);
    }

  private:
    // Returns false so that a parsing step can report its error and give up in one statement.
    bool fail(std::string_view what) {
        message_ = std::string(file_name_) + ":" + std::to_string(line_) + ": " + std::string(what);
        return false;
    }

    // Skips blanks, line ends and comments (keeping the comments); false at the end of the text.
    bool skip_blanks() {
        // On true, pos_ is at the first character of an item. Line ends count as blanks, so the
        // numbers after "pause" or "key" may stand on later lines.
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '#') {
                std::size_t start = ++pos_;
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
                std::string_view comment = text_.substr(start, pos_ - start);
                if (comment.ends_with('\r')) comment.remove_suffix(1);
                script_.comments.push_back({script_.keys.size(), line_, std::string(comment)});
            } else {
                return true;
            }
        }
        return false;
    }

    // A quote or '#' ends a word as a blank does, so Enter"2" is two items. Called after
    // skip_blanks and with no quote at pos_, it takes at least one character, which keeps the loop
    // in run moving.
    std::string_view next_word() {
        std::size_t start = pos_;
        while (pos_ < text_.size() &&
               std::string_view(" \t\r\n#\"").find(text_[pos_]) == std::string_view::npos)
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool need_pause() {
        if (!have_pause_) return fail("missing pause: a script begins with 'pause N'");
        return true;
    }

    bool key(std::uint16_t scan, std::uint16_t character) {
        if (!need_pause()) return false;
        script_.keys.push_back({scan, character});
        return true;
    }

    bool number_word(long low, long high, long& value, std::string_view what) {
        if (!skip_blanks() || text_[pos_] == '"') return fail(std::string(what) + " expected");
        std::string_view word = next_word();
        auto number = parse_number(word);
        if (!number || *number < low || *number > high)
            return fail(std::string(what) + " out of range or not a number: '" + std::string(word) +
                        "'");
        value = *number;
        return true;
    }

    bool word_item() {
        std::string_view word = next_word();
        if (word == "pause") {
            if (have_pause_) return fail("pause given twice");
            long value = 0;
            if (!number_word(-32768, 32767, value, "pause in milliseconds")) return false;
            have_pause_ = true;
            script_.pause_ms = static_cast<std::int16_t>(value);
            return true;
        }
        if (word == "key") {
            // The range takes in both the signed and the unsigned reading of a 16-bit word: -1 and
            // 65535 both end as 0xFFFF.
            long scan = 0, character = 0;
            if (!need_pause() || !number_word(-32768, 65535, scan, "scan code") ||
                !number_word(-32768, 65535, character, "character code"))
                return false;
            return key(std::uint16_t(scan), std::uint16_t(character));
        }
        for (const named_key& k : named_keys)
            if (k.name == word) return key(k.scan, k.character);
        return fail("unknown key name '" + std::string(word) + "'");
    }

    bool quoted() {
        std::size_t start_line = line_;
        ++pos_;
        for (;;) {
            // A quoted text may not run over a line end, so a forgotten quote is reported on its
            // own line instead of swallowing the lines below.
            if (pos_ >= text_.size() || text_[pos_] == '\n') {
                line_ = start_line;
                return fail("text without its closing quote");
            }
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            // A backslash is dropped only before a quote or another backslash; before anything
            // else it stands for itself, so "a\b" gives three keys.
            if (c == '\\' && pos_ + 1 < text_.size() &&
                (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
                ++pos_;
            std::size_t at = pos_;
            auto code = decode_utf8(text_, pos_);
            if (!code) return fail("text is not UTF-8");
            auto byte = unicode_to_cp866(*code);
            if (!byte || *byte < 32)
                return fail("character outside code page 866 in text: '" +
                            std::string(text_.substr(at, pos_ - at)) + "'");
            // A character that no key types, such as a box-drawing one, is still accepted and
            // recorded with scan code 0.
            if (!key(text_scan(*byte), *byte)) return false;
        }
    }

    std::string_view text_;
    std::string_view file_name_;
    std::string& message_;
    key_script script_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    bool have_pause_ = false;
};

// Three bytes are enough, since the characters of code page 866 all lie below U+10000. U+0416, for
// example, becomes D0 96.
void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// A record that a quoted text gives back exactly.
bool typed_character(std::uint16_t scan, std::uint16_t character) {
    // The upper bound also refuses words with a high byte, so the cast below loses nothing. An 'a'
    // with scan code 30 can be quoted; with scan code 0 it must be written as "key 0 97".
    if (character < 32 || character == 127 || character >= 255) return false;
    return scan == text_scan(static_cast<unsigned char>(character));
}

} // namespace

std::uint16_t text_scan(unsigned char character) {
    if (character < 0x80) return latin_scan(character);
    // Both cases of a letter share a key: byte 0x86 is U+0416, lowered to U+0436, the tenth key of
    // the row at 30, hence 39.
    return cyrillic_scan(cyrillic_lower(cp866_to_unicode(character)));
}

std::optional<key_script> parse_key_script(std::string_view text, std::string_view file_name,
                                           std::string& message) {
    return compiler(text, file_name, message).run();
}

bool compile_key_script(std::string_view text, std::string_view file_name, std::string& bytes,
                        std::string& message) {
    auto script = parse_key_script(text, file_name, message);
    if (!script) return false;
    bytes.clear();
    // "pause 300 Enter" gives 2C 01 1C 00 0D 00. The comments of the script are not carried into
    // the bytes.
    put_word(bytes, std::uint16_t(script->pause_ms));
    for (const key_record& k : script->keys) {
        put_word(bytes, k.scan);
        put_word(bytes, k.character);
    }
    return true;
}

bool decompile_key_script(std::string_view bytes, std::string_view file_name, std::string& text,
                          std::string& message) {
    if (bytes.size() < 2) {
        message = std::string(file_name) + ": no pause word";
        return false;
    }
    // The size must be 2 plus a multiple of 4. The byte named is where the incomplete record
    // starts: for 9 bytes, 3 are left over, so it is 6.
    if ((bytes.size() - 2) % 4 != 0) {
        message = std::string(file_name) + ": truncated record at byte " +
                  std::to_string(bytes.size() - (bytes.size() - 2) % 4);
        return false;
    }
    text = "pause " + std::to_string(std::int16_t(word_at(bytes, 0))) + "\n";
    key_line line;
    for (std::size_t at = 2; at < bytes.size(); at += 4) {
        line.add({word_at(bytes, at), word_at(bytes, at + 2)});
        if (line.ended()) {
            text += line.text() + "\n";
            line.clear();
        }
    }
    // Keys after the last Enter or Esc still wait in the line and would be lost without this.
    if (!line.empty()) text += line.text() + "\n";
    return true;
}

// Typed characters gather in open_text_, already escaped; the first other key closes that text
// into done_. The keys 2, ., 5 and Enter thus give "2.5" Enter.
void key_line::add(key_record key) {
    ended_ = false;
    if (typed_character(key.scan, key.character)) {
        if (!in_text_) {
            // The blank is added as the text opens, so text() and width() need not account for it.
            if (!done_.empty()) done_ += ' ';
            in_text_ = true;
        }
        char c = char(key.character);
        if (c == '"' || c == '\\') open_text_ += '\\';
        append_utf8(open_text_, cp866_to_unicode(static_cast<unsigned char>(c)));
        return;
    }
    if (in_text_) {
        done_ += '"' + open_text_ + '"';
        open_text_.clear();
        in_text_ = false;
    }
    if (!done_.empty()) done_ += ' ';
    const named_key* name = nullptr;
    for (const named_key& k : named_keys)
        if (k.scan == key.scan && k.character == key.character) name = &k;
    if (name) {
        done_ += name->name;
        ended_ = key.character == 13 || key.character == 27;
    } else {
        done_ += "key " + std::to_string(key.scan) + " " + std::to_string(key.character);
    }
}

std::string key_line::text() const {
    if (!in_text_) return done_;
    return done_ + '"' + open_text_ + '"';
}

} // namespace plat
