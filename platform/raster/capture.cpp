#include "platform/raster/capture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/raster/detail/picture_coders.h"
#include "platform/raster/detail/png_file.h"
#include "platform/session/console.h"
#include "platform/session/detail/background_work.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// A screenshot made off the program's thread: the file is made at once (a directory that cannot be
// written is told at the key it fails on), and the page as it was at the key is encoded and
// written by a worker. A write that fails there is told at the next screenshot or at the end.
struct screenshot_job {
    std::string path;
    file_ptr file;
    detail::page_pixels page;
};

// The first screenshot a job could not write, "" while there is none; shared with the jobs.
struct failed_writes {
    std::mutex mutex;
    std::string first;
};

std::shared_ptr<failed_writes> failures() {
    static auto failed = std::make_shared<failed_writes>();
    return failed;
}

// Told once: a directory that cannot be written would otherwise bring a line at every key.
void report_failure(const std::string& path) {
    static bool reported = false;
    if (reported) return;
    detail::print_host_error("cannot write the screenshot " + path +
                             " (later failures are not reported)\n");
    reported = true;
}

void report_failed_writes() {
    std::shared_ptr<failed_writes> failed = failures();
    std::string path;
    {
        std::lock_guard lock(failed->mutex);
        path = failed->first;
    }
    if (!path.empty()) report_failure(path);
}

bool write_page(const detail::page_pixels& page, file_ptr file, const std::string& path) {
    const std::vector<std::uint8_t> bytes = detail::png_file(page);
    bool written =
        !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    written = std::fclose(file.release()) == 0 && written;
    if (!written) std::remove(path.c_str());
    return written;
}

file_ptr make_file(const std::string& path) {
    return file_ptr(std::fopen(path.c_str(), "wbe"));
}

void screenshot() {
    const std::string& dir = current_settings().screenshots_dir;
    if (dir.empty()) return;
    report_failed_writes();
    // The directory is made on the first screenshot, so a run can name a fresh one.
    static bool made = false;
    if (!made) {
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        made = true;
    }
    std::uint32_t number = ++detail::screen_block().screenshot_count;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05u", unsigned(number));
    auto job = std::make_shared_for_overwrite<screenshot_job>();
    job->path = dir + "/" + digits + "-" + std::string(program_name()) + ".png";
    job->file = make_file(job->path);
    if (!job->file) {
        report_failure(job->path);
        return;
    }
    auto& block = detail::screen_block();
    std::memcpy(job->page, block.pages[block.displayed_page & 1], sizeof job->page);
    detail::run_in_background([job, failed = failures()] {
        if (write_page(job->page, std::move(job->file), job->path)) return;
        std::lock_guard lock(failed->mutex);
        if (failed->first.empty()) failed->first = job->path;
    });
}

} // namespace

bool write_png(std::string_view host_path) {
    auto& block = detail::screen_block();
    std::string path(host_path);
    file_ptr file = make_file(path);
    return file && write_page(block.pages[block.displayed_page & 1], std::move(file), path);
}

bool read_png(std::string_view host_path, std::vector<std::uint8_t>& indices, int& width,
              int& height) {
    // A screenshot of this program being written is finished first.
    detail::finish_background_work();
    const detail::picture_coders* coders = detail::pictures();
    std::vector<std::uint8_t> rgb;
    if (!coders || !coders->read_rgb_png(std::string(host_path).c_str(), rgb, width, height))
        return false;
    indices.assign(std::size_t(width) * height, 0);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        std::uint32_t colour =
            std::uint32_t(rgb[3 * i]) << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
        int index = 0;
        while (index < colour_count && ega_palette[index] != colour)
            ++index;
        if (index == colour_count) return false;
        indices[i] = std::uint8_t(index);
    }
    return true;
}

void screenshot_before_key() {
    screenshot();
}

void screenshot_at_end() {
    screenshot();
    detail::finish_background_work();
    report_failed_writes();
}

} // namespace plat
