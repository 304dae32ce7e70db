/*
 * Checks the layer that lets names written with backslashes, drive letters and mixed letter case
 * work on a case-sensitive disk. DiskPath turns such a name into the spelling found on disk, and
 * the file, folder and search calls are tested with names that need the same translation. The
 * tests run in a temporary working folder and change it both through plat and through
 * std::filesystem, because remembered folder listings must notice either. The last test checks
 * that a FIFO and a device are refused.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {

// disk is the expected output, which is empty for a refused name.
struct PathCase {
    const char* name;
    bool ok;
    const char* disk;
};

TEST(DiskPath, MapsSystemNamesOntoTheDiskCaseInsensitively)
{
    TempWorkDir dir;
    TempWorkDir::Write("Graficos/Ingles/Campeon.JPG", "x");
    TempWorkDir::Write("save/partido.dat", "x");
    TempWorkDir::Write("dup/A.TXT", "x");
    TempWorkDir::Write("dup/a.txt", "x");
    // 0xC1 and 0xE1 are the capital and small accented A of Latin-1, so ignoring case has to reach
    // past ASCII.
    TempWorkDir::Write("Acentos/\xC1guila.dat", "x");

    // Folders found on disk take the disk's spelling, and a last part that is not there stays as
    // written. A drive prefix is dropped, so e:\SAVE is looked up in the working folder. A .. may
    // cancel a folder before it but not climb out: save\..\..\x goes one down and two up and is
    // refused. For dup\A.txt neither file matches exactly, and A.TXT wins because A is 0x41 and a
    // is 0x61.
    const PathCase cases[] = {
        {"graficos\\ingles\\campeon.jpg", true, "Graficos/Ingles/Campeon.JPG"},
        {"GRAFICOS/INGLES/nuevo.jpg", true, "Graficos/Ingles/nuevo.jpg"},
        {"C:actliga\\PREMI001.CPT", true, "actliga/PREMI001.CPT"},
        {"e:\\SAVE\\PARTIDO.DAT", true, "save/partido.dat"},
        {"dup\\a.txt", true, "dup/a.txt"},           // exact match first
        {"dup\\A.txt", true, "dup/A.TXT"},           // else the first in byte order
        {"acentos\\\xE1guila.dat", true, "Acentos/\xC1guila.dat"},
        {"save\\..\\save\\partido.dat", true, "save/partido.dat"},
        {".\\save\\\\partido.dat", true, "save/partido.dat"},
        {"..\\partido.dat", false, ""},
        {"save\\..\\..\\x", false, ""},
        {"C:..\\x", false, ""},
        {"/tmp/../etc/passwd", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(plat::DiskPath(c.name, out), c.ok) << c.name;
        EXPECT_EQ(out, c.disk) << c.name;
    }
}

TEST(DiskPath, AbsoluteAlternativeRootIsKept)
{
    TempWorkDir dir;
    TempWorkDir::Write("cd/DBDAT/X.QVX", "x");
    std::string out;
    ASSERT_TRUE(plat::DiskPath((dir.Path() + "/cd/dbdat\\x.qvx").c_str(), out));
    EXPECT_EQ(out, dir.Path() + "/cd/DBDAT/X.QVX");
}

TEST(FileSystem, AttributesTellFilesFromFolders)
{
    TempWorkDir dir;
    TempWorkDir::Write("Save/Actual/a.bin", "abc");
    EXPECT_TRUE(plat::FileExists("save\\actual\\A.BIN"));
    EXPECT_FALSE(plat::FileExists("save\\actual"));
    EXPECT_TRUE(plat::DirectoryExists("SAVE\\ACTUAL"));
    EXPECT_EQ(plat::GetFileAttributes("save\\nothing"), plat::kInvalidAttributes);
    // POSIX lets a folder be opened for reading, so the refusal must come from the layer itself.
    EXPECT_EQ(plat::OpenForReading("save"), plat::kInvalidFile);
}

TEST(FileSystem, ReadsAtPositionsAndMapsReadOnly)
{
    TempWorkDir dir;
    TempWorkDir::Write("data.bin", "0123456789");
    plat::FileHandle f = plat::OpenForReading("DATA.BIN");
    ASSERT_NE(f, plat::kInvalidFile);
    uint64_t size = 0;
    ASSERT_TRUE(plat::GetFileSize(f, size));
    EXPECT_EQ(size, 10u);
    char buf[8] = {};
    // Position 7 of 10 leaves 3 bytes, and that count is returned rather than an error.
    EXPECT_EQ(plat::ReadAt(f, 7, buf, 8), 3u);   // short at the end
    EXPECT_EQ(std::string(buf, 3), "789");
    const uint8_t* view = plat::MapReadOnly(f, 10);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view), 10), "0123456789");
    plat::Unmap(view, 10);
    // POSIX mmap rejects a length of zero, so a null view is the answer here and there is nothing
    // to unmap.
    EXPECT_EQ(plat::MapReadOnly(f, 0), nullptr);
    plat::CloseFile(f);
}

TEST(FileSystem, FoldersAreCreatedDeletedAndEntered)
{
    TempWorkDir dir;
    EXPECT_TRUE(plat::CreateDirectory("Save"));
    // A case-sensitive disk would accept a second folder SAVE; the layer has to see Save as the
    // same name.
    EXPECT_FALSE(plat::CreateDirectory("SAVE"));
    EXPECT_TRUE(plat::CreateDirectory("save\\Actual"));
    TempWorkDir::Write("Save/Actual/f.tmp", "x");
    EXPECT_FALSE(plat::RemoveDirectory("save\\actual"));   // not empty
    EXPECT_FALSE(plat::DeleteFile("save\\actual"));        // a folder
    EXPECT_TRUE(plat::DeleteFile("save\\actual\\F.TMP"));
    EXPECT_TRUE(plat::RemoveDirectory("save\\actual"));
    // Comes last, since relative names are looked up in the new folder from here on.
    EXPECT_TRUE(plat::SetCurrentDirectory("save"));
    EXPECT_EQ(plat::GetCurrentDirectory(), dir.Path() + "/Save");
}

TEST(FileSystem, NoDriveIsACdRom)
{
    char root[] = "A:\\";
    for (char c = 'A'; c <= 'Z'; ++c) {
        root[0] = c;
        EXPECT_NE(plat::GetDriveType(root), plat::DriveType::CdRom) << c;
    }
    EXPECT_EQ(plat::GetDriveType("c:\\"), plat::DriveType::Fixed);
}

TEST(MatchPattern, StarsAndQuestionMarksIgnoreCase)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.*", "noext", true},      {"*.*", ".", true},         {"EQ*.QVX", "eq99030.qvx", true},
        {"EQ*.QVX", "eq99030.qvy", false}, {"A*B", "AXBYB", true}, {"ba????.gif", "BA0030.GIF", true},
        {"ba????.gif", "BA030.GIF", false}, {"*", "", true},       {"?", "", false},
        {"j98*", "J9812345.bmp", true},  {"x", "xy", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::MatchPattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(FindFirst, ListsMatchesInNameOrderWithTheirKind)
{
    TempWorkDir dir;
    TempWorkDir::Write("Goles/b.dat", "12");
    TempWorkDir::Write("Goles/A.dat", "1");
    TempWorkDir::Write("Goles/c.txt", "1");
    TempWorkDir::Write("Goles/Sub/x.dat", "1");

    std::vector<std::string> names;
    std::vector<uint32_t> attrs;
    plat::FindData d;
    plat::FindHandle h = plat::FindFirst("goles\\*.*", d);
    ASSERT_NE(h, plat::kInvalidFind);
    do {
        names.push_back(d.name);
        attrs.push_back(d.attributes);
    } while (plat::FindNext(h, d));
    plat::FindClose(h);
    // The order ignores case: by plain bytes Sub would come before b.dat.
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A.dat", "b.dat", "c.txt", "Sub"}));
    EXPECT_EQ(attrs[5], plat::kAttrDirectory);

    h = plat::FindFirst("GOLES\\?.DAT", d);
    ASSERT_NE(h, plat::kInvalidFind);
    EXPECT_EQ(d.name, "A.dat");
    ASSERT_TRUE(plat::FindNext(h, d));
    EXPECT_EQ(d.name, "b.dat");
    EXPECT_EQ(d.size, 2u);
    EXPECT_FALSE(plat::FindNext(h, d));
    plat::FindClose(h);

    // No match and no such folder give the same invalid handle, so there is no search to close.
    EXPECT_EQ(plat::FindFirst("goles\\*.bmp", d), plat::kInvalidFind);
    EXPECT_EQ(plat::FindFirst("nada\\*.*", d), plat::kInvalidFind);
}

} // namespace

namespace {

TEST(DiskPath, SettledFolderListingFollowsLaterChanges)
{
    TempWorkDir dir;
    TempWorkDir::Write("Old/A.TXT", "a");
    // The folder's time is set a day back after the write, which would have renewed it, so the
    // listing looks settled when DiskPath first reads it.
    auto aged = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time("Old", aged);
    std::string out;
    ASSERT_TRUE(plat::DiskPath("old\\a.txt", out));
    EXPECT_EQ(out, "Old/A.TXT");
    TempWorkDir::Write("Old/B.TXT", "b");
    // This rename bypasses plat, so the listing can learn of it only from the disk.
    std::filesystem::rename("Old/A.TXT", "Old/C.TXT");
    ASSERT_TRUE(plat::DiskPath("old\\b.txt", out));
    EXPECT_EQ(out, "Old/B.TXT");
    ASSERT_TRUE(plat::DiskPath("old\\a.txt", out));
    EXPECT_EQ(out, "Old/a.txt");   // gone: kept as written
}

} // namespace

namespace {

// A folder being written to keeps its listing: changes made right after it
// was listed, by this process or through other means, are in the next answer.
TEST(DiskPath, ListingFollowsChangesMadeRightAfterIt)
{
    TempWorkDir dir;
    ASSERT_TRUE(plat::CreateDirectory("Fresh"));
    std::string out;
    // Asking while the folder is empty gives the layer a chance to remember a listing without the
    // file, which the next answer must not use.
    ASSERT_TRUE(plat::DiskPath("fresh\\a.txt", out));
    EXPECT_EQ(out, "Fresh/a.txt");   // not there yet: kept as written
    TempWorkDir::Write("Fresh/A.TXT", "a");
    ASSERT_TRUE(plat::DiskPath("fresh\\a.txt", out));
    EXPECT_EQ(out, "Fresh/A.TXT");
    // Only the case changes, so a stale listing would still find a match but return the old
    // spelling.
    std::filesystem::rename("Fresh/A.TXT", "Fresh/a.Txt");
    ASSERT_TRUE(plat::DiskPath("FRESH\\A.TXT", out));
    EXPECT_EQ(out, "Fresh/a.Txt");
    FILE* made = plat::OpenStream("fresh\\B.txt", "wb");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    ASSERT_TRUE(plat::DiskPath("FRESH\\b.TXT", out));
    EXPECT_EQ(out, "Fresh/B.txt");
    std::filesystem::remove("Fresh/B.txt");
    ASSERT_TRUE(plat::DiskPath("FRESH\\b.TXT", out));
    EXPECT_EQ(out, "Fresh/b.TXT");   // gone: kept as written
    ASSERT_TRUE(plat::CreateDirectory("fresh\\Inner"));
    TempWorkDir::Write("Fresh/Inner/C.dat", "c");
    ASSERT_TRUE(plat::DiskPath("fresh\\inner\\c.DAT", out));
    EXPECT_EQ(out, "Fresh/Inner/C.dat");
}

} // namespace

namespace {

// Files written one after another into a folder: the folder is read from
// the disk once, not for every file (the sample world writes thousands).
TEST(DiskPath, AFolderWrittenToIsReadOnce)
{
    TempWorkDir dir;
    ASSERT_TRUE(plat::CreateDirectory("Many"));
    const uint64_t before = plat::FolderListings();
    for (int i = 0; i < 40; ++i) {
        // The name says many where the disk has Many, so resolving it needs a listing; one per
        // file would count 40, against the 2 allowed below.
        FILE* made = plat::OpenStream(("many\\File" + std::to_string(i) + ".dat").c_str(), "wb");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
    }
    std::string out;
    ASSERT_TRUE(plat::DiskPath("MANY\\FILE39.DAT", out));
    EXPECT_EQ(out, "Many/File39.dat");
    EXPECT_LE(plat::FolderListings() - before, 2u);
}

} // namespace

// A FIFO or a device where the game looks for a file (a settings file, a
// picture) is refused at once, never waited on, and not called missing. A
// wait would end the test program by the alarm instead of hanging it.
TEST(FileSystem, AFifoOrADeviceInAFilesPlaceIsRefusedAtOnce)
{
    TempWorkDir dir;
    ASSERT_EQ(mkfifo("pipe.ini", 0644), 0);
    // Earlier lookups may have left names in the list, which must be empty at the end.
    plat::ClearMissingFiles();
    alarm(10);
    for (const char* name : {"pipe.ini", "/dev/zero"}) {
        EXPECT_EQ(plat::OpenForReading(name), plat::kInvalidFile) << name;
        EXPECT_EQ(plat::OpenStream(name, "rb"), nullptr) << name;
        plat::CFile file;
        plat::CFileException error;
        EXPECT_FALSE(file.Open(name, plat::CFile::modeRead, &error)) << name;
        // Opening a FIFO for writing normally waits for a reader, just as reading waits for a
        // writer, so both directions are tried.
        EXPECT_FALSE(file.Open(name, plat::CFile::modeWrite, &error)) << name;
    }
    // Cancels the pending alarm, which would otherwise end a later test in the same process.
    alarm(0);
    EXPECT_TRUE(plat::MissingFiles().empty());
}
