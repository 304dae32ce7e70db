/*
 * Exercises Tmx_FileManager against real files in a temporary folder: building packs, looking
 * names up on disk and in packs, and reporting damaged ones. Most tests write files or call
 * BuildPack, then ask a fresh manager for names through Lend, which turns the answer into a
 * string. RawPack writes directories byte by byte where the builder's output would be too well
 * formed. The manager remembers what it has read, so the order of writes and lookups within a test
 * matters, and GetStats shows whether a lookup touched the disk again. The lists of missing and
 * damaged files outlive a manager and are cleared by the tests that check them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/FileManager.h"
#include "pxlkit/core/Pack.h"
#include "support/TempDir.h"

namespace {

// The bytes a manager lends for a name, or "<none>".
std::string Lend(Tmx_FileManager& m, const char* name)
{
    uint32_t size = 0;
    Tmx_MemHandle* h = m.GetFilePtrEx(name, &size);
    if (!h)
        return "<none>";
    std::string s(reinterpret_cast<const char*>(h->data), size);
    m.FreeFilePtr(h);
    return s;
}

// Builds `pack` from the files given (relative paths inside the pack's folder),
// with the pack's own name as prefix, through the library's builder.
void BuildPack(const std::string& pack, const std::vector<std::pair<std::string, std::string>>& files,
               bool compress = false, bool scramble = false)
{
    // Gives each call its own source folder, so two packs built in one test cannot mix their
    // files.
    static int serial = 0;
    std::string src = "pack-src-" + std::to_string(serial++);
    for (const auto& [name, bytes] : files)
        TempWorkDir::Write(src + "/" + name, bytes);
    // Without a backslash find_last_of returns npos, and npos + 1 wraps to 0, leaving packDir
    // empty. For "base\\a.PAK" it becomes "base/", which is created first.
    std::string packDir = pack.substr(0, pack.find_last_of('\\') + 1);
    std::replace(packDir.begin(), packDir.end(), '\\', '/');
    if (!packDir.empty())
        std::filesystem::create_directories(packDir);
    Tmx_FileManager builder;
    // A failed ASSERT leaves only this helper, not the calling test. The one scramble flag drives
    // two arguments, so BuildPack scrambles both data and names or neither.
    ASSERT_TRUE(builder.PakFile(pack.c_str(), src.c_str(), true, compress, scramble, scramble, false));
    std::filesystem::remove_all(src);
}

// A pack written byte by byte, for directories the builder never makes.
struct RawEntry {
    // The offset counts from the start of the pack; stored is the length in the pack and size the
    // length after inflating. They are equal in an uncompressed pack.
    uint32_t offset, stored, size;
    std::string name;
};
std::string RawPack(uint32_t flags, const std::vector<RawEntry>& entries, const std::string& tail, int count = -1)
{
    auto u32 = [](std::string& s, uint32_t v) {
        // Writes the low byte first, whatever the byte order of the host.
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>(v >> (8 * i));
    };
    std::string s = "PAK_";
    u32(s, 256);
    u32(s, flags);
    // A negative count means the true number of entries; another value lets the header lie about
    // it.
    u32(s, count < 0 ? static_cast<uint32_t>(entries.size()) : static_cast<uint32_t>(count));
    for (const auto& e : entries) {
        u32(s, e.offset);
        u32(s, e.stored);
        u32(s, e.size);
        s += e.name;
        // Names are padded with NULs: the 7 letters of "D\\X.BIN" take 8 bytes. With the 16-byte
        // header and 12 bytes of numbers, a one-entry directory ends at 16 + 12 + 8 = 36, a
        // two-entry one at 56. The offsets in the tests below rely on this.
        s.append(pak::PaddedNameLength(e.name.size()) - e.name.size(), '\0');
    }
    return s + tail;
}

TEST(PackBuilder, EntriesReadBackRawDeflatedAndScrambled)
{
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += static_cast<char>('a' + (i * 7 + i / 13) % 26);
    // Covers a large entry, a subfolder with a byte above 0x7F, a length that is no multiple of 4,
    // and an empty entry. The literal is split after \xF1 because the following "a" would
    // otherwise be read as another hex digit.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"eq99030.qvx", big}, {"textos/paises.30", "Espa\xF1" "a"}, {"odd.bin", "12345"}, {"empty.txt", ""}};
    const struct {
        bool compress, scramble;
    } modes[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& mode : modes) {
        TempWorkDir dir;
        BuildPack("dbdat.PAK", files, mode.compress, mode.scramble);
        Tmx_FileManager m;
        EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), big) << mode.compress << mode.scramble;
        EXPECT_EQ(Lend(m, "DBDAT\\TEXTOS\\PAISES.30"), "Espa\xF1" "a") << mode.compress << mode.scramble;
        EXPECT_EQ(Lend(m, "dbdat\\odd.bin"), "12345") << mode.compress << mode.scramble;
        EXPECT_EQ(Lend(m, "dbdat\\empty.txt"), "") << mode.compress << mode.scramble;
        EXPECT_EQ(Lend(m, "dbdat\\nothing.bin"), "<none>");
        // Compression changes the stored bytes, so searching the pack for plain text tells
        // something only without it.
        if (!mode.compress) {
            std::string raw = TempWorkDir::Read("dbdat.PAK");
            EXPECT_NE(raw.find(mode.scramble ? "" : "DBDAT\\eq99030.qvx"), std::string::npos);
            EXPECT_EQ(raw.find("12345") != std::string::npos, !mode.scramble);
            if (mode.scramble) {
                // The public scramblers are the ones the pack is written with.
                std::string data = "12345", name = "DBDAT\\odd.bin";
                // Cript works in place. This overload takes a length and a key for data; the next
                // one takes only a NUL-terminated name. The strings then hold what the pack should
                // contain.
                Tmx_FileManager::Cript(reinterpret_cast<uint8_t*>(data.data()), 5, pak::kDataKey);
                Tmx_FileManager::Cript(name.data());
                EXPECT_NE(raw.find(data), std::string::npos);
                EXPECT_NE(raw.find(name), std::string::npos);
            }
        }
    }
}

TEST(PackBuilder, DirectoryEndsExactlyAtTheFirstEntry)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"a.x", "1"}, {"bb.x", "22"}, {"ccc.x", "333"}, {"dddd.x", "4444"}, {"e.x", "55555"}});
    std::string raw = TempWorkDir::Read("dbdat.PAK");
    ASSERT_EQ(raw.substr(0, 4), "PAK_");
    // The casts to uint8_t keep bytes above 0x7F from being sign-extended, and the top byte is
    // widened to uint32_t before the shift so that it cannot overflow an int.
    auto u32 = [&](size_t at) {
        return uint8_t(raw[at]) | uint8_t(raw[at + 1]) << 8 | uint8_t(raw[at + 2]) << 16 | uint32_t(uint8_t(raw[at + 3])) << 24;
    };
    EXPECT_EQ(u32(4), 256u);
    uint32_t count = u32(12);
    ASSERT_EQ(count, 5u);
    size_t pos = 16;
    uint32_t firstData = 0xFFFFFFFF;
    // In descending order the names are e, dddd, ccc, bb, a. Starting at ccc and stepping
    // alternately to either side gives ccc, dddd, bb, e, a.
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t offset = u32(pos);
        EXPECT_EQ(offset % 4, 0u);
        firstData = std::min(firstData, offset);
        // Stops at the first NUL, so the padding is left out; pos then moves on by the padded
        // length to the next entry.
        std::string name(raw.c_str() + pos + 12);
        names.push_back(name);
        pos += 12 + pak::PaddedNameLength(name.size());
    }
    EXPECT_EQ(firstData, pos);
    // Byte 16 is where the first directory entry starts, so this reads that entry's offset.
    EXPECT_EQ(u32(16), pos);   // the first entry written is the first one stored
    // Middle-out order of the list, which is kept in descending name order.
    EXPECT_EQ(names, (std::vector<std::string>{"DBDAT\\ccc.x", "DBDAT\\dddd.x", "DBDAT\\bb.x", "DBDAT\\e.x", "DBDAT\\a.x"}));
    EXPECT_EQ(raw.size() % 4, 0u);
}

TEST(FileManager, LooseFileWinsOverPackEntryAlsoAfterThePackWasRead)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"eq99030.qvx", "from pack"}, {"other.qvx", "other"}});
    Tmx_FileManager m;
    // Looking up another entry first puts the pack's directory in memory; the loose file written
    // afterwards must still be noticed, and its removal too.
    EXPECT_EQ(Lend(m, "dbdat\\other.qvx"), "other");   // the pack is now read
    EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), "from pack");
    TempWorkDir::Write("DBDAT/EQ99030.QVX", "loose");
    EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), "loose");
    std::filesystem::remove("DBDAT/EQ99030.QVX");
    EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), "from pack");
}

TEST(FileManager, EntryNamesKeepBackslashesAndIgnoreCase)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"EQ99030.QVX", "teams"}});
    Tmx_FileManager m;
    EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), "teams");
    uint64_t reads = m.GetStats().packReads;
    // A forward slash is not turned into a backslash for the comparison with entry names, so the
    // lookup fails although the right pack is consulted.
    EXPECT_FALSE(m.ExistFile("dbdat/eq99030.qvx"));   // reads the same pack, finds no such entry
    EXPECT_EQ(m.GetStats().packReads, reads);
    EXPECT_TRUE(m.ExistFile("DbDat\\Eq99030.Qvx"));
    m.SetExtraPath(nullptr, 0);   // a cleared base path is the current directory
    EXPECT_TRUE(m.ExistFile("dbdat\\EQ99030.qvx"));
}

TEST(FileManager, SearchOrderRunsThroughDiskAndPacksOfBothRoots)
{
    // One bit per place, so a case is the sum of the places that hold the file.
    enum Source { BaseDisk = 1, BaseA = 2, AltA = 4, BaseAB = 8, AltAB = 16, AltDisk = 32, BaseAEmpty = 64 };
    // The first six rows drop the winner of the row before, which spells out the search order. The
    // alternative disk comes last as long as no base pack is found. If base\\a.PAK exists but
    // lacks the name, the search restarts under alt, and there the disk is tried before a.PAK.
    const struct {
        int present;
        const char* expected;
    } cases[] = {
        {BaseDisk | BaseA | AltA | BaseAB | AltAB | AltDisk, "base disk"},
        {BaseA | AltA | BaseAB | AltAB | AltDisk, "base a.PAK"},
        {AltA | BaseAB | AltAB | AltDisk, "alt a.PAK"},
        {BaseAB | AltAB | AltDisk, "base a\\b.PAK"},
        {AltAB | AltDisk, "alt a\\b.PAK"},
        {AltDisk, "alt disk"},
        {BaseAEmpty | AltA, "alt a.PAK"},            // the base pack lacks it: searched again under alt
        {BaseAEmpty | AltDisk | AltA, "alt disk"},   // ... where the disk comes first
        {0, "<none>"},
    };
    for (const auto& c : cases) {
        TempWorkDir dir;
        std::filesystem::create_directories("base");
        std::filesystem::create_directories("alt");
        if (c.present & BaseDisk)
            TempWorkDir::Write("base/a/b/c.x", "base disk");
        if (c.present & AltDisk)
            TempWorkDir::Write("alt/a/b/c.x", "alt disk");
        if (c.present & BaseA)
            BuildPack("base\\a.PAK", {{"b/c.x", "base a.PAK"}});
        if (c.present & BaseAEmpty)
            BuildPack("base\\a.PAK", {{"b/other.x", "-"}});
        if (c.present & AltA)
            BuildPack("alt\\a.PAK", {{"b/c.x", "alt a.PAK"}});
        if (c.present & BaseAB)
            BuildPack("base\\a\\b.PAK", {{"c.x", "base a\\b.PAK"}});
        if (c.present & AltAB)
            BuildPack("alt\\a\\b.PAK", {{"c.x", "alt a\\b.PAK"}});
        Tmx_FileManager m;
        // Slot 0 is the base root and slot 1 the alternative; both are given with their trailing
        // backslash.
        m.SetExtraPath("base\\", 0);
        m.SetExtraPath("alt\\", 1);
        EXPECT_EQ(Lend(m, "a\\b\\c.x"), c.expected) << c.present;
        // The second lookup runs with the packs already known and must not change the winner.
        EXPECT_EQ(Lend(m, "a\\b\\c.x"), c.expected) << "again " << c.present;
    }
}

TEST(FileManager, PackFoundNowhereIsNotLookedForAgain)
{
    TempWorkDir dir;
    Tmx_FileManager m;
    m.SetExtraPath("alt\\", 1);
    EXPECT_FALSE(m.ExistFile("x\\y\\z.dat"));
    uint64_t first = m.GetStats().diskTests;
    EXPECT_EQ(first, 2u + 4u);   // the name under each root; x.PAK and x\y.PAK under each root
    // The pack now exists, but the manager remembers that it found none and does not look again.
    // The name itself is still tested, so a loose file would be seen.
    BuildPack("x.PAK", {{"y/z.dat", "late"}});
    EXPECT_FALSE(m.ExistFile("x\\y\\z.dat"));
    EXPECT_EQ(m.GetStats().diskTests - first, 2u);   // only the name itself, under each root
}

TEST(FileManager, KnownNamesRereadNoPackAndSearchNoFolder)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"eq99030.qvx", "teams"}});
    TempWorkDir::Write("Graficos/Fondo.BMP", "picture");
    Tmx_FileManager m;
    EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), "teams");
    EXPECT_EQ(Lend(m, "graficos\\fondo.bmp"), "picture");
    Tmx_FileManager::Stats before = m.GetStats();
    EXPECT_EQ(Lend(m, "dbdat\\eq99030.qvx"), "teams");
    EXPECT_EQ(m.GetStats().diskTests - before.diskTests, 1u);   // so that a loose file would still win
    // The spelling differs from both the file on disk and the first request, yet the count rises
    // by one test only: the real path was remembered.
    EXPECT_EQ(Lend(m, "GRAFICOS\\FONDO.BMP"), "picture");
    EXPECT_EQ(m.GetStats().diskTests - before.diskTests, 2u);
    EXPECT_EQ(m.GetStats().packReads, before.packReads);
}

TEST(FileManager, FirstOfTwoEntriesWithOneNameWins)
{
    TempWorkDir dir;
    // The directory is 16 + 2 * 20 = 56 bytes. "first" with three NULs fills 8 bytes, so the
    // second entry starts at 64. The explicit length 14 keeps the string from ending at the first
    // NUL.
    uint32_t data = 16 + 2 * (12 + 8);
    TempWorkDir::Write("d.PAK", RawPack(0, {{data, 5, 5, "D\\X.BIN"}, {data + 8, 6, 6, "D\\x.bin"}}, std::string("first\0\0\0second", 14)));
    Tmx_FileManager m;
    EXPECT_EQ(Lend(m, "d\\x.bin"), "first");
}

TEST(FileManager, DamagedPacksFailCleanly)
{
    // Bytes of 0xFF cannot begin a valid deflate stream, raw or with a zlib header.
    std::string compressedJunk = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
    // Several rows aim at 32-bit overflow: 0x40000000 entries of 12 bytes come to 0x300000000,
    // whose low 32 bits are 0, and 0xFFFFFFF0 + 0x20 wraps to 0x10. Eight deflated bytes can give
    // only a few thousand bytes, so 0x7FFFFFFF can be refused before memory is asked for.
    const struct {
        const char* what;
        std::string bytes;
        // True where the directory itself is sound and only the entry's data is bad; listing the
        // pack then succeeds.
        bool directoryValid = false;
    } cases[] = {
        {"short header", std::string("PAK_\0\1\0\0", 8)},
        {"wrong magic", RawPack(0, {{36, 1, 1, "D\\X.BIN"}}, "z").replace(0, 4, "KAP_")},
        {"count beyond the data", RawPack(0, {{36, 1, 1, "D\\X.BIN"}}, "z", 1000)},
        {"count makes the directory wrap", RawPack(0, {{36, 1, 1, "D\\X.BIN"}}, "z", 0x40000000)},
        {"first offset beyond the file", RawPack(0, {{5000, 1, 1, "D\\X.BIN"}}, "z")},
        {"first offset inside the header", RawPack(0, {{8, 1, 1, "D\\X.BIN"}}, "z")},
        {"entry beyond the file", RawPack(0, {{56, 1, 1, "D\\A.BIN"}, {60, 500, 500, "D\\X.BIN"}}, "zzzz")},
        {"entry offset wraps", RawPack(0, {{56, 1, 1, "D\\A.BIN"}, {0xFFFFFFF0u, 0x20, 0x20, "D\\X.BIN"}}, "zzzz")},
        {"name without terminator", std::string("PAK_\0\1\0\0\0\0\0\0\1\0\0\0\x20\0\0\0\1\0\0\0\1\0\0\0D\\X.", 32)},
        {"raw sizes disagree", RawPack(0, {{36, 1, 9, "D\\X.BIN"}}, "z")},
        {"inflated size no stream could give", RawPack(pak::kCompressed, {{36, 8, 0x7FFFFFFF, "D\\X.BIN"}}, compressedJunk)},
        {"stream does not inflate", RawPack(pak::kCompressed, {{36, 8, 16, "D\\X.BIN"}}, compressedJunk), true},
    };
    for (const auto& c : cases) {
        TempWorkDir dir;
        TempWorkDir::Write("d.PAK", c.bytes);
        // Both lists are shared by all managers, so entries left by the previous case would spoil
        // the comparison.
        plat::ClearMissingFiles();
        plat::ClearDamagedFiles();
        Tmx_FileManager m;
        EXPECT_EQ(Lend(m, "d\\x.bin"), "<none>") << c.what;
        // Asks for the same entry a second time, through a reader; the pack must still be listed
        // as damaged only once.
        CMvReadBinaryFile r(&m);
        EXPECT_FALSE(r.OpenEx("d\\x.bin", kMvDefaultRead)) << c.what;
        // The run log names the pack as damaged, once, and no entry of it as missing.
        EXPECT_EQ(plat::DamagedFiles(), std::vector<std::string>{"d.PAK"}) << c.what;
        EXPECT_EQ(plat::MissingFiles(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(m.UnPakFile("d.PAK", "", false, false) != 0, c.directoryValid) << c.what;
    }
    plat::ClearDamagedFiles();
}

// A pack emptied or cut is damaged, not missing: named once, by its path on
// the disk, and none of the names looked for in it called missing; so is one
// cut after its directory was read, when an entry past the cut is asked for.
// A name a whole pack never held is missing.
TEST(FileManager, ACutPackIsDamagedNotMissing)
{
    TempWorkDir dir;
    BuildPack("d.PAK", {{"a.bin", std::string(300, 'a')}, {"x.bin", std::string(5000, 'x')}});
    const std::string whole = TempWorkDir::Read("d.PAK");
    ASSERT_GT(whole.size(), 5300u);
    // At half length at least one entry reaches past the end of the file. The pack is then refused
    // as a whole, so neither name is lent.
    for (const size_t size : {size_t{0}, whole.size() / 2}) {
        TempWorkDir::Write("d.PAK", whole.substr(0, size));
        plat::ClearMissingFiles();
        plat::ClearDamagedFiles();
        Tmx_FileManager m;
        EXPECT_EQ(Lend(m, "d\\a.bin"), "<none>") << size;
        EXPECT_EQ(Lend(m, "d\\x.bin"), "<none>") << size;
        EXPECT_EQ(plat::DamagedFiles(), std::vector<std::string>{"d.PAK"}) << size;
        EXPECT_EQ(plat::MissingFiles(), std::vector<std::string>{}) << size;
    }
    TempWorkDir::Write("d.PAK", whole);
    plat::ClearMissingFiles();
    plat::ClearDamagedFiles();
    Tmx_FileManager m;
    EXPECT_EQ(Lend(m, "d\\a.bin"), std::string(300, 'a'));
    EXPECT_EQ(Lend(m, "d\\nothing.bin"), "<none>");
    EXPECT_EQ(plat::MissingFiles(), std::vector<std::string>{"d\\nothing.bin"});
    EXPECT_EQ(plat::DamagedFiles(), std::vector<std::string>{});
    // The directory is already in memory by now. The 100 bytes cut off belong to x.bin, so the
    // damage shows only when that entry is read.
    std::filesystem::resize_file("d.PAK", whole.size() - 100);
    EXPECT_EQ(Lend(m, "d\\x.bin"), "<none>");
    EXPECT_EQ(Lend(m, "d\\x.bin"), "<none>");
    EXPECT_EQ(plat::DamagedFiles(), std::vector<std::string>{"d.PAK"});
    EXPECT_EQ(plat::MissingFiles(), std::vector<std::string>{"d\\nothing.bin"});
    plat::ClearMissingFiles();
    plat::ClearDamagedFiles();
}

TEST(FileManager, ReaderBorrowsPackEntriesFromItsManager)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"textos/paises.30", "countries"}}, true);
    Tmx_FileManager m;
    // Both readers hold the same entry at the same time, so closing one must not release the bytes
    // the other still points to.
    CMvReadBinaryFile a(&m);
    CMvReadBinaryFile b(&m);
    ASSERT_TRUE(a.OpenEx("dbdat\\textos\\paises.30", kMvDefaultRead));
    ASSERT_TRUE(b.OpenEx("dbdat\\textos\\paises.30", kMvDefaultRead));
    EXPECT_EQ(a.manager, &m);
    a.Close();   // the second lending stays valid
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.start), b.size), "countries");
}

TEST(FileManager, EnumerationListsDiskFirstThenPackEntriesOnce)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"eq99030.qvx", "1"}, {"eq99040.qvx", "2"}, {"eq98000.qvx", "3"}, {"est99030.qvx", "4"},
                            {"jug99030.qvx", "5"}});
    // This name is on disk and in the pack; it is listed once, from the disk.
    TempWorkDir::Write("dbdat/EQ99040.QVX", "loose");
    TempWorkDir::Write("dbdat/eq99999.qvx", "loose only");
    Tmx_FileManager m;
    std::vector<std::string> names;
    char name[256];
    for (bool more = m.FindFirst("dbdat", "eq*.qvx", name); more; more = m.FindNext(name))
        names.push_back(name);
    // Disk names keep their own case while pack names come back in upper case. The est and jug
    // entries fail the pattern.
    EXPECT_EQ(names, (std::vector<std::string>{"EQ99040.QVX", "eq99999.qvx", "EQ99030.QVX", "EQ98000.QVX"}));
}

TEST(FileManager, ManagerWildcardStopsAtTheFirstFollower)
{
    // A star ends at the first occurrence of the letter after it, with no second try: in "AXBYB"
    // it stops at the first B and the rest, "YB", is left over, so the match fails. A star may
    // cover nothing, a question mark takes exactly one letter.
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"A*B", "AXBYB", false}, {"A*B", "AXB", true},   {"EQ*.QVX", "EQ99030.QVX", true},
        {"A?C", "ABC", true},    {"A?C", "AC", false},   {"*", "ANYTHING", true},
        {"A*", "A", true},       {"*.30", "PAISES.30", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TmxMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileManager, FileToDiskWritesAPackEntryOut)
{
    TempWorkDir dir;
    BuildPack("ayuda.PAK", {{"guia.htm", "<html>"}}, true);
    Tmx_FileManager m;
    // The cache folders do not exist beforehand; writing the file creates them.
    EXPECT_TRUE(m.FileToDisk("ayuda\\guia.htm", "cache\\ayuda\\guia.htm"));
    EXPECT_EQ(TempWorkDir::Read("cache/ayuda/guia.htm"), "<html>");
    EXPECT_FALSE(m.FileToDisk("ayuda\\none.htm", "cache\\none.htm"));
}

TEST(FileManager, ExistFileDirLooksOnlyUnderTheCurrentDirectory)
{
    TempWorkDir dir;
    std::filesystem::create_directories("alt/goles");
    std::filesystem::create_directories("Save");
    Tmx_FileManager m;
    m.SetExtraPath("alt\\", 1);
    EXPECT_FALSE(m.ExistFileDir("goles"));
    // The folder was created as "Save", so the case of the name does not matter; the alternative
    // root set above is not consulted.
    EXPECT_TRUE(m.ExistFileDir("save"));
    EXPECT_TRUE(m.ExistFileDir("alt\\goles"));
}

TEST(FileManager, ListModeReadsTheDirectoryWithoutTheTree)
{
    TempWorkDir dir;
    BuildPack("dbdat.PAK", {{"b.x", "1"}, {"a.x", "22"}}, true);
    Tmx_FileManager m;
    EXPECT_EQ(m.UnPakFile("dbdat.PAK", "", false, false), 1);
    ASSERT_EQ(m.GetFileList().size(), 2u);
    // The list follows the directory order, not the order the files were given in, and size is the
    // length before compression.
    EXPECT_STREQ(m.GetFileList()[0].name, "DBDAT\\a.x");
    EXPECT_EQ(m.GetFileList()[0].size, 2u);
    EXPECT_EQ(m.UnPakFile("dbdat.PAK", "", true, false), 1);   // query form: no flag bits above 26

    BuildPack("alt\\textos.PAK", {{"c.x", "333"}});
    Tmx_FileManager alt;
    alt.SetExtraPath("alt\\", 1);
    EXPECT_EQ(alt.UnPakFile("textos.PAK", "dbdat\\", false, false), 1);   // found under the alternative path
    ASSERT_EQ(alt.GetFileList().size(), 1u);
    // The target folder is put in front of the entry name, whose own prefix is the pack's name
    // without the alt folder.
    EXPECT_STREQ(alt.GetFileList()[0].name, "dbdat\\TEXTOS\\c.x");
}

} // namespace
