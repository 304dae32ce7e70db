#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/SwapFile.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

namespace {

// Stands for a competition that swaps: a tag, one list of state and a flag for
// whether its rounds are in memory.
struct Swapper {
    // The prefix and number make the file name, while the tag is written inside the file. Two
    // competitions can thus share a name and still be told apart.
    Swapper(const char* tagName, const char* prefix, uint16_t number) : tag(tagName), swap(prefix)
    {
        swap.SetNumber(number);
    }
    bool Out()
    {
        return swap.SwapOut([this](CMvWriteBinaryFile* f) { return Write(f); }, Rounds());
    }
    bool In()
    {
        return swap.SwapIn(Rounds(), [this](CMvReadBinaryFile* f) { return Read(f); });
    }
    CSwapFile::RoundsFn Rounds()
    {
        // Called with true to free the rounds and false to bring them back. Here it just records
        // which, and reports success. It captures this, so the Swapper must outlive the callback.
        return [this](bool free) {
            roundsInMemory = !free;
            return true;
        };
    }
    bool Write(CMvWriteBinaryFile* f)
    {
        CSectionWriter out(f, tag);
        out.Ids(state);
        return out.Finish();
    }
    bool Read(CMvReadBinaryFile* f)
    {
        // Emptied first, so that the list holds nothing from before the read.
        state.RemoveAll();
        CSectionReader in(f, tag);
        in.Ids(state);
        return in.Finish();
    }

    const char* tag;
    CSwapFile swap;
    CLista<uint16_t> state;
    bool roundsInMemory = true;
};

bool OnDisk(const char* name)
{
    // The path is relative to the working directory. Files named "C:actliga\..." by the swap code
    // are looked for in this folder.
    return std::filesystem::exists(std::string("actliga/") + name);
}

} // namespace

TEST(SwapFile, NamesCarryPrefixAndNumber)
{
    char name[64];
    CSwapFile premier("PREMI");
    // SetNumber answers the number it replaces: 0 at first, then 12.
    EXPECT_EQ(premier.SetNumber(12), 0);
    EXPECT_EQ(premier.SetNumber(7), 12);
    premier.Name(name, sizeof(name));
    EXPECT_STREQ(name, "C:actliga\\PREMI007.CPT");
    // The second argument is the number of digits, three by default. Both names come to eight
    // characters: PREMI with 007, PRET with 0003.
    CSwapFile friendlies("PRET", 4);
    friendlies.SetNumber(3);
    friendlies.Name(name, sizeof(name));
    EXPECT_STREQ(name, "C:actliga\\PRET0003.CPT");
}

TEST(SwapFile, SwapOutAndBackRestoresTheStateAndDeletesTheFile)
{
    TempWorkDir dir;
    ASSERT_TRUE(ClearSwapFiles());
    Swapper league("PREMIERLEAGUE", "PREMI", 1);
    league.state.Add(40);
    league.state.Add(41);
    ASSERT_TRUE(league.Out());
    EXPECT_FALSE(league.roundsInMemory);
    EXPECT_TRUE(OnDisk("PREMI001.CPT"));
    // 13 letters and 0x1A, the count 2, then 40 (0x28) and 41 (0x29), low byte first: 14 + 2 + 4 =
    // 20 bytes. The length is given because the text contains zero bytes.
    EXPECT_EQ(TempWorkDir::Read("actliga/PREMI001.CPT"),
              std::string("PREMIERLEAGUE\x1A\x02\x00\x28\x00\x29\x00", 20));

    // Emptied by hand, so the values checked below can come only from the file.
    league.state.RemoveAll();
    ASSERT_TRUE(league.In());
    EXPECT_TRUE(league.roundsInMemory);
    ASSERT_EQ(league.state.count, 2);
    EXPECT_EQ(league.state.items[1], 41);
    EXPECT_FALSE(OnDisk("PREMI001.CPT"));
}

