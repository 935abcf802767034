#include "launcher/kept_reports.h"

#include <cstdint>
#include <span>

#include "kit/input_script.h"

namespace launcher {

namespace {

// The two bytes of the code the launcher wrote itself, which ramp deletes when it starts.
constexpr std::size_t handoff_size = 2;

} // namespace

std::string reports_path(std::string_view working_directory) {
    std::string path(working_directory);
    kit::path_join(path, "reports.dat");
    return path;
}

keeping_failure keep_last_report(std::string_view handoff_path, std::string_view reports_path) {
    std::string content;
    if (plat::file_result read = plat::read_whole_file(handoff_path, content); !read) {
        switch (read.error) {
        // Nothing a report could be in: the hand-off's own write says what is wrong, if anything.
        case plat::file_error::missing:
        case plat::file_error::outside_drive:
        case plat::file_error::not_regular:
            return {};
        default:
            return {keeping_failure::step::read, std::string(handoff_path), read.error};
        }
    }
    if (content.size() <= handoff_size) return {};
    plat::file reports = plat::open_file(reports_path, plat::file_mode::append);
    if (!reports) return {keeping_failure::step::write, std::string(reports_path), reports.error()};
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                              content.size());
    if (!reports.write(bytes) || !reports.close())
        return {keeping_failure::step::write, std::string(reports_path), plat::file_error::other};
    return {};
}

} // namespace launcher
