#pragma once
// The readable text form of an input script and its translation to the script file and back.
//
//   pause 300              # first, once: milliseconds after every menu key
//   Down Down Enter        # key names: Enter Esc Backspace Up Down Left Right PgUp PgDn Ins Del
//   "2.5" Enter            #   F1..F10; a quoted UTF-8 text gives one key per character
//   key 72 13              # any raw record: scan code and character word
//
// In quoted text \" is a quote and \\ a backslash. A saved session (LAB_SAVE_KEYS) is written in
// this form too, so the same reader replays it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One record of a script: the scan code word and the character word.
struct key_record {
    std::uint16_t scan = 0;
    std::uint16_t character = 0;
    bool operator==(const key_record&) const = default;
};

// A comment of the text, with the number of keys that come before it in the text.
struct key_script_comment {
    std::size_t keys_before = 0;
    std::size_t line = 0;
    std::string text; // after the '#', without the line end
};

struct key_script {
    std::int16_t pause_ms = 0;
    std::vector<key_record> keys;
    std::vector<key_script_comment> comments;
};

// The scan code of the key that types a code page 866 character on a PC keyboard (Cyrillic
// letters on their usual keys), 0 for a character no single key types.
std::uint16_t text_scan(unsigned char character);

// Reads the text form. On an error, message is "<file_name>:<line>: <what is wrong>" and the
// result empty.
std::optional<key_script> parse_key_script(std::string_view text, std::string_view file_name,
                                           std::string& message);
// Text form to script bytes. On an error, message is as above and the result false (bytes
// unspecified).
bool compile_key_script(std::string_view text, std::string_view file_name, std::string& bytes,
                        std::string& message);
// Script bytes to text form. On an error (no pause word, a truncated record), message names the
// file and the byte where the fault lies.
bool decompile_key_script(std::string_view bytes, std::string_view file_name, std::string& text,
                          std::string& message);

// Writes keys one by one as a line of the text form, the way a person would: consecutive typed
// characters in one quoted text, key names otherwise, the line ending after Enter and Esc. The
// line is whole (its text closed) after every key.
class key_line {
  public:
    void add(key_record key);
    // The line so far, without its line end.
    std::string text() const;
    bool empty() const { return done_.empty() && !in_text_; }
    // True once the line holds Enter or Esc at its end: the next key begins a new line.
    bool ended() const { return ended_; }
    // Bytes the line has so far.
    std::size_t width() const { return done_.size() + (in_text_ ? open_text_.size() + 2 : 0); }
    void clear() { *this = key_line(); }

  private:
    std::string done_;      // everything but an open quoted text
    std::string open_text_; // the quoted text being written, without its quotes
    bool in_text_ = false;
    bool ended_ = false;
};

} // namespace plat
