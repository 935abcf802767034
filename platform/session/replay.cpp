/*
 * Parses the replay file once per program and hands out its keys one by one. The place reached is
 * a key count in the screen block, not in the parsed copy, so a program that loads the file later
 * goes on from there. The same count picks the seed that belongs to the current place. Taking a
 * key past the last one marks the session as closing.
 */
#include "platform/session/replay.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

#include "platform/session/console.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/detail/session.h"
#include "platform/session/detail/shared_words.h"
#include "platform/session/detail/small_file.h"
#include "platform/session/program.h"
#include "platform/session/program_local.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

// A seed and the number of the file's keys that stand before it, which is compared with the count
// of keys already taken.
struct saved_seed {
    std::size_t keys_before;
    std::uint32_t seed;
};

struct replayed_file {
    std::string path;
    key_script script;
    std::vector<saved_seed> seeds; // in the order of the file
};

// A comment " seed N" (blanks around, anything after N and a blank) gives the seed N; the result
// is false for other comments and, with a message, for a seed that is not a 32-bit number.
bool seed_of(const key_script_comment& comment, std::optional<std::uint32_t>& seed,
             std::string& fault) {
    std::string_view text = comment.text;
    auto skip_blanks = [&] {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
    };
    skip_blanks();
    // The length test comes before text[4] is read. A bare "seed" or a word such as "seeds" is an
    // ordinary comment.
    if (!text.starts_with("seed") || text.size() == 4 || (text[4] != ' ' && text[4] != '\t'))
        return false;
    text.remove_prefix(4);
    skip_blanks();
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    // Rejects digits that run into something else, as in "12abc"; from_chars itself reports a
    // number above 4294967295.
    bool whole = digits == text.size() || text[digits] == ' ' || text[digits] == '\t';
    if (digits == 0 || error != std::errc() || !whole) {
        fault = "a seed must be a whole number from 0 to 4294967295: '" + comment.text + "'";
        // True with no seed set tells the caller that this was a seed comment with a bad number.
        return true;
    }
    seed = value;
    return true;
}

// On failure `out` may already hold the path and some seeds, so callers discard or reset it.
bool load(const std::string& path, replayed_file& out, std::string& message) {
    std::string text, fault;
    if (!detail::read_small_file(path, text, fault)) {
        message = path + ": cannot be read: " + fault;
        return false;
    }
    auto script = parse_key_script(text, path, message);
    if (!script) return false;
    out.path = path;
    out.seeds.clear();
    for (const key_script_comment& comment : script->comments) {
        std::optional<std::uint32_t> seed;
        std::string fault;
        if (!seed_of(comment, seed, fault)) continue;
        if (!seed) {
            message = path + ":" + std::to_string(comment.line) + ": " + fault;
            return false;
        }
        out.seeds.push_back({comment.keys_before, *seed});
    }
    // Moved only after the loop, which still reads the script's comments.
    out.script = std::move(*script);
    return true;
}

// The file named by the settings in force, read once; a file that has become unreadable since
// the settings were checked replays as no keys, after a message.
const replayed_file& replayed() {
    static program_local<replayed_file> programs;
    replayed_file& file = programs.get();
    const std::string& path = current_settings().replay_path;
    // Reloads only when the path differs from the one cached. An empty path matches a fresh
    // record, so nothing is read for it.
    if (path != file.path) {
        std::string message;
        if (!load(path, file, message)) {
            file = replayed_file{};
            // Remembering the path of a failed load keeps later calls from reading the file and
            // printing the message again.
            file.path = path;
            if (!path.empty())
                detail::print_host_error(std::string(program_name()) + ": " + message + "\n");
        }
    }
    return file;
}

std::uint32_t& position() {
    return detail::screen_block().replay_keys_read;
}

} // namespace

bool replaying() {
    return current_settings().input == input_kind::replay;
}

std::int32_t replay_pause_ms() {
    return replayed().script.pause_ms;
}

std::optional<key_record> next_replayed_key() {
    // Events are taken first, so a window closed just now stops the replay before another key is
    // handed out.
    detail::pump_display();
    if (detail::closing()) return std::nullopt;
    const std::vector<key_record>& keys = replayed().script.keys;
    std::uint32_t at = position();
    if (at >= keys.size()) {
        // Sets the session's shared closing flag, not just an end for this caller.
        detail::store_shared(detail::screen_block().session_closing, 1);
        return std::nullopt;
    }
    position() = at + 1;
    return keys[at];
}

std::uint32_t replayed_keys() {
    return position();
}

std::uint32_t replay_key_count() {
    return static_cast<std::uint32_t>(replayed().script.keys.size());
}

namespace detail {

bool check_replay_file(const std::string& path, std::string& message) {
    // Loads into a temporary, so the check leaves the current program's cached replay alone.
    replayed_file file;
    return load(path, file, message);
}

std::optional<std::uint32_t> replayed_seed() {
    if (!replaying()) return std::nullopt;
    const std::vector<saved_seed>& seeds = replayed().seeds;
    std::uint32_t at = position();
    // Finds the first seed that lies beyond the current place; the one before it applies. With
    // seeds after 0, 0 and 5 keys and 3 keys taken, that is the second: of several at one place
    // the last wins. This relies on the seeds being in file order.
    auto after = std::find_if(seeds.begin(), seeds.end(),
                              [&](const saved_seed& s) { return s.keys_before > at; });
    if (after == seeds.begin()) return std::nullopt;
    return std::prev(after)->seed;
}

} // namespace detail

} // namespace plat