TEST(SwapFile, SwapInWithoutAFileAnswersTrueAndChangesNothing)
{
    TempWorkDir dir;
    ASSERT_TRUE(ClearSwapFiles());
    Swapper cup("FACUP", "FACUP", 0);
    cup.state.Add(9);
    EXPECT_TRUE(cup.In());
    EXPECT_TRUE(cup.roundsInMemory);
    EXPECT_EQ(cup.state.count, 1);
}

TEST(SwapFile, UnreadableFileStaysAndSwapInAnswersFalse)
{
    TempWorkDir dir;
    ASSERT_TRUE(ClearSwapFiles());
    Swapper cup("FACUP", "FACUP", 0);
    ASSERT_TRUE(cup.Out());
    // The right tag followed by a single byte, half of the 2-byte count, so the read runs out of
    // data.
    TempWorkDir::Write("actliga/FACUP000.CPT", "FACUP\x1A\x05");
    EXPECT_FALSE(cup.In());
    // A successful swap-in deletes the file; after a failed one it must remain.
    EXPECT_TRUE(OnDisk("FACUP000.CPT"));
}

TEST(SwapFile, CompetitionsSharingANameKeepTheirOwnState)
{
    // The French and German cups share a prefix; both start at number 0.
    TempWorkDir dir;
    ASSERT_TRUE(ClearSwapFiles());
    Swapper french("CFRANCE", "CFRAN", 0);
    Swapper german("CBUNDES", "CFRAN", 0);
    french.state.Add(501);
    german.state.Add(401);
    ASSERT_TRUE(french.Out());
    // The refusal must leave the German cup's rounds in memory, for its state has not been stored
    // anywhere.
    EXPECT_FALSE(german.Out());     // would overwrite the French cup's state
    EXPECT_TRUE(german.roundsInMemory);
    EXPECT_TRUE(german.In());       // not its file: nothing to bring back
    EXPECT_EQ(german.state.items[0], 401);
    EXPECT_TRUE(OnDisk("CFRAN000.CPT"));
    french.state.RemoveAll();
    // The French file came through both German calls unharmed and still holds 501.
    ASSERT_TRUE(french.In());
    EXPECT_EQ(french.state.items[0], 501);

    // With distinct numbers they do not meet.
    german.swap.SetNumber(1);
    EXPECT_TRUE(german.Out());
    EXPECT_TRUE(OnDisk("CFRAN001.CPT"));
}

TEST(SwapFile, NewCareerStartsWithAnEmptySwapFolder)
{
    TempWorkDir dir;
    TempWorkDir::Write("actliga/PREMI000.CPT", "PREMIERLEAGUE\x1A\x01\x00\x07\x00");
    // The folder is emptied of everything, not just of files with a swap name.
    TempWorkDir::Write("actliga/notes.txt", "x");
    ASSERT_TRUE(ClearSwapFiles());
    EXPECT_FALSE(OnDisk("PREMI000.CPT"));
    EXPECT_FALSE(OnDisk("notes.txt"));
    EXPECT_TRUE(std::filesystem::is_directory("actliga"));

    // A competition of the new career neither reads nor is blocked by
    // anything left over.
    Swapper league("PREMIERLEAGUE", "PREMI", 0);
    EXPECT_TRUE(league.In());
    EXPECT_EQ(league.state.count, 0);
    EXPECT_TRUE(league.Out());
}

TEST(SwapFile, SwapOutWithoutAFolderAnswersFalseAndKeepsTheRounds)
{
    TempWorkDir dir;
    // ClearSwapFiles is not called here, so there is no folder to write to. The rounds may be
    // freed only once the state has been stored.
    Swapper league("PREMIERLEAGUE", "PREMI", 0);
    EXPECT_FALSE(league.Out());
    EXPECT_TRUE(league.roundsInMemory);
}

TEST(SwapFile, CreatingANewCareerClearsTheSwapFolder)
{
    TempWorkDir dir;
    TempWorkDir::Write("actliga/CREY_000.CPT", "CREY\x1A");
    // A local registry is enough, because the swap folder is shared by the whole program's working
    // directory.
    CCompetitionRegistry registry;
    registry.CreateForNewGame();
    EXPECT_FALSE(OnDisk("CREY_000.CPT"));
}
