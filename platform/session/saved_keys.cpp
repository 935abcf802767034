#include "platform/session/saved_keys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos/session_files.h"
#include "platform/session/console.h"
#include "platform/session/detail/screen_memory.h"
#include "platform/session/program.h"
#include "platform/session/program_local.h"
#include "platform/session/replay.h"
#include "platform/session/settings.h"

namespace plat {

namespace {

// A line that has grown this long ends before the next key, so the file reads comfortably.
constexpr std::size_t line_limit = 90;

// The pause of the head when nothing is replayed: a replay in a window then shows each screen
// for a moment.
constexpr int replay_pause = 300;

// This program's part of the file. Only one program of a session takes keys at a time, so a
// program finds out that another wrote in between by the file's size.
struct saved_file {
    std::string path;
    int fd = -1;
    bool first = false;  // no key of the session was saved when this program opened the file
    bool failed = false; // nothing more is written
    bool reported = false;
    std::string fault;
    off_t line_start = 0; // where the line being written begins
    off_t end = -1;       // the file's size after this program's last write
    std::string segment;  // the comment line that heads the keys being written
    key_line line;

    saved_file() = default;
    saved_file(const saved_file&) = delete;
    saved_file& operator=(const saved_file&) = delete;
    ~saved_file() {
        if (fd >= 0) close(fd);
    }
};

std::string head() {
    std::int32_t pause = replaying() ? replay_pause_ms() : replay_pause;
    return "# The keys of a lab session, in the order its programs took them. LAB_REPLAY=<this "
           "file>\n"
           "# replays the session exactly; the seed lines give the random generator its seeds "
           "again.\n"
           "pause " +
           std::to_string(pause) + "   # after every menu key of a replay\n";
}

void report(saved_file& f) {
    if (f.reported) return;
    f.reported = true;
    detail::print_host_error(std::string(program_name()) + ": the keys cannot be saved to " +
                             f.fault + "\n");
}

void fail(saved_file& f, const std::string& what, bool tell = true) {
    if (f.failed) return;
    f.failed = true;
    f.fault = f.path + " (" + what + ")";
    if (tell) report(f);
}

bool write_at(saved_file& f, off_t at, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = pwrite(f.fd, text.data() + done, text.size() - done, at + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail(f, std::strerror(errno));
            return false;
        }
        done += std::size_t(n);
    }
    f.end = std::max(f.end, at + off_t(text.size()));
    return true;
}

// Opens the file named by the settings in force. It is emptied only when the session saves its
// first key or seed, so a program that takes no keys (a tool run with the setting left in the
// environment) never loses a saved session.
saved_file& the_saved_file() {
    static program_local<saved_file> programs;
    saved_file& f = programs.get();
    const std::string& path = current_settings().save_keys_path;
    if (path == f.path) return f;
    if (f.fd >= 0) close(f.fd);
    f.path = path;
    f.fd = -1;
    f.first = false;
    f.failed = false;
    f.reported = false;
    f.end = -1;
    f.segment.clear();
    f.line.clear();
    if (path.empty()) return f;
    // Without waiting: a FIFO would hold the program in open() until something read it.
    f.fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    f.first = !detail::screen_block().saved_keys_begun;
    // Told by begin_saved_keys(), at the start.
    struct stat info {};
    if (f.fd < 0 && errno != ENXIO && errno != EISDIR) {
        fail(f, std::strerror(errno), false);
    } else if (f.fd < 0 || fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fail(f, "not a regular file", false);
    } else if (int flags = fcntl(f.fd, F_GETFL);
               flags < 0 || fcntl(f.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        fail(f, std::strerror(errno), false);
    }
    return f;
}

// The file ready for the next line: the session's first save empties it and writes the head.
bool ready(saved_file& f) {
    if (f.fd < 0 || f.failed) return false;
    std::uint32_t& begun = detail::screen_block().saved_keys_begun;
    if (begun) return true;
    begun = 1;
    if (ftruncate(f.fd, 0) != 0) {
        fail(f, std::strerror(errno));
        return false;
    }
    f.end = 0;
    return write_at(f, 0, head());
}

off_t size_of(saved_file& f) {
    struct stat info {};
    if (fstat(f.fd, &info) != 0) return -1;
    return info.st_size;
}

// Ends the line being written; what comes next begins a line of its own at the file's end.
void end_line(saved_file& f, off_t size) {
    f.line.clear();
    f.line_start = size;
}

} // namespace

void save_key(key_record key, key_reader reader, std::string_view script_name) {
    saved_file& f = the_saved_file();
    if (!ready(f)) return;
    std::string segment =
        std::string(program_name()) + ", " +
        (reader == key_reader::script ? std::string(script_name) : std::string("real keyboard"));
    off_t size = size_of(f);
    if (size < 0) return fail(f, std::strerror(errno));
    if (size != f.end || segment != f.segment) {
        end_line(f, size);
        f.segment = segment;
        if (!write_at(f, size, "# " + segment + "\n")) return;
        f.line_start = f.end;
    } else if (f.line.ended() || f.line.width() >= line_limit) {
        end_line(f, size);
    }
    f.line.add(key);
    write_at(f, f.line_start, f.line.text() + "\n");
}

namespace detail {

bool begin_saved_keys(std::string& message) {
    // Checked before the file is opened, which would make it: a file the session reads would be
    // read back as it grows, one it writes would lose what it holds.
    const std::string& path = current_settings().save_keys_path;
    if (std::string role = path.empty() ? "" : session_file_role(path); !role.empty()) {
        message = "LAB_SAVE_KEYS must name a file the session neither reads nor writes, not '" +
                  path + "': it is " + role;
        return false;
    }
    saved_file& f = the_saved_file();
    if (!f.failed) return true;
    // A bad name is refused at the session's start; later, the programs go on without saving.
    if (!f.first) {
        report(f);
        return true;
    }
    f.reported = true;
    message = "LAB_SAVE_KEYS must name a file that can be written: " + f.fault;
    return false;
}

void save_seed(std::uint32_t seed) {
    saved_file& f = the_saved_file();
    if (!ready(f)) return;
    off_t size = size_of(f);
    if (size < 0) return fail(f, std::strerror(errno));
    // Keys after the seed get a head of their own when another program wrote last.
    if (size != f.end) f.segment.clear();
    end_line(f, size);
    if (!write_at(f, size, "# seed " + std::to_string(seed) + "\n")) return;
    end_line(f, f.end);
}

} // namespace detail

} // namespace plat
