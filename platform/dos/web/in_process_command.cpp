/*
 * Runs programs that live as functions in this same process, picked by the file name of the host
 * path a command names. Entries are registered first; run_command then splits a line, looks up the
 * entry and calls it between detail::enter_program and detail::leave_program, under an environment
 * that is put back afterwards. A program may end by returning or by throwing
 * detail::program_ended, and both come out as its exit status. The page is told of the end of a
 * started program and of the first program through separate hooks.
 */
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/command.h"
#include "platform/dos/detail/command_words.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/files.h"
#include "platform/dos/web/in_process.h"
#include "platform/session/detail/session.h"
#include "platform/session/program_local.h"
#include "platform/session/web/page_session.h"

extern char** environ;

// The page keeps its storage of the working directory up to date after each program.
EM_JS(void, lab_page_program_ended, (), {
    if (Module.labProgramEnded) Module.labProgramEnded();
});

EM_JS(void, lab_page_session_ended, (int status), {
    if (Module.labEnded) Module.labEnded(status);
});

namespace plat {

namespace {

struct in_process_program {
    std::string name;
    program_entry entry;
};

// The list is built on first use, so registration also works from a static initialiser in another
// file.
std::vector<in_process_program>& programs() {
    static std::vector<in_process_program> list;
    return list;
}

// The path must be an existing regular file, but only its last component selects the entry,
// compared case-sensitively; the earliest registration of a name wins. Without a slash, npos + 1
// wraps to 0 and the whole path is the name.
program_entry entry_of(const std::string& host) {
    struct stat info {};
    if (host.empty() || stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    std::string name = host.substr(host.find_last_of('/') + 1);
    for (const in_process_program& p : programs())
        if (p.name == name) return p.entry;
    return nullptr;
}

// The environment of a process: what a started program sets in its own stays its own.
class saved_environment {
  public:
    saved_environment() {
        for (char** entry = environ; *entry; ++entry)
            entries_.emplace_back(*entry);
    }
    saved_environment(const saved_environment&) = delete;
    saved_environment& operator=(const saved_environment&) = delete;
    ~saved_environment() {
        // The entries are copied before any is removed, because unsetenv alters the array that
        // environ walks.
        std::vector<std::string> now;
        for (char** entry = environ; *entry; ++entry)
            now.emplace_back(*entry);
        for (const std::string& entry : now)
            unsetenv(entry.substr(0, entry.find('=')).c_str());
        for (const std::string& entry : entries_) {
            std::size_t equals = entry.find('=');
            if (equals == std::string::npos) continue;
            setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
        }
    }

  private:
    std::vector<std::string> entries_;
};

// The strings are held by value, so argv points at writable copies that live until the entry
// returns. The closing null is not counted in argc.
int call_entry(program_entry entry, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    try {
        return entry(int(arguments.size()), argv.data());
    } catch (const detail::program_ended& ended) {
        return ended.status;
    }
}

} // namespace

void add_in_process_program(const char* name, program_entry entry) {
    programs().push_back({name, entry});
}

int run_first_program(program_entry entry, int argc, char** argv) {
    int status = call_entry(entry, std::vector<std::string>(argv, argv + argc));
    lab_page_session_ended(status);
    return status;
}

std::optional<int> run_command(std::string_view line) {
    std::vector<std::string> words = detail::split_words(line);
    if (words.empty()) return std::nullopt;
    std::string program = host_path(words[0]);
    program_entry entry = entry_of(program);
    // Nothing has been changed yet, so an empty result means that no program was started.
    if (!entry) return std::nullopt;
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), words.begin() + 1, words.end());

    int status = 0;
    {
        // The started program gets this one's drives and current directories, as a process would.
        saved_environment environment;
        // Inherited drive entries are removed first; otherwise one that
        // detail::drive_environment() does not list would still reach the started program.
        std::vector<std::string> inherited;
        for (char** variable = environ; *variable; ++variable)
            if (detail::is_drive_environment_entry(*variable)) inherited.emplace_back(*variable);
        for (const std::string& entry_text : inherited)
            unsetenv(entry_text.substr(0, entry_text.find('=')).c_str());
        for (const std::string& entry_text : detail::drive_environment()) {
            std::size_t equals = entry_text.find('=');
            setenv(entry_text.substr(0, equals).c_str(), entry_text.c_str() + equals + 1, 1);
        }
        detail::child_starting();
        detail::enter_program();
        status = call_entry(entry, std::move(arguments));
        // The environment is restored at the closing brace below, after this call and before the
        // page hears of the end.
        detail::leave_program();
    }
    detail::child_ended();
    lab_page_program_ended();
    return status;
}

} // namespace plat
