#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dos/detail/drive_table.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/raster/cp866.h"

namespace fs = std::filesystem;

namespace {

// C: and D: on two fresh host directories; C: holds work/Sub, Данные and a file.
class Drives : public ::testing::Test {
  protected:
    void SetUp() override {
        base = fs::path(::testing::TempDir()) / ("drives_" + std::to_string(::getpid()));
        fs::remove_all(base);
        c = (base / "c").string();
        d = (base / "d").string();
        fs::create_directories(base / "c" / "work" / "Sub");
        fs::create_directories(base / "c" / "Данные");
        fs::create_directories(base / "d");
        // Only the spelling of the name matters, so the file stays empty.
        std::FILE* f = std::fopen((base / "c" / "work" / "Keys.DAT").c_str(), "w");
        std::fclose(f);
        map({{'C', c}, {'D', d}});
    }
    void TearDown() override {
        // An empty list leaves each root empty, so no drive points at the directory removed next.
        map({});
        fs::remove_all(base);
    }
    // Letters must be capitals, as the index is the distance from 'A': 'C' gives 2 and 'D' gives
    // 3.
    void map(std::initializer_list<std::pair<char, std::string>> drives) {
        std::string roots[plat::detail::drive_count];
        for (auto& [letter, dir] : drives)
            roots[letter - 'A'] = dir;
        plat::detail::map_drives(roots);
    }
    // Drive 0 asks for the current drive. "failed" cannot be mistaken for an answer, which starts
    // with a drive letter.
    std::string cwd() {
        std::string out;
        return plat::current_directory(0, out) ? out : "failed";
    }
    fs::path base;
    std::string c, d;
};

TEST_F(Drives, DosPathsTranslateInsideTheirDrive) {
    struct translation {
        const char* current; // current directory of C: before the path is taken
        std::string path;
        std::string host; // relative to the C: root; "D:" prefix for D:'s root; empty: fails
    };
    // Existing names take the host's spelling and a new last name keeps the one given:
    // work\SUB\new.TXT becomes /work/Sub/new.TXT. A .. at the root stays there, so
    // C:\WORK\..\..\..\work is /work. A drive letter alone means that drive's current directory.
    const translation cases[] = {
        {"C:\\", "C:\\", ""},
        {"C:\\", "C:\\WORK", "/work"},
        {"C:\\", "c:\\work\\", "/work"},
        {"C:\\", "work\\SUB\\new.TXT", "/work/Sub/new.TXT"},
        {"C:\\", "WORK\\keys.dat", "/work/Keys.DAT"},
        {"C:\\", "\\work\\.\\sub", "/work/Sub"},
        {"C:\\", "..", ""},
        {"C:\\", "..\\..", ""},
        {"C:\\", "C:\\WORK\\..\\..\\..\\work", "/work"},
        {"C:\\WORK", "sub", "/work/Sub"},
        {"C:\\WORK", "..\\work", "/work"},
        {"C:\\WORK", "\\", ""},
        {"C:\\WORK", "C:", "/work"},
        {"C:\\", "D:file", "D:/file"},
        {"C:\\", "d:\\", "D:"},
        {"C:\\", "ДАННЫЕ"_cp.c_str(), "/Данные"},
        {"C:\\", "данные\\x"_cp.c_str(), "/Данные/x"},
    };
    for (const auto& t : cases) {
        // Set anew for each row, so no row depends on the one before it.
        ASSERT_TRUE(plat::change_directory(t.current)) << t.current;
        // "D:/file" becomes d + "/file" and "D:" becomes d itself. Anything else is added to c, so
        // an empty host means the root of C:.
        std::string expected = t.host.starts_with("D:") ? d + t.host.substr(2) : c + t.host;
        EXPECT_EQ(plat::host_path(t.path), expected)
            << "current " << t.current << ", path " << t.path;
    }
    EXPECT_EQ(plat::host_path("E:\\x"), "") << "an unmapped drive";
    EXPECT_EQ(plat::host_path(""), "");
    EXPECT_EQ(plat::host_path("/tmp/Some/..\\Path"), "/tmp/Some/../Path")
        << "a host path as it is, with the backslashes of a join as slashes";
}

TEST_F(Drives, CurrentDirectoryAndDrive) {
    // Drives count from 1 here: 3 is C: and 4 is D:.
    EXPECT_EQ(plat::current_drive(), 3);
    EXPECT_EQ(cwd(), "C:\\");
    EXPECT_TRUE(plat::change_directory("work\\sub"));
    // The answer is in capitals although the host directories are work and Sub.
    EXPECT_EQ(cwd(), "C:\\WORK\\SUB");
    EXPECT_FALSE(plat::change_directory("C:\\missing"));
    EXPECT_FALSE(plat::change_directory("C:\\work\\keys.dat")) << "a file is no directory";
    EXPECT_FALSE(plat::change_directory("E:\\"));
    // The three refused changes have left the directory as it was.
    EXPECT_EQ(cwd(), "C:\\WORK\\SUB");

    EXPECT_TRUE(plat::change_directory("D:\\"));
    EXPECT_EQ(plat::current_drive(), 3) << "changing D:'s directory keeps the drive";
    EXPECT_TRUE(plat::change_drive(4));
    EXPECT_EQ(cwd(), "D:\\");
    std::string c_dir;
    // Asked by number while D: is current.
    EXPECT_TRUE(plat::current_directory(3, c_dir));
    EXPECT_EQ(c_dir, "C:\\WORK\\SUB") << "each drive keeps its own directory";
    EXPECT_FALSE(plat::change_drive(5));
    EXPECT_FALSE(plat::current_directory(5, c_dir));
    EXPECT_EQ(plat::current_drive(), 4);
}

TEST_F(Drives, CurrentDirectoryOfSixtyCharactersAtMost) {
    // "C:\" and a 57-character name make 60; one more character makes 61.
    for (int length : {57, 58}) {
        std::string name(std::size_t(length), 'n');
        fs::create_directories(fs::path(c) / name);
        ASSERT_TRUE(plat::change_directory("C:\\" + name));
        std::string out;
        // Both directories can be entered; only asking for the longer one fails.
        EXPECT_EQ(plat::current_directory(3, out), length == 57) << "length " << length + 3;
        if (length == 57) {
            EXPECT_EQ(out.size(), 60u);
        }
    }
}

TEST_F(Drives, MakeDirectoryOneLevel) {
    EXPECT_TRUE(plat::make_directory("C:\\newdir"));
    EXPECT_TRUE(fs::is_directory(fs::path(c) / "newdir"));
    // The existing newdir is found whatever the case, so no second directory differing only in
    // case appears.
    EXPECT_FALSE(plat::make_directory("c:\\NEWDIR")) << "it exists";
    EXPECT_FALSE(plat::make_directory("C:\\a\\b")) << "no parent";
    EXPECT_FALSE(plat::make_directory("Z:\\x"));
    EXPECT_FALSE(plat::make_directory("C:\\"));
}

TEST_F(Drives, EquipmentWordAndDisketteProbe) {
    // The word is 0x0001 with A: alone. With B: mapped it is 0x0041, that is 0x0040 more, whether
    // or not A: is mapped too.
    struct machine {
        bool a, b;
        std::uint16_t word;
    };
    for (auto m : {machine{false, false, 0x0000}, machine{true, false, 0x0001},
                   machine{true, true, 0x0041}, machine{false, true, 0x0041}}) {
        std::string roots[plat::detail::drive_count];
        roots[2] = c;
        // This directory is not created: the drive still counts in the equipment word, but the
        // probe must fail.
        if (m.a) roots[0] = (base / "a").string();
        if (m.b) roots[1] = d;
        plat::detail::map_drives(roots);
        EXPECT_EQ(plat::equipment_word(), m.word) << "A: " << m.a << ", B: " << m.b;
        EXPECT_NE(plat::probe_diskette(0), 0) << "A:'s directory does not exist";
        // A probe result of 0 means the diskette is there; B: has the existing directory d
        // whenever it is mapped.
        EXPECT_EQ(plat::probe_diskette(1) == 0, m.b);
    }
    // Probes count from 0, so 2 is C:, which is mapped but is no diskette drive.
    EXPECT_NE(plat::probe_diskette(2), 0);
}

TEST_F(Drives, HandedOnThroughTheEnvironment) {
    ASSERT_TRUE(plat::change_directory("C:\\work\\sub"));
    ASSERT_TRUE(plat::change_drive(4));
    auto entries = plat::detail::drive_environment();
    // Looks an entry up by its whole text, so the order of the list does not matter.
    auto has = [&](const std::string& entry) {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    };
    EXPECT_TRUE(has("LAB_DRIVE_C=" + c));
    EXPECT_TRUE(has("LAB_DRIVE_D=" + d));
    // The directory is relative to the drive's root, with slashes and the host's spelling, though
    // it was entered as work\sub.
    EXPECT_TRUE(has("LAB_CURDIR_C=work/Sub"));
    EXPECT_TRUE(has("LAB_CURDIR_D="));
    EXPECT_TRUE(has("LAB_CURRENT_DRIVE=D"));
    // Two roots, two directories and the current drive; anything beyond these five would be an
    // unexpected entry.
    EXPECT_EQ(entries.size(), 5u);
}

} // namespace
