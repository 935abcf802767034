/*
 * Checks that files reached through a DOS drive stay within the host directory the drive is mapped
 * to, whatever symbolic links say. The fixture builds a tree with two neighbouring directories and
 * maps one of them as C:. The tests then open, write, delete or change directory through DOS paths
 * and look at the host files directly to see what really happened. The way of resolving and the
 * drive table are set through free functions and outlive a test, so set-up installs both and
 * tear-down resets both.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos/detail/beneath.h"
#include "platform/dos/detail/drive_table.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "support/file_text.h"

namespace fs = std::filesystem;
using plat::file_error;

namespace {

using test_support::read_text;

// The stream is a temporary that dies at the end of the statement, so the file is flushed and
// closed before the next line uses it.
void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Drive C: with links that stay inside and links that lead out to a directory beside it. Every
// case runs twice: with openat2() and with the name-by-name walk that stands in for it.
class Confinement : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // Chosen before the drive is mapped, so the whole case, mapping included, runs in one
        // mode.
        plat::detail::use_portable_resolution(GetParam());
        // The process id and the mode are part of the name, so parallel runs and the two variants
        // of a case do not share a tree.
        base = fs::path(::testing::TempDir()) /
               ("confinement_" + std::to_string(::getpid()) + (GetParam() ? "_walk" : "_openat2"));
        // Leftovers under the same name would make create_symlink and mkfifo below fail, as both
        // refuse an existing name.
        fs::remove_all(base);
        c = base / "c";
        outside = base / "outside";
        fs::create_directories(c / "work");
        fs::create_directories(outside);
        write_text(c / "inside.txt", "inside");
        write_text(outside / "secret.txt", "secret");
        write_text(outside / "victim.txt", "victim");
        fs::create_symlink("inside.txt", c / "rel_in");
        // An absolute target starts at the host's root, yet this one ends below the drive's root
        // and has to be accepted.
        fs::create_symlink(c / "inside.txt", c / "abs_in");
        fs::create_symlink("work/../inside.txt", c / "dotdot_in");
        fs::create_symlink("work", c / "dir_in");
        fs::create_symlink("../outside", c / "dir_out");
        fs::create_symlink(outside, c / "dir_out_abs");
        fs::create_symlink("../outside/secret.txt", c / "file_out");
        fs::create_symlink(outside / "secret.txt", c / "file_out_abs");
        // new.txt is not created here, so the link dangles. A write that followed it would create
        // the file outside, which the write test looks for.
        fs::create_symlink("../outside/new.txt", c / "dangling_out");
        // A device that yields bytes without end: a read that got through to it would not finish.
        fs::create_symlink("/dev/zero", c / "zero");
        fs::create_symlink("loop", c / "loop");
        // The link sits one level deeper, so it takes two steps up: from c/work to c, then to
        // base.
        fs::create_symlink("../../outside/victim.txt", c / "work" / "test.dat");
        // A plain open of a FIFO waits for the other end, so the cases on it also show that
        // open_file returns at all.
        ASSERT_EQ(mkfifo((c / "fifo").c_str(), 0666), 0);
        map(c);
    }
    // Without the reset, later tests in this process would inherit the chosen mode and a drive
    // whose directory is gone.
    void TearDown() override {
        plat::detail::use_portable_resolution(false);
        std::string none[plat::detail::drive_count];
        plat::detail::map_drives(none);
        fs::remove_all(base);
    }
    // Index 2 is C:, counting A: as 0. The other strings stay empty, which leaves their letters
    // unmapped; E:\inside.txt is therefore reported as missing.
    static void map(const fs::path& root) {
        std::string roots[plat::detail::drive_count];
        roots[2] = root.string();
        plat::detail::map_drives(roots);
    }
    // The file's bytes through open_file, or the reason it gave none.
    static std::string read_through(const std::string& path) {
        plat::file f = plat::open_file(path, plat::file_mode::read);
        if (!f) return "error: " + std::string(plat::file_error_text(f.error()));
        std::string text;
        std::uint8_t chunk[64];
        // read gives the number of bytes it put in the chunk and 0 ends the loop. For "inside"
        // that is one round of 6, then 0.
        while (std::size_t n = f.read(chunk))
            text.append(reinterpret_cast<const char*>(chunk), n);
        return text;
    }
    // Worded exactly as in read_through, so one string comparison covers both a file's bytes and a
    // refusal.
    static std::string failure(file_error error) {
        return "error: " + std::string(plat::file_error_text(error));
    }
    fs::path base, c, outside;
};

TEST_P(Confinement, ReadsFollowLinksThatStayInsideOnly) {
    const std::string host_c = c.string();
    struct reading {
        std::string path;
        std::string expected;
    };
    // Names match whatever their case. In a host path the part before the backslash is taken as
    // given: in host_c/dir_out\secret.txt the link comes before it, so secret.txt is found, while
    // in host_c\file_out the link comes after it and is refused. With slashes alone, a last name
    // that links out of its directory is refused too.
    const reading cases[] = {
        {"C:\\inside.txt", "inside"},
        {"C:\\rel_in", "inside"},
        {"C:\\abs_in", "inside"},
        {"C:\\dotdot_in", "inside"},
        {"C:\\DIR_IN\\..\\INSIDE.TXT", "inside"},
        {"C:\\file_out", failure(file_error::outside_drive)},
        {"C:\\file_out_abs", failure(file_error::outside_drive)},
        {"C:\\dir_out\\secret.txt", failure(file_error::outside_drive)},
        {"C:\\DIR_OUT\\SECRET.TXT", failure(file_error::outside_drive)},
        {"C:\\dir_out_abs\\secret.txt", failure(file_error::outside_drive)},
        {"C:\\zero", failure(file_error::outside_drive)},
        {"C:\\loop", failure(file_error::missing)},
        {"C:\\nothing", failure(file_error::missing)},
        {"E:\\inside.txt", failure(file_error::missing)},
        {"C:\\work", failure(file_error::not_regular)},
        {"C:\\fifo", failure(file_error::not_regular)},
        // A host path given by hand: what is joined after its backslash stays in it.
        {host_c + "\\rel_in", "inside"},
        {host_c + "\\file_out", failure(file_error::outside_drive)},
        {host_c + "\\work\\test.dat", failure(file_error::outside_drive)},
        {host_c + "/dir_out\\secret.txt", "secret"},
        {host_c + "/file_out", failure(file_error::outside_drive)},
        {(outside / "secret.txt").string(), "secret"},
        {"/dev/zero", failure(file_error::not_regular)},
    };
    for (const auto& t : cases)
        EXPECT_EQ(read_through(t.path), t.expected) << t.path;
}

TEST_P(Confinement, WritesNeverReachOutside) {
    struct writing {
        const char* path;
        plat::file_mode mode;
        file_error expected;
        const char* written; // the file inside that receives "new", or nullptr
    };
    const writing cases[] = {
        {"C:\\work\\test.dat", plat::file_mode::write, file_error::outside_drive, nullptr},
        {"C:\\work\\test.dat", plat::file_mode::append_text, file_error::outside_drive, nullptr},
        {"C:\\dangling_out", plat::file_mode::write, file_error::outside_drive, nullptr},
        {"C:\\dir_out\\victim.txt", plat::file_mode::write, file_error::outside_drive, nullptr},
        {"C:\\dir_out\\new.txt", plat::file_mode::append_text, file_error::outside_drive, nullptr},
        {"C:\\fifo", plat::file_mode::write, file_error::not_regular, nullptr},
        {"C:\\work", plat::file_mode::append_text, file_error::not_regular, nullptr},
        {"C:\\rel_in", plat::file_mode::write, file_error::none, "inside.txt"},
        {"C:\\dir_in\\new.txt", plat::file_mode::write, file_error::none, "work/new.txt"},
    };
    for (const auto& t : cases) {
        // Names the path in each failure below, as the checks themselves do not mention it.
        SCOPED_TRACE(t.path);
        plat::file f = plat::open_file(t.path, t.mode);
        EXPECT_EQ(f.error(), t.expected) << plat::file_error_text(f.error());
        EXPECT_EQ(bool(f), t.expected == file_error::none);
        // Also entered when an open succeeds that should have been refused; the bytes then really
        // go out and the checks on the outside files show where they landed.
        if (f) {
            EXPECT_TRUE(f.write_text("new"));
        }
        // f lives until the end of the loop body, so it is closed by hand before the file is read
        // back.
        f.close();
        if (t.written) {
            EXPECT_EQ(read_text(c / t.written), "new");
        }
        // Looked at after each row, so a leak shows up under the path that caused it. new.txt
        // covers both the dangling link and the new name below dir_out.
        EXPECT_EQ(read_text(outside / "victim.txt"), "victim");
        EXPECT_EQ(read_text(outside / "secret.txt"), "secret");
        EXPECT_FALSE(fs::exists(outside / "new.txt"));
    }
}

TEST_P(Confinement, DirectoriesAndDeletionsStayInside) {
    EXPECT_TRUE(plat::change_directory("C:\\dir_in"));
    EXPECT_FALSE(plat::change_directory("C:\\dir_out"));
    EXPECT_FALSE(plat::change_directory("C:\\dir_out_abs"));
    EXPECT_TRUE(plat::change_directory("C:\\"));

    EXPECT_TRUE(plat::make_directory("C:\\dir_in\\made"));
    EXPECT_TRUE(fs::is_directory(c / "work" / "made"));
    EXPECT_FALSE(plat::make_directory("C:\\dir_out\\made"));
    EXPECT_FALSE(plat::make_directory("C:\\dir_out_abs\\made"));
    // One check serves both refused calls, since both links name the same directory.
    EXPECT_FALSE(fs::exists(outside / "made"));

    // Here the link is in the middle of the path and would have to be followed, unlike file_out
    // below, where it is the last name.
    EXPECT_EQ(plat::delete_file("C:\\dir_out\\secret.txt").error, file_error::outside_drive);
    EXPECT_TRUE(fs::exists(outside / "secret.txt"));
    // A link is a name inside the drive: deleting it takes the link, never what it names.
    EXPECT_TRUE(plat::delete_file("C:\\file_out"));
    // is_symlink looks at the name itself and not at its target.
    EXPECT_FALSE(fs::is_symlink(c / "file_out"));
    EXPECT_EQ(read_text(outside / "secret.txt"), "secret");
    EXPECT_EQ(plat::delete_file("C:\\work").error, file_error::not_regular);
    EXPECT_EQ(plat::delete_file("C:\\nothing").error, file_error::missing);
}

TEST_P(Confinement, ALinkedDriveRootKeepsItsAbsoluteLinksInside) {
    // The drive is mapped through a link to its directory; an absolute link naming the real
    // directory stays inside.
    fs::create_directory_symlink(c, base / "c_link");
    // abs_in holds the path of c, which does not begin with that of c_link, so comparing the two
    // as text would wrongly reject it.
    map(base / "c_link");
    EXPECT_EQ(read_through("C:\\abs_in"), "inside");
    EXPECT_EQ(read_through("C:\\file_out_abs"), failure(file_error::outside_drive));
    EXPECT_TRUE(plat::change_directory("C:\\dir_in"));
    EXPECT_FALSE(plat::change_directory("C:\\dir_out"));
}

// The limit itself is still allowed: max_read_size opens, one byte more gives too_large.
TEST_P(Confinement, FilesToReadHaveASaneSize) {
    // Sparse files: the size is what is checked, nothing is read before.
    for (auto [size, expected] : {std::pair{plat::max_read_size, file_error::none},
                                  std::pair{plat::max_read_size + 1, file_error::too_large}}) {
        fs::path big = c / "big.dat";
        fs::remove(big);
        // resize_file needs an existing file, so an empty one is made first and then stretched.
        std::ofstream(big).close();
        fs::resize_file(big, size);
        EXPECT_EQ(plat::open_file("C:\\big.dat", plat::file_mode::read).error(), expected) << size;
        std::string bytes;
        EXPECT_EQ(plat::read_whole_file("C:\\big.dat", bytes).error, expected) << size;
        // After a refusal the string must still be empty.
        EXPECT_EQ(bytes.size(), expected == file_error::none ? size : 0u);
        EXPECT_TRUE(plat::open_file("C:\\big.dat", plat::file_mode::append_text))
            << "a large file may still be written";
    }
}

INSTANTIATE_TEST_SUITE_P(Resolution, Confinement, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Walk" : "Openat2"; });

} // namespace
