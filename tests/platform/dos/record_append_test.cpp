#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/record_append.h"
#include "support/file_text.h"
#include "support/full_disk.h"
#include "support/own_directory.h"
#include "support/without_room.h"

namespace {

using test_support::read_text;

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Rows of a table after its header, or a text block with DOS line ends: the header goes only into
// an empty file.
TEST(RecordAppend, WholeRecordsAtTheEndWithTheHeaderOfAnEmptyFile) {
    const test_support::own_directory dir;
    struct append_case {
        const char* name;
        std::optional<std::string> before; // nothing: no file
        plat::record_ends ends;
        std::string_view header;
        std::string_view record;
        std::string after;
    };
    const append_case cases[] = {
        {"a new file gets the header", std::nullopt, plat::record_ends::as_given, "a,b\n",
         "1,2\n3,4\n", "a,b\n1,2\n3,4\n"},
        {"an empty file gets it too", "", plat::record_ends::as_given, "a,b\n", "1,2\n",
         "a,b\n1,2\n"},
        {"a file with rows grows", "a,b\n1,2\n", plat::record_ends::as_given, "a,b\n", "3,4\n",
         "a,b\n1,2\n3,4\n"},
        {"text goes with CR LF", std::string("\x01\x00", 2), plat::record_ends::crlf, "",
         "a \nb \n", std::string("\x01\x00", 2) + "a \r\nb \r\n"},
    };
    for (const append_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("table.csv");
        std::filesystem::remove(path);
        if (c.before) put(path, *c.before);
        const plat::record_result r = plat::append_record(path, c.record, c.ends, c.header);
        EXPECT_TRUE(r) << plat::file_error_text(r.why.error, r.why.system_error);
        EXPECT_EQ(read_text(path), c.after);
    }
    const plat::record_result r =
        plat::append_record(dir.path().string(), "1\n", plat::record_ends::as_given);
    EXPECT_EQ(r.failed, plat::record_step::open);
    EXPECT_EQ(plat::file_error_text(r.why.error, r.why.system_error), "Is a directory");
}

// A full disk or a size limit met at any byte of the header or the rows: the file keeps exactly
// the bytes it had, and the next append (the next session's) puts its whole record after them.
TEST(RecordAppend, AFailedWriteCutsTheFileBackToItsSizeBefore) {
    const test_support::own_directory dir;
    const std::string path = dir.file("points.csv");
    const std::string header = "session,experiment,point\n";
    const std::string rows = "s,1,1\ns,1,2\n";
    struct cut_case {
        const char* name;
        std::string before;
        std::size_t room; // the bytes that still fit
        bool full_disk;   // else a size limit
        const char* reason;
    };
    const cut_case cases[] = {
        {"a full disk inside the header", "", 7, true, "No space left on device"},
        {"a full disk inside the rows", header + "s,0,1\n", 8, true, "No space left on device"},
        {"a full disk before the last byte", header, rows.size() - 1, true,
         "No space left on device"},
        {"a size limit inside the header", "", 7, false, "File too large"},
        {"a size limit inside the rows", header + "s,0,1\n", 8, false, "File too large"},
        {"a size limit reached already", header, 0, false, "File too large"},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.name);
        put(path, c.before);
        auto append = [&] {
            const plat::record_result r =
                plat::append_record(path, rows, plat::record_ends::as_given, header);
            std::fprintf(stderr, "%s: %s", r.failed == plat::record_step::write ? "write" : "other",
                         plat::file_error_text(r.why.error, r.why.system_error).c_str());
            return 0;
        };
        test_support::room_outcome outcome;
        if (c.full_disk) {
            const test_support::full_disk full(c.room);
            outcome = test_support::without_room(append, test_support::no_size_limit);
        } else {
            outcome = test_support::without_room(append, c.before.size() + c.room);
        }
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.said, std::string("write: ") + c.reason);
        EXPECT_EQ(read_text(path), c.before);
        EXPECT_TRUE(plat::append_record(path, rows, plat::record_ends::as_given, header));
        EXPECT_EQ(read_text(path), (c.before.empty() ? header : c.before) + rows);
    }
}

bool strace_runs() {
    return std::system("strace -V >/dev/null 2>&1") == 0;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// The sanitizers' leak check cannot run under a tracer; the child is only ever killed or ended.
const std::string under_strace =
    "LAB_VIDEO=headless ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -qq ";

// A program killed at any system call of an append (strace delivers SIGKILL as the call is
// entered) leaves the file as it was or with the whole record.
TEST(RecordAppend, AKillAtAnySystemCallLeavesTheRecordAbsentOrWhole) {
    if (!strace_runs()) GTEST_SKIP() << "strace is missing (tools/lab.sh installs it)";
    const test_support::own_directory dir;
    const std::string path = dir.file("report.dat");
    const std::string before = std::string("\x01\x00", 2) + "earlier block \r\n";
    const std::string record = "line one \nline two \nline three \n";
    const std::string whole = before + "line one \r\nline two \r\nline three \r\n";
    const std::string child =
        quoted(SESSION_CHILD) + " append " + quoted(path) + " " + quoted(record);
    const std::string log = dir.file("calls.txt");
    put(path, before);
    ASSERT_EQ(std::system((under_strace + "-o " + quoted(log) + " " + child).c_str()), 0);
    ASSERT_EQ(read_text(path), whole);

    // The calls from the first that names the file on: each by its name and its count so far.
    std::istringstream calls(read_text(log));
    std::map<std::string, int> seen;
    std::vector<std::pair<std::string, int>> of_the_append;
    const std::string file_name = std::filesystem::path(path).filename().string();
    for (std::string line; std::getline(calls, line);) {
        const std::size_t paren = line.find('(');
        if (paren == std::string::npos ||
            line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != paren)
            continue;
        const std::string name = line.substr(0, paren);
        const int count = ++seen[name];
        if (of_the_append.empty() &&
            (name == "execve" || line.find(file_name) == std::string::npos))
            continue;
        of_the_append.emplace_back(name, count);
    }
    ASSERT_GE(of_the_append.size(), 3u) << read_text(log);

    int absent = 0;
    int complete = 0;
    for (const auto& [name, count] : of_the_append) {
        SCOPED_TRACE(name + " #" + std::to_string(count));
        put(path, before);
        const std::string line =
            under_strace + "-o /dev/null -e trace=" + name + " -e inject=" + name +
            ":signal=KILL:when=" + std::to_string(count) + " " + child + " 2>/dev/null";
        [[maybe_unused]] int status = std::system(line.c_str());
        const std::string after = read_text(path);
        if (after == before)
            ++absent;
        else if (after == whole)
            ++complete;
        else
            ADD_FAILURE() << "the file holds " << after.size() << " bytes";
    }
    EXPECT_GT(absent, 0);
    EXPECT_GT(complete, 0);
    EXPECT_EQ(absent + complete, int(of_the_append.size()));
}

} // namespace
