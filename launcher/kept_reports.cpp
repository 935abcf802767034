#include "launcher/kept_reports.h"

#include <array>
#include <optional>
#include <span>

#include "kit/input_script.h"
#include "platform/dos/whole_files.h"

namespace launcher {

namespace {

// The two bytes of the code the launcher wrote itself, which ramp deletes when it starts.
constexpr std::size_t handoff_size = 2;

// What the move's note holds: the size reports.dat had before, and the test.dat being moved.
struct move_note {
    std::uint64_t from = 0;
    plat::file_stamp moved;
};

constexpr std::string_view note_mark = "LABMOVE1";
constexpr std::size_t note_size = note_mark.size() + 5 * 8;

std::string encoded(const move_note& note) {
    std::string out(note_mark);
    for (std::uint64_t value :
         {note.from, note.moved.device, note.moved.inode, note.moved.changed_ns, note.moved.size})
        for (int byte = 0; byte < 8; ++byte)
            out.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
    return out;
}

// Nothing for a note of another form: no step of this launcher wrote it.
std::optional<move_note> decoded(std::string_view text) {
    if (text.size() != note_size || !text.starts_with(note_mark)) return std::nullopt;
    std::array<std::uint64_t, 5> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        for (int byte = 0; byte < 8; ++byte)
            values[i] |= std::uint64_t(static_cast<unsigned char>(
                             text[note_mark.size() + 8 * i + std::size_t(byte)]))
                         << (8 * byte);
    return move_note{values[0], {values[1], values[2], values[3], values[4]}};
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string joined(std::string_view directory, std::string_view name) {
    std::string path(directory);
    kit::path_join(path, name);
    return path;
}

} // namespace

std::string handoff_path(std::string_view working_directory) {
    return joined(working_directory, "test.dat");
}

std::string reports_path(std::string_view working_directory) {
    return joined(working_directory, "reports.dat");
}

std::string move_note_path(std::string_view working_directory) {
    return joined(working_directory, "reports.jnl");
}

handoff_failure hand_off(std::string_view working_directory, std::int16_t code) {
    const std::string handoff = handoff_path(working_directory);
    const std::string reports = reports_path(working_directory);
    const std::string note_path = move_note_path(working_directory);

    std::optional<move_note> note;
    std::string note_text;
    plat::file_stamp note_stamp;
    if (auto read = plat::read_stamped_file(note_path, note_text, note_stamp); read)
        note = decoded(note_text);
    else if (read.error != plat::file_error::missing)
        return {file_access::read, note_path, read};

    std::string content;
    plat::file_stamp stamp;
    if (auto read = plat::read_stamped_file(handoff, content, stamp); !read) {
        switch (read.error) {
        case plat::file_error::missing:
            content.clear();
            break;
        // Nothing a hand-off could replace: said as the write it stops.
        case plat::file_error::outside_drive:
        case plat::file_error::not_regular:
            return {file_access::write, handoff, read};
        default:
            return {file_access::read, handoff, read};
        }
    }
    const bool keep = content.size() > handoff_size;
    if (note && !(keep && note->moved == stamp)) {
        // test.dat was replaced: the noted step was done but for this.
        if (auto removed = plat::delete_file(note_path); !removed)
            return {file_access::write, note_path, removed};
        note.reset();
    }
    if (keep) {
        if (!note) {
            std::uint64_t size = 0;
            if (auto sized = plat::size_of_file(reports, size);
                !sized && sized.error != plat::file_error::missing)
                return {file_access::write, reports, sized};
            note = move_note{size, stamp};
            if (auto noted = plat::replace_file(note_path, bytes_of(encoded(*note))); !noted)
                return {file_access::write, note_path, noted};
        }
        if (auto kept = plat::write_from(reports, note->from, bytes_of(content)); !kept)
            return {file_access::write, reports, kept};
    }
    const auto word = static_cast<std::uint16_t>(code);
    const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(word & 0xFF),
                                            static_cast<std::uint8_t>(word >> 8)};
    if (auto written = plat::replace_file(handoff, bytes); !written) {
        // The report stays in test.dat, so reports.dat goes back to where it ended.
        if (note && plat::write_from(reports, note->from, {})) plat::delete_file(note_path);
        return {file_access::write, handoff, written};
    }
    // A note left behind names a test.dat that is gone: the next hand-off removes it.
    if (note) plat::delete_file(note_path);
    return {};
}

} // namespace launcher
