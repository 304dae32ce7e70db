/*
 * Tests how a sound repository is parsed, how a key is resolved to one concrete sound, and how the
 * packs behind it are found and checked. Most tests write a small repository into the working
 * directory, load it into the fixture's manager, then inspect the parsed entries or ask for a
 * sound by key. Loading comes first, because it fills the entries and control volumes and clears
 * the use marks that lookups depend on. Cases of one table share a manager and the files on disk,
 * so each case must replace what the one before left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "tests/sonvik/manager/ManagerFixture.h"

using soundfiles::Le32;
using M = CSonvikSoundManager;

namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// A body followed by its directory.
std::string Bundle(const std::string& body, uint32_t magic, const Pairs& pairs, uint32_t value = 1,
                   uint32_t check = 0xFEDCBA00)
{
    // The directory position counts from the start of the tag line, so the result is only valid
    // when written directly behind TagLine().
    return body + Directory(TagLine().size() + body.size(), magic, pairs, value, check);
}

std::string Indices(const M::TSoundSource& s)
{
    return std::to_string(s.index[0]) + "," + std::to_string(s.index[1]) + "," + std::to_string(s.index[2]) + "," +
           std::to_string(s.index[3]);
}

// Joins the variants in stored order, so comparing the text checks their order as well as their
// values.
std::string VariantList(M& m, int entry)
{
    std::string out;
    const auto& e = CSonvikManagerProbe::Repo(m).items[entry];
    for (int i = 0; i < e.variants.count; ++i) {
        if (i)
            out += ' ';
        out += Indices(e.variants.items[i]);
    }
    return out;
}

// The head is copied as it is: a sound count in it must already agree with n. With 17 sounds of
// 65536 variants the total is 1114112, over the limit of 2^20 = 1048576, while no single sound
// breaks its own limit.
std::string Repeat(const std::string& head, const std::string& sound, int n)
{
    std::string out = head;
    for (int i = 0; i < n; ++i)
        out += sound;
    return out;
}

// A name line of n characters, leading blank and line end included.
std::string NameLine(size_t n) { return std::string(" ").append(n - 2, 'n').append("\n"); }

class RepositoryTest : public ManagerTest {};

struct ParseCase {
    const char* what;
    std::string file;   // after the tag line
    // The expected result of the load; when false, the repository must also end up empty.
    bool loads;
    // Runs only after a successful load, and may be null when the result of the load is all there
    // is to test.
    std::function<void(M&)> check;
};

TEST_F(RepositoryTest, TheRepositoryFileIsReadAsWritten)
{
    // One sound: key 1 0, no control id, a name pattern, one index range from 0 to 0 closed by
    // ffff, then 0 for no properties of its own and category 6.
    const std::string one = "1 0 ffffffff snd%d.wav\n0 0 ffff 0 6\n";
    const ParseCase cases[] = {
        {"separate files: three sounds, no directory", "3\n" + one + "2 0 ffffffff b.wav\nffff 0 6\n3 0 5 c.wav\nffff 0 6\n",
         true,
         [](M& m) {
             EXPECT_TRUE(CSonvikManagerProbe::SeparateFiles(m));
             ASSERT_EQ(CSonvikManagerProbe::Repo(m).count, 3);
             // Without a directory there are no offsets to hand out, so the array stays empty.
             EXPECT_EQ(CSonvikManagerProbe::Repo(m).items[2].packOffsets.count, 0);
             EXPECT_EQ(CSonvikManagerProbe::Repo(m).items[2].controlID, 5u);
         }},
        {"packed: -1 1 3 and a directory",
         Bundle("-1 1 3\n" + one + "2 0 ffffffff b.wav\nffff 0 6\n3 0 ffffffff c.wav\nffff 0 6\n", 0x00ABCDEE,
                {{10, 11}, {20, 21}, {30, 31}}, 7),
         true,
         [](M& m) {
             // A negative first number announces packs; the marker 1 and the real count follow it.
             // A positive first number is itself the count.
             EXPECT_FALSE(CSonvikManagerProbe::SeparateFiles(m));
             EXPECT_FALSE(CSonvikManagerProbe::PackPlain(m));
             EXPECT_EQ(CSonvikManagerProbe::PackValue(m), 7u);
             const auto& r = CSonvikManagerProbe::Repo(m);
             ASSERT_EQ(r.count, 3);
             // Pairs are dealt out in file order, one to each variant: here the third sound gets
             // the third pair, 30 and 31. A range such as 0 9 would need ten pairs.
             EXPECT_EQ(r.items[0].packOffsets.items[0], 10u);
             EXPECT_EQ(r.items[2].packLengths.items[0], 31u);
         }},
        {"the marker after a negative count must be 1", "-1 2 1\n" + one, false, nullptr},
        {"a count of 0", "0\n", false, nullptr},
        {"ffff: one variant, formatted with 65535", "1\n1 0 ffffffff a%d_%d_%d_%d\nffff 0 6\n", true,
         [](M& m) {
             // A lone ffff gives no range at all, which still makes one variant, with 65535 in all
             // four indices.
             EXPECT_EQ(VariantList(m, 0), "65535,65535,65535,65535");
             M::TRepoSound r;
             ASSERT_TRUE(CSonvikManagerProbe::Get(m, M::TSoundSource(1, 0), r));
             // The leading blank and the line end of the name line stay in the stored name, so
             // comparisons have to include them.
             EXPECT_STREQ(r.name, " a65535_65535_65535_65535\n");
         }},
        {"two ranges: the cross product", "1\n1 0 ffffffff a\n0 2 1 3 ffff 0 6\n", true,
         [](M& m) {
             // Both ends of a range count: 0 to 2 and 1 to 3 give 3 * 3 = 9 variants. The last
             // range runs fastest, and unused indices stay 65535.
             EXPECT_EQ(VariantList(m, 0), "0,1,65535,65535 0,2,65535,65535 0,3,65535,65535 1,1,65535,65535 "
                                          "1,2,65535,65535 1,3,65535,65535 2,1,65535,65535 2,2,65535,65535 "
                                          "2,3,65535,65535");
         }},
        {"a list of two entries", Bundle("-1 1 1\n1 0 ffffffff a%d_%d\nfffe fffe ffff 2 4 7 5 8 0 6\n", 0x00ABCDEF,
                                         {{100, 1}, {200, 2}}),
         true,
         [](M& m) {
             // Each fffe stands for one listed index. After ffff come the number of entries and
             // then the entries themselves, here 4 7 and 5 8, so nothing is crossed.
             EXPECT_EQ(VariantList(m, 0), "4,7,65535,65535 5,8,65535,65535");
             EXPECT_EQ(CSonvikManagerProbe::Repo(m).items[0].variants.items[0].soundID, 0u);
             M::TRepoSound r;
             // The key fixes only the first index. The entry 4 7 matches it and supplies the
             // second.
             ASSERT_TRUE(CSonvikManagerProbe::Get(m, M::TSoundSource(1, 0, 4), r));
             EXPECT_STREQ(r.name, " a4_7\n");
             // A resolved sound carries only the offset of the chosen variant, not those of the
             // whole family.
             ASSERT_EQ(r.packOffsets.count, 1);
             EXPECT_EQ(r.packOffsets.items[0], 100u);
         }},
        {"own properties", "1\n1 0 ffffffff a\nffff 1 3 1 0 1 80 0\n", true,
         [](M& m) {
             // After the 1 that announces own properties come priority, 3D, EAX, hardware, volume
             // and DLS. Software has no number in the line and is still expected to be on.
             const auto& e = CSonvikManagerProbe::Repo(m).items[0];
             EXPECT_TRUE(e.ownProperties);
             EXPECT_EQ(e.properties.priority, 3);
             EXPECT_TRUE(e.properties.use3D);
             EXPECT_FALSE(e.properties.useEAX);
             EXPECT_TRUE(e.properties.useHardware);
             EXPECT_EQ(e.properties.volume, 80);
             EXPECT_TRUE(e.properties.useSoftware);
             EXPECT_FALSE(e.properties.useDLS);
         }},
        {"priority 5", "1\n1 0 ffffffff a\nffff 1 5 1 0 1 80 0\n", false, nullptr},
        {"volume 101", "1\n1 0 ffffffff a\nffff 1 3 1 0 1 101 0\n", false, nullptr},
        {"a DLS flag of 2", "1\n1 0 ffffffff a\nffff 1 3 1 0 1 80 2\n", false, nullptr},
        {"a category", "1\n1 0 ffffffff a\nffff 0 4\n", true,
         [](M& m) {
             EXPECT_FALSE(CSonvikManagerProbe::Repo(m).items[0].ownProperties);
             EXPECT_EQ(CSonvikManagerProbe::Repo(m).items[0].category, 4u);
         }},
        {"a category outside the nine reads as 0", "1\n1 0 ffffffff a\nffff 0 12\n", true,
         [](M& m) { EXPECT_EQ(CSonvikManagerProbe::Repo(m).items[0].category, 0u); }},
        {"a name line of 259 characters", "1\n1 0 ffffffff" + NameLine(259) + "ffff 0 6\n", true,
         [](M& m) { EXPECT_EQ(std::strlen(CSonvikManagerProbe::Repo(m).items[0].name), 259u); }},
        {"a name line of 260 characters", "1\n1 0 ffffffff" + NameLine(260) + "ffff 0 6\n", false, nullptr},
        {"CR LF counts as one character", "1\r\n1 0 ffffffff" + NameLine(259).insert(258, "\r") + "ffff 0 6\r\n",
         true, [](M& m) { EXPECT_EQ(std::strlen(CSonvikManagerProbe::Repo(m).items[0].name), 259u); }},
        {"packs with a wrong check word", Bundle("-1 1 1\n" + one, 0x00ABCDEE, {{1, 2}}, 1, 0xFEDCBA01), false,
         nullptr},
        {"self-contained", Bundle("-1 1 1\n" + one, 0x00ABCDEF, {{1, 2}}), true,
         [](M& m) {
             EXPECT_TRUE(CSonvikManagerProbe::PackPlain(m));
             EXPECT_EQ(CSonvikManagerProbe::PackValue(m), 1u);
         }},
        {"an unknown magic", Bundle("-1 1 1\n" + one, 0x00ABCDED, {{1, 2}}), false, nullptr},
        {"a directory short of pairs", Bundle("-1 1 1\n1 0 ffffffff a%d\n0 9 ffff 0 6\n", 0x00ABCDEF, {{1, 2}}), false,
         nullptr},
        {"a directory position past the end", "-1 1 1\n" + one + Le32(0xFFFFFF00), false, nullptr},
        {"a truncated sound is skipped and the rest is read", "2\n1 0 ffffffff a\nffff 0 6\n2 0", true,
         [](M& m) {
             // The count of 2 stands although the text ends inside the second sound. Its entry
             // remains in the array with the default id.
             const auto& r = CSonvikManagerProbe::Repo(m);
             ASSERT_EQ(r.count, 2);
             EXPECT_EQ(r.items[1].source.soundID, 0xFFFFFFFFu);
         }},
        {"a count the file cannot hold", "1000000\n1 0 ffffffff a\nffff 0 6\n", false, nullptr},
        {"a pattern with a text conversion", "1\n1 0 ffffffff a%s\nffff 0 6\n", false, nullptr},
        {"a pattern with five conversions", "1\n1 0 ffffffff %d%d%d%d%d\nffff 0 6\n", false, nullptr},
        {"a pattern with %% and flags", "1\n1 0 ffffffff 100%% %-3d|%03hx|%+.2ld\n5 5 1 1 ffff 0 6\n", true,
         [](M& m) {
             M::TRepoSound r;
             ASSERT_TRUE(CSonvikManagerProbe::Get(m, M::TSoundSource(1, 0, 5, 1), r));
             // %% uses no index. The first, 5, is padded on the right to three places, the second,
             // 1, is filled with zeros to 001, and the third was never given, so it prints as
             // 65535.
             EXPECT_STREQ(r.name, " 100% 5  |001|+65535\n");
         }},
        {"more than 65536 variants", "1\n1 0 ffffffff a\n0 ffff 0 1 ffff 0 6\n", false, nullptr},
        {"65536 variants", "1\n1 0 ffffffff a\n0 ffff ffff 0 6\n", true,
         [](M& m) { EXPECT_EQ(CSonvikManagerProbe::Repo(m).items[0].variants.count, 65536); }},
        {"more than 2^20 variants in all", Repeat("17\n", "1 0 ffffffff a\n0 ffff ffff 0 6\n", 17), false, nullptr},
        {"a list longer than the file", "1\n1 0 ffffffff a\nfffe ffff 50 1 2 0 6\n", false, nullptr},
        {"a list entry missing", "1\n1 0 ffffffff a\nfffe fffe ffff 2 4 7 5\n", false, nullptr},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file and manager serve all cases, so a load must fully replace the result of
        // the previous one.
        TempWorkDir::Write("repo.txt", TagLine() + c.file);
        ASSERT_EQ(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag), c.loads);
        if (!c.loads) {
            // A failed load leaves neither entries nor a file name, even when the case before it
            // loaded well.
            EXPECT_EQ(P::Repo(*manager_).count, 0);
            EXPECT_STREQ(manager_->GetRepoFile().Name(), "");
        } else if (c.check) {
            c.check(*manager_);
        }
    }
}

TEST_F(RepositoryTest, TheTagMatchesByTheLowByteOfEachNumber)
{
    std::string tag = TagLine();
    tag.replace(0, 2, "3210");   // 0x3210: low byte 0x10
    TempWorkDir::Write("repo.txt", tag + "1\n1 0 ffffffff a\nffff 0 6\n");
    EXPECT_TRUE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));
    // 0x3211 ends in 0x11 instead of 0x10, so changing the low byte alone is enough to refuse the
    // tag.
    tag.replace(0, 4, "3211");
    TempWorkDir::Write("repo.txt", tag + "1\n1 0 ffffffff a\nffff 0 6\n");
    EXPECT_FALSE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));
    // A file that ends inside the tag line is refused too.
    TempWorkDir::Write("repo.txt", TagLine().substr(0, 20));
    EXPECT_FALSE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));
}

TEST_F(RepositoryTest, AMissingRepositoryLoadsEmptyUnlessACategoryNeedsACollection)
{
    EXPECT_TRUE(P::LoadRepo(*manager_, CSonvikFile("none.txt"), kTag));
    EXPECT_EQ(P::Repo(*manager_).count, 0);
    // An absent file counts as a successful load with no sounds, and its name is still remembered.
    EXPECT_STREQ(manager_->GetRepoFile().Name(), "none.txt");

    M::TSoundProperties dls;
    dls.useDLS = true;
    dls.dlsSource = M::TSoundSource(40, 0);
    // Category 3 now needs the collection with key 40 0. A missing repository cannot supply it, so
    // the same load that passed above must fail until a file lists that key.
    manager_->SetDefaultProperties(3, dls);
    EXPECT_FALSE(P::LoadRepo(*manager_, CSonvikFile("none.txt"), kTag));
    TempWorkDir::Write("repo.txt", TagLine() + "1\n40 0 ffffffff bank.dls\nffff 0 6\n");
    EXPECT_TRUE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));
}

TEST_F(RepositoryTest, ControlIdsOfTheFileGetFullVolumeEvenWhenTheLoadFails)
{
    // Asking for the volume enters 77 in the table, so the count below also shows that a load
    // starts the table afresh.
    manager_->GetControlVolume(77);
    // The second sound has priority 9, which is out of range. Its control id stands earlier in the
    // text and has been met by the time the load fails.
    TempWorkDir::Write("repo.txt", TagLine() + "2\n1 0 3 a\nffff 0 6\n2 0 4 b\nffff 1 9 0 0 0 0 0\n");
    EXPECT_FALSE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));
    EXPECT_EQ(P::ControlVolumeCount(*manager_), 2);   // 77 forgotten; 3 and 4 met
}

TEST_F(RepositoryTest, KeysResolveThroughTheFirstEntryThatAcceptsThem)
{
    // Both entries have the key 9 1, but the first takes indices 0 to 4 and the second 5 to 9.
    // Index 7 is therefore refused by the first and falls to the second.
    ASSERT_TRUE(InitWith("2\n9 1 ffffffff a%d\n0 4 ffff 0 6\n9 1 2 b%d\n5 9 ffff 0 6\n"));
    M::TRepoSound r;
    ASSERT_TRUE(P::Get(*manager_, M::TSoundSource(9, 1, 7), r));
    EXPECT_STREQ(r.name, " b7\n");
    EXPECT_EQ(r.controlID, 2u);
    // The control id of the entry is also copied into the properties, which otherwise come from
    // its category.
    EXPECT_EQ(r.properties.controlID, 2u);
    EXPECT_EQ(r.properties.priority, 3);   // category 6's
    EXPECT_EQ(r.source.index[0], 7);
    r.name[0] = 'x';
    // Index 12 lies in neither range. A failed lookup must not touch the output, which the altered
    // first letter makes visible.
    EXPECT_FALSE(P::Get(*manager_, M::TSoundSource(9, 1, 12), r));
    EXPECT_EQ(r.name[0], 'x');   // left as it was
    EXPECT_FALSE(P::Get(*manager_, M::TSoundSource(9, 2, 1), r));
}

TEST_F(RepositoryTest, RandomIndicesComeFromTheLibrarysOwnGenerator)
{
    ASSERT_TRUE(InitWith("1\n9 1 ffffffff a%d\n0 9 ffff 0 6\n"));
    const uint32_t gameState = plat::GetRandState();
    for (uint32_t seed : {1u, 7u, 123456u, 0xFFFFFFFFu}) {
        M::SetRandomState(seed);
        // A separate copy of the state is advanced here, predicting the one draw the lookup makes
        // from the same seed.
        uint32_t state = seed;
        const int r = plat::Rand(state);
        M::TRepoSound out;
        ASSERT_TRUE(P::Get(*manager_, M::TSoundSource(9, 1), out));
        // Scales the draw to the ten variants: 10000 gives 90000 / 32767 = 2, and 9 is reached
        // only at 32767.
        EXPECT_EQ(out.source.index[0], r * 9 / 32767) << seed;
    }
    // The game's own random sequence must not move, whatever sounds are picked.
    EXPECT_EQ(plat::GetRandState(), gameState);
}

TEST_F(RepositoryTest, UseMarksWalkAFamilyWithoutRepeats)
{
    ASSERT_TRUE(InitWith("1\n9 1 ffffffff a%d\n0 3 ffff 0 6\n"));
    for (uint32_t seed = 1; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        M::SetRandomState(seed * 7919);
        ASSERT_TRUE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));   // a new load clears the marks
        std::set<int> seen;
        int last = -1;
        for (int i = 0; i < 4; ++i) {
            M::TRepoSound r;
            // The last argument makes the lookup mark the variant it picks, so later lookups pass
            // over it.
            ASSERT_TRUE(P::Get(*manager_, M::TSoundSource(9, 1), r, true));
            seen.insert(r.source.index[0]);
            last = r.source.index[0];
        }
        // Four draws from four variants with four different results mean that each was used
        // exactly once.
        EXPECT_EQ(seen.size(), 4u);
        M::TRepoSound fifth;
        ASSERT_TRUE(P::Get(*manager_, M::TSoundSource(9, 1), fifth, true));
        // With all variants marked, a new round begins, but it may not open with the variant just
        // played.
        EXPECT_NE(fifth.source.index[0], last);
    }
}

TEST_F(RepositoryTest, APackIsLookedForByTheFoldersOfTheTrimmedName)
{
    // A pack is recognised by the number in its first four bytes; the rest is filler here.
    const std::string pack = Le32(0x00ABCDEF) + "data";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* extra;
        // The expected path, or an empty string when nothing is to be found.
        const char* found;
    };
    const Case cases[] = {
        {"the pack of the first folder", {{"sfx", pack}}, nullptr, ".\\sfx"},
        {"then of the first two", {{"sfx/crowd", pack}}, nullptr, ".\\sfx\\crowd"},
        {"a file that is no pack only as the whole name", {{"sfx/crowd/goal.wav", "RIFF"}}, nullptr,
         ".\\sfx\\crowd\\goal.wav"},
        {"then under the extra paths", {{"more/sfx", pack}}, "more\\ \\", "more\\sfx"},
        {"nowhere", {{"other/sfx", pack}}, "more", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name sfx is a plain file in one case and a folder in the next, so a leftover would
        // get in the way of writing the new files.
        std::filesystem::remove_all("sfx");
        std::filesystem::remove_all("more");
        std::filesystem::remove_all("other");
        for (const auto& [path, bytes] : c.files)
            TempWorkDir::Write(path, bytes);
        // The search paths live in the shared manager and would otherwise carry over into the next
        // case.
        manager_->extraSearchPaths.RemoveAll();
        if (c.extra) {
            CStr<256> e;
            e = c.extra;
            manager_->extraSearchPaths.Add(e);
        }
        const CSonvikFile f = P::FindPack(*manager_, "  sfx\\crowd\\goal.wav \n");
        EXPECT_STREQ(f.Name(), c.found);
        // Offset and length are 0 whether or not a pack is found, so only the name tells the two
        // apart.
        EXPECT_EQ(f.Offset(), 0);
        EXPECT_EQ(f.Length(), 0);
    }
}

TEST_F(RepositoryTest, ASelfContainedRepositoryIsItsOwnPack)
{
    const std::string body = Bundle("-1 1 1\n1 0 ffffffff a\nffff 0 6\n", 0x00ABCDEF, {{3, 4}});
    TempWorkDir::Write("data.bin", "pad" + TagLine() + body);
    // Length comes before offset. The three bytes of "pad" lie outside the slice, and the
    // directory position inside it counts from the slice's start, not from the file's.
    const CSonvikFile repo("data.bin", static_cast<int32_t>(TagLine().size() + body.size()), 3);
    ASSERT_TRUE(P::LoadRepo(*manager_, repo, kTag));
    const CSonvikFile f = P::FindPack(*manager_, " a\n");
    EXPECT_STREQ(f.Name(), "data.bin");
    // The pack must keep the offset of the repository, since positions in it are relative to that
    // start.
    EXPECT_EQ(f.Offset(), 3);
}

// A pack whose file ends before a slice its directory gives is named
// damaged once as the repository opens, before any sound is read; the
// repository still loads, for the sounds the file holds whole.
TEST_F(RepositoryTest, APackCutShortOfItsDirectoryIsNamedDamagedAsTheRepositoryOpens)
{
    // Both names share the folder pk, so one pack file serves both sounds.
    const std::string text = "-1 1 2\n1 0 ffffffff pk\\a.wav\nffff 0 6\n2 0 ffffffff pk\\b.wav\nffff 0 6\n";
    const std::string pack = Le32(0x00ABCDEF) + std::string(40, 'p');  // 44 bytes
    struct Case {
        const char* what;
        std::string repository;
        // No value means that no pack file is written, whereas an empty string writes a file of 0
        // bytes.
        std::optional<std::string> pack;
        std::vector<std::string> damaged;
    };
    // The slices {4, 20} and {24, 20} end at 24 and 44, exactly the size of the pack; {24, 21}
    // would end at 45.
    const Case cases[] = {
        {"every slice inside", Bundle(text, 0x00ABCDEE, {{4, 20}, {24, 20}}), pack, {}},
        {"the last slice one byte past the end", Bundle(text, 0x00ABCDEE, {{4, 20}, {24, 21}}), pack, {"pk"}},
        {"both slices past the end, named once", Bundle(text, 0x00ABCDEE, {{4, 20}, {24, 20}}),
         pack.substr(0, 10), {"pk"}},
        {"the pack emptied", Bundle(text, 0x00ABCDEE, {{4, 20}, {24, 20}}), "", {"pk"}},
        {"self-contained, a slice past its own end",
         Bundle("-1 1 1\n1 0 ffffffff a\nffff 0 6\n", 0x00ABCDEF, {{3, 5000}}), std::nullopt, {"repo.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("pk");
        if (c.pack)
            TempWorkDir::Write("pk", *c.pack);
        TempWorkDir::Write("repo.txt", TagLine() + c.repository);
        // The list of damaged files is kept outside the manager and outlives a load, so it is
        // emptied first to hold only what this load reports.
        plat::ClearDamagedFiles();
        ASSERT_TRUE(P::LoadRepo(*manager_, CSonvikFile("repo.txt"), kTag));
        EXPECT_EQ(plat::DamagedFiles(), c.damaged);
    }
    plat::ClearDamagedFiles();
}

TEST_F(RepositoryTest, PreparedNamesMatchWhateverTheirLetterCase)
{
    auto& level = P::PushLevel(*manager_, 5);
    // The level needs room for one sound before its first name can be written.
    level.SetSize(1);
    std::strcpy(level.items[0].name, " SFX\\GOAL.WAV\n");
    M::TRepoSound r;
    std::strcpy(r.name, " sfx\\goal.wav\n");
    EXPECT_TRUE(P::IsPrepared(*manager_, r));
    // One letter less: a name that is only the beginning of a prepared one does not match.
    std::strcpy(r.name, " sfx\\goal.wa\n");
    EXPECT_FALSE(P::IsPrepared(*manager_, r));
}

} // namespace
